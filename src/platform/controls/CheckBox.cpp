/*
 * A check box widget whose painting lives in Paint, where every length is a pixel count times a
 * device factor, so the screen and a printed page share one drawing. paintEvent calls Paint at one
 * unit per pixel and adds a dotted focus frame. A left press then a release inside the box, or a
 * space press, toggles the value through SetValue, which repaints and emits Click only on a
 * change. Focus events repaint for the frame and emit GotFocus or LostFocus unless
 * FocusStaysInControl rules the move out.
 */
#include "platform/controls/CheckBox.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/controls/FocusEvents.h"
#include "platform/text/FittedText.h"

namespace platform {
namespace {

constexpr int kSquare = 13;       // pixels, both looks
constexpr int kSquareLeft = 2;    // from the box's left edge
constexpr int kCaptionGap = 4;    // between the square and the caption

const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kLight(212, 208, 200);

// A line one pixel thick along the pixels from `a` to `b`, both included, in a square
// whose top left pixel is at `origin`, `px` device units to a pixel.
void PixelLine(QPainter& p, const QColor& colour, QPointF origin, double px, QPoint a, QPoint b) {
  // Square caps let both end pixels be covered whole: a one-pixel line from (0, 0) to (12, 0)
  // spans from pixel 0's left edge to pixel 12's right edge.
  p.setPen(QPen(colour, px, Qt::SolidLine, Qt::SquareCap));
  // The half-pixel shift runs the line through pixel centres; at px 12.5, pixel 3 is centred 43.75
  // units from the origin.
  const QPointF half(0.5, 0.5);
  p.drawLine(origin + (QPointF(a) + half) * px, origin + (QPointF(b) + half) * px);
}

}  // namespace

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  setFocusPolicy(Qt::StrongFocus);
  // Not opaque, so with no valid back colour the parent shows through.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CheckBox::SetValue(bool value) {
  // An unchanged value returns here, with no repaint and no Click.
  if (value == value_) return;
  value_ = value;
  update();
  emit Click();
}

void CheckBox::SetSpecialEffect(int effect) {
  if (effect == specialEffect_) return;
  specialEffect_ = effect;
  update();
}

void CheckBox::SetCaption(const QString& caption) {
  caption_ = caption;
  updateGeometry();
  update();
}

void CheckBox::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  update();
}

QRect CheckBox::SquareRect() const {
  // With height 21 the top is (21 - 13) / 2 = 4; an odd remainder rounds down.
  return QRect(kSquareLeft, (height() - kSquare) / 2, kSquare, kSquare);
}

QRect CheckBox::CaptionRect() const {
  const int left = kSquareLeft + kSquare + kCaptionGap;
  // Narrower than 19 pixels the width clamps to 0.
  return QRect(left, 0, qMax(0, width() - left), height());
}

void CheckBox::Paint(QPainter& p, const QRectF& place, double px) const {
  p.save();
  if (backColor_.isValid()) p.fillRect(place, backColor_);

  // The square in pixels of its own, from (0, 0) to (kSquare - 1, kSquare - 1).
  const int rows = static_cast<int>(std::lround(place.height() / px));
  // rows is the place's height in screen pixels, so centring matches SquareRect: 262.5 units at px
  // 12.5 gives 21 rows and a top 4 pixels, 50 units, down.
  const QPointF o = place.topLeft() + QPointF(kSquareLeft, (rows - kSquare) / 2) * px;
  const int e = kSquare - 1;
  // Only kFlat gets the black border; every other value draws sunken.
  if (specialEffect_ == kFlat) {
    p.fillRect(QRectF(o, QSizeF(kSquare, kSquare) * px), Qt::white);
    PixelLine(p, Qt::black, o, px, {0, 0}, {e, 0});
    PixelLine(p, Qt::black, o, px, {0, e}, {e, e});
    PixelLine(p, Qt::black, o, px, {0, 0}, {0, e});
    PixelLine(p, Qt::black, o, px, {e, 0}, {e, e});
  } else {
    // White fills the 9 pixels inside the two-pixel bevel, (2, 2) to (10, 10).
    p.fillRect(QRectF(o + QPointF(2, 2) * px, QSizeF(kSquare - 4, kSquare - 4) * px), Qt::white);
    // Outer edge: shadow above and left, white below and right.
    PixelLine(p, kShadow, o, px, {0, 0}, {e - 1, 0});
    // Shadow lines stop one short, so the white lines take the corners (12, 0) and (0, 12).
    PixelLine(p, kShadow, o, px, {0, 0}, {0, e - 1});
    PixelLine(p, Qt::white, o, px, {0, e}, {e, e});
    PixelLine(p, Qt::white, o, px, {e, 0}, {e, e});
    // Inner edge: dark shadow above and left, light below and right.
    PixelLine(p, kDarkShadow, o, px, {1, 1}, {e - 2, 1});
    PixelLine(p, kDarkShadow, o, px, {1, 1}, {1, e - 2});
    PixelLine(p, kLight, o, px, {1, e - 1}, {e - 1, e - 1});
    PixelLine(p, kLight, o, px, {e - 1, 1}, {e - 1, e - 1});
  }

  if (value_) {
    QPainterPath tick;
    // Tick points are in the square's pixels, scaled by px like the edges.
    tick.moveTo(o + QPointF(3.0, 6.5) * px);
    tick.lineTo(o + QPointF(5.5, 9.0) * px);
    tick.lineTo(o + QPointF(10.0, 4.0) * px);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 2.0 * px, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
  }

  if (!caption_.isEmpty()) {
    // Same left edge as CaptionRect, 19 pixels in.
    const double left = (kSquareLeft + kSquare + kCaptionGap) * px;
    p.setFont(font());
    p.setPen(Qt::black);
    // 96 units to the inch on screen, 1200 at px 12.5.
    DrawFittedText(p, TextRoom{.rect = place.adjusted(left, 0, 0, 0), .unitsPerInch = 96 * px, .oneLine = true},
                   caption_);
  }
  // Restoring returns pen, font and antialiasing to the caller's settings.
  p.restore();
}

void CheckBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, rect(), 1.0);
  // The frame is drawn only here, not by Paint, so it never prints.
  if (hasFocus() && !caption_.isEmpty()) {
    QRect text = QFontMetrics(font()).boundingRect(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                                   caption_);
    p.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Clipping to the rectangle one pixel smaller keeps the dotted frame's right and bottom lines
    // inside the widget.
    p.drawRect(text.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
  }
}

QSize CheckBox::sizeHint() const {
  const QFontMetrics fm(font());
  int w = kSquareLeft + kSquare + 2;
  if (!caption_.isEmpty()) w = kSquareLeft + kSquare + kCaptionGap + fm.horizontalAdvance(caption_) + 2;
  // At least 17 high: the square plus two pixels each side.
  return QSize(w, qMax(kSquare + 4, fm.height() + 2));
}

void CheckBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Focus is taken on press, so GotFocus comes before the release's Click.
  setFocus(Qt::MouseFocusReason);
  pressed_ = true;
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  // A release outside cancels; pressed_ is cleared either way, so a release without a press here
  // toggles nothing.
  const bool inside = rect().contains(event->position().toPoint());
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed && inside) SetValue(!value_);
}

void CheckBox::keyPressEvent(QKeyEvent* event) {
  // Auto-repeats are ignored, so holding space toggles once.
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    SetValue(!value_);
    return;
  }
  QWidget::keyPressEvent(event);
}

void CheckBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  if (!FocusStaysInControl(event->reason())) emit GotFocus();
}

void CheckBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  if (!FocusStaysInControl(event->reason())) emit LostFocus();
}

}  // namespace platform
