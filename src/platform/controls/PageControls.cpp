/*
 * Controls placed on a page by rectangles in twips, each able to draw itself on paper at any
 * scale, with painter units per twip given by `scale`. SetTwips passes a rectangle through the
 * control's Fitted, keeps the result, and rounds each edge to pixels for the widget. Labels,
 * lines, shapes and images paint the screen with their paper code at the screen scale, in page
 * coordinates. Text and memo boxes edit as usual while focused. Unfocused, when their text does
 * not fit as set, they draw it as the paper prints it. A text box's text may run on across blank
 * paper to its right, shown by a sibling widget kept beside it.
 */
#include "platform/controls/PageControls.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <cmath>

#include "platform/system/KeyCodes.h"
#include "platform/system/Twips.h"
#include "platform/text/FittedText.h"

namespace platform {
namespace {

// Painter units per twip on the screen, so a twip rectangle scaled by it lands in pixels.
constexpr double kScreenScale = 1.0 / kTwipsPerPixel;

// Left, and any value outside the three cases, falls through to AlignLeft.
int Flags(TextAlign align) {
  switch (align) {
    case TextAlign::kCentre: return Qt::AlignHCenter;
    case TextAlign::kRight: return Qt::AlignRight;
    case TextAlign::kLeft: break;
  }
  return Qt::AlignLeft;
}

QRectF Scaled(const QRectF& twips, double scale) {
  return QRectF(twips.left() * scale, twips.top() * scale, twips.width() * scale, twips.height() * scale);
}

// Whether two rooms are the same to the last bit.
bool SameRoom(const TextRoom& a, const TextRoom& b) {
  // Each coordinate is compared with plain ==, so a refit happens on any change, however small.
  const auto same = [](const QRectF& x, const QRectF& y) {
    return x.x() == y.x() && x.y() == y.y() && x.width() == y.width() && x.height() == y.height();
  };
  const auto sameMargins = [](const QMarginsF& x, const QMarginsF& y) {
    return x.left() == y.left() && x.top() == y.top() && x.right() == y.right() && x.bottom() == y.bottom();
  };
  return same(a.rect, b.rect) && a.alignment == b.alignment && a.unitsPerInch == b.unitsPerInch &&
         sameMargins(a.lines, b.lines) && sameMargins(a.clear, b.clear) && a.wrap == b.wrap &&
         a.oneLine == b.oneLine && a.boundedHeight == b.boundedHeight && a.leading == b.leading;
}

// The room of a box's one line of text in `place` (the painter's units, `scale` of them a
// twip): inside the box's margins, centred in its height.
TextRoom OneLineRoom(const QRectF& place, Qt::Alignment horizontal, double scale) {
  // The margin is kTextMargin screen pixels, carried into painter units. Only the sides are
  // narrowed, so AlignVCenter centres the line in the box's full height.
  const double margin = FormTextBox::kTextMargin * kTwipsPerPixel * scale;
  return TextRoom{.rect = place.adjusted(margin, 0, -margin, 0),
                  .alignment = horizontal | Qt::AlignVCenter,
                  .unitsPerInch = scale * kTwipsPerInch,
                  .oneLine = true};
}

// A pen `pixels` screen pixels wide at this scale.
QPen PenOf(int pixels, double scale, Qt::PenStyle style = Qt::SolidLine) {
  // Widths of zero or less draw one pixel wide. FlatCap stops the line at its ends instead of
  // running half its width past them.
  QPen pen(Qt::black, std::max(1, pixels) * kTwipsPerPixel * scale, style, Qt::FlatCap);
  return pen;
}

// The page widget's pixels for a rectangle in twips: each edge to its nearest pixel.
QRect PixelsOf(const QRectF& twips) {
  // Each edge is rounded on its own, and the size comes from the rounded edges, so boxes that meet
  // in twips meet in pixels. An inverted rectangle gets size zero, not a negative one.
  const int left = TwipsToPixels(twips.left());
  const int top = TwipsToPixels(twips.top());
  return QRect(left, top, std::max(0, TwipsToPixels(twips.right()) - left),
               std::max(0, TwipsToPixels(twips.bottom()) - top));
}

// Where a level or upright line `pixels` thick at `at` twips lies on the screen: the
// middle, in twips, of the band of whole pixels it fills there (a thin line fills the
// pixel that begins at or just after `at`).
double PixelBandMiddle(double at, int pixels) {
  // With at/kTwipsPerPixel = 3.4 and one pixel, floor(3.4) = 3 and the middle is 3.5 pixels. With
  // two pixels, floor(2.9) = 2 and the middle is 3, a band over pixels 2 to 4.
  const double firstPixel = std::floor(at / kTwipsPerPixel - pixels / 2.0 + 0.5);
  return (firstPixel + pixels / 2.0) * kTwipsPerPixel;
}

}  // namespace

// ---- PageControl

QRectF PageControl::CoveredTwips() const {
  // The twips the widget really covers once its edges are rounded to pixels.
  const QRect pixels = PixelsOf(twips_);
  return QRectF(pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel, pixels.width() * kTwipsPerPixel,
                pixels.height() * kTwipsPerPixel);
}

void PageControl::SetTwips(const QRectF& twips) {
  // twips_ keeps the fitted twips unrounded, so moves and repaints build on them, not on pixels.
  twips_ = Fitted(twips);
  Widget()->setGeometry(PixelsOf(twips_));
}

void PageControl::MoveBy(double dxTwips, double dyTwips) {
  // Going through SetTwips runs Fitted again, so an auto-width label keeps its caption width after
  // a move.
  SetTwips(twips_.translated(dxTwips, dyTwips));
}

// Null for any widget that is not a PageControl.
PageControl* PageControl::Of(QWidget* widget) { return dynamic_cast<PageControl*>(widget); }

void PageControl::PaintOnScreen(QWidget* widget) const {
  QPainter painter(widget);
  // Paper code draws in page twips. Moving the origin back by the widget's position puts those
  // scaled twips on the widget's own pixels.
  painter.translate(-widget->x(), -widget->y());
  PaintOnPaper(painter, kScreenScale);
}

// ---- FormLabel

FormLabel::FormLabel(QWidget* page, QString caption, const QFont& font, TextAlign align)
    : QWidget(page), caption_(std::move(caption)), align_(align) {
  setFont(font);
  // The label lets clicks through to what lies under it until something connects to Click.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  // Forget the measured width so Fitted measures the new caption; giving width 0 makes an
  // auto-width label refit.
  width_.reset();
  if (autoWidth_) SetTwips(QRectF(Left(), Top(), 0, Height()));
  update();
}

void FormLabel::SetForeColor(const QColor& colour) {
  colour_ = colour;
  update();
}

void FormLabel::SetMaxWidth(double twips) {
  maxWidth_ = twips;
  if (autoWidth_) SetTwips(QRectF(Left(), Top(), 0, Height()));
  else if (twips > 0 && Width() > twips) SetTwips(QRectF(Left(), Top(), twips, Height()));
  update();
}

double FormLabel::TextWidthTwips(const QString& caption, const QFont& font) {
  // Whole pixels, rounded up: a caption 37.2 pixels wide counts as 38 pixels, in twips.
  return std::ceil(QFontMetricsF(font).horizontalAdvance(caption)) * kTwipsPerPixel;
}

double FormLabel::CaptionWidthTwips() const {
  const QFont shown = font();
  // The width is measured once per caption and font; SetCaption clears it and a font change is
  // caught here.
  if (!width_ || width_->first != shown) width_.emplace(shown, TextWidthTwips(caption_, shown));
  return width_->second;
}

QRectF FormLabel::Fitted(const QRectF& twips) {
  // AutoSize: a label given no width is as wide as its caption, with a pixel to spare.
  if (twips.width() > 0 && !autoWidth_) return twips;
  // Once given no width, the label stays auto-width, and later rectangles have their width
  // replaced. A caption 38 pixels wide gets 39, cut to maxWidth_ when that is set.
  autoWidth_ = true;
  QRectF r = twips;
  r.setWidth(CaptionWidthTwips() + kTwipsPerPixel);
  if (maxWidth_ > 0) r.setWidth(std::min(r.width(), maxWidth_));
  return r;
}

void FormLabel::PaintOnPaper(QPainter& painter, double scale) const {
  // Save and restore, so the font and pen do not carry over to the next control drawn on the same
  // painter.
  painter.save();
  painter.setFont(font());
  painter.setPen(colour_);
  DrawFittedText(painter, RoomAt(scale), caption_);
  painter.restore();
}

void FormLabel::SetLetterBand(double top, double bottom) {
  bandTop_ = top;
  bandBottom_ = bottom;
  update();
}

void FormLabel::SetSideRules(double left, double right) {
  ruleLeft_ = left;
  ruleRight_ = right;
  update();
}

TextRoom FormLabel::RoomAt(double scale) const {
  // Only a single-line caption uses the band, and only a band of positive height. The band gives
  // the text its top and height, and the label keeps its own left and width.
  const bool banded = !wrap_ && bandBottom_ > bandTop_;
  const QRectF place = banded ? QRectF(Left(), bandTop_, Width(), bandBottom_ - bandTop_) : Twips();
  // A rule set above zero clears one pixel on its side; at zero or less there is no rule and
  // nothing is cleared.
  const double clearLeft = ruleLeft_ > 0 ? kTwipsPerPixel : 0, clearRight = ruleRight_ > 0 ? kTwipsPerPixel : 0;
  // A caption stands on blank paper: its lines may run on below its place, unless it is
  // held in a band.
  return TextRoom{.rect = Scaled(place, scale),
                  .alignment = Qt::Alignment(Flags(align_)) | Qt::AlignTop,
                  .unitsPerInch = scale * kTwipsPerInch,
                  .lines = QMarginsF(ruleLeft_, 0, ruleRight_, 0) * scale,
                  .clear = QMarginsF(clearLeft, 0, clearRight, 0) * scale,
                  .wrap = wrap_,
                  .oneLine = !wrap_,
                  .boundedHeight = banded,
                  .leading = wrap_};
}

TextFit FormLabel::LettersInTwips() const {
  // At scale 1 the fit is in twips. It is refitted only when caption, font or room differ from the
  // kept one.
  const TextRoom room = RoomAt(1);
  const QFont shown = font();
  if (!letters_ || letters_->caption != caption_ || letters_->font != shown || !SameRoom(letters_->room, room))
    letters_ = KeptFit{caption_, shown, room, FitText(caption_, shown, room)};
  return letters_->fit;
}

void FormLabel::paintEvent(QPaintEvent*) { PaintOnScreen(this); }

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the label before release is not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
  QWidget::mouseReleaseEvent(event);
}

void FormLabel::connectNotify(const QMetaMethod& signal) {
  // The first Click connection makes the label take mouse events.
  if (signal == QMetaMethod::fromSignal(&FormLabel::Click)) setAttribute(Qt::WA_TransparentForMouseEvents, false);
  QWidget::connectNotify(signal);
}

// ---- FormLine

FormLine::FormLine(QWidget* page, double x1, double y1, double x2, double y2, int width, bool dotted)
    : QWidget(page), ends_(x1, y1, x2, y2), width_(width), dotted_(dotted) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The widget covers the line with room for its thickness.
  const double pad = (width_ + 1) * kTwipsPerPixel;
  SetTwips(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)))
               .adjusted(-pad, -pad, pad, pad));
}

std::pair<double, double> FormLine::Band() const {
  const int pixels = std::max(1, width_);
  // A level line is placed by its y, any other line by x1, as an upright one. The pair is the
  // band's two edges in twips, matching what PaintOnPaper fills.
  const double middle = PixelBandMiddle(ends_.y1() == ends_.y2() ? ends_.y1() : ends_.x1(), pixels);
  const double half = pixels * kTwipsPerPixel / 2;
  return {middle - half, middle + half};
}

void FormLine::PaintOnPaper(QPainter& painter, double scale) const {
  const int pixels = std::max(1, width_);
  const double half = pixels * kTwipsPerPixel / 2;
  QLineF line = ends_;
  QRectF band;  // a solid level or upright line, as the rectangle it fills
  // Solid level and upright lines are filled as rectangles on whole pixels, so they keep their
  // width on screen and on paper. A 2-pixel level line fills one pixel each side of its snapped
  // middle.
  if (line.y1() == line.y2()) {
    const double y = PixelBandMiddle(line.y1(), pixels);
    line = QLineF(line.x1(), y, line.x2(), y);
    band = QRectF(QPointF(std::min(line.x1(), line.x2()), y - half), QPointF(std::max(line.x1(), line.x2()), y + half));
  } else if (line.x1() == line.x2()) {
    const double x = PixelBandMiddle(line.x1(), pixels);
    line = QLineF(x, line.y1(), x, line.y2());
    band = QRectF(QPointF(x - half, std::min(line.y1(), line.y2())), QPointF(x + half, std::max(line.y1(), line.y2())));
  }
  if (!dotted_ && !band.isNull()) {
    painter.fillRect(Scaled(band, scale), Qt::black);
    return;
  }
  // Sloped and dotted lines are drawn with a pen of the line's width.
  painter.save();
  painter.setPen(PenOf(width_, scale, dotted_ ? Qt::DotLine : Qt::SolidLine));
  painter.drawLine(QLineF(line.p1() * scale, line.p2() * scale));
  painter.restore();
}

void FormLine::paintEvent(QPaintEvent*) { PaintOnScreen(this); }

// ---- FormShape

FormShape::FormShape(QWidget* page, Kind kind, int borderWidth, bool filled)
    : QWidget(page), kind_(kind), border_(borderWidth), filled_(filled) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormShape::PaintOnPaper(QPainter& painter, double scale) const {
  painter.save();
  // Rectangles keep sharp edges; curves are smoothed.
  painter.setRenderHint(QPainter::Antialiasing, kind_ != Kind::kRectangle);
  if (border_ > 0) painter.setPen(PenOf(border_, scale));
  else painter.setPen(Qt::NoPen);
  painter.setBrush(filled_ ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  // The border lies inside the shape's place.
  const double inset = border_ > 0 ? border_ * kTwipsPerPixel * scale / 2 : 0;
  const QRectF r = Scaled(Twips(), scale).adjusted(inset, inset, -inset, -inset);
  switch (kind_) {
    case Kind::kRectangle: painter.drawRect(r); break;
    // With RelativeSize, corners are 15 percent of half the width and height.
    case Kind::kRounded: painter.drawRoundedRect(r, 15, 15, Qt::RelativeSize); break;
    case Kind::kOval: painter.drawEllipse(r); break;
  }
  painter.restore();
}

void FormShape::paintEvent(QPaintEvent*) { PaintOnScreen(this); }

// ---- FormImage

FormImage::FormImage(QWidget* page) : QWidget(page) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void FormImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

bool FormImage::LoadPicture(const QString& path) {
  QPixmap loaded;
  const bool ok = loaded.load(path);
  // A failed load clears the picture as well as returning false.
  SetPicture(ok ? loaded : QPixmap());
  return ok;
}

void FormImage::PaintOnPaper(QPainter& painter, double scale) const {
  if (picture_.isNull()) return;
  // The whole picture is stretched to the control's place, whatever its proportions.
  painter.drawPixmap(Scaled(Twips(), scale), picture_, QRectF(picture_.rect()));
}

void FormImage::paintEvent(QPaintEvent*) { PaintOnScreen(this); }

// ---- FormTextBox

FormTextBox::FormTextBox(QWidget* page, TextAlign align) : TextBox(page) {
  setFrame(false);
  setAlignment(Qt::Alignment(Flags(align)) | Qt::AlignVCenter);
}

void FormTextBox::SelectToLineEnd() {
  // The cursor goes home without selecting, then end with selecting: the whole line is selected.
  home(false);
  end(true);
}

TextFit FormTextBox::PaperFit(double scale) const {
  QRectF room = Twips();
  // When paper to the right is given, the room reaches it, so text may run on across it.
  if (paperRight_ > room.right()) room.setRight(paperRight_);
  return FitText(text(), font(), OneLineRoom(Scaled(room, scale), alignment() & Qt::AlignHorizontal_Mask, scale));
}

void FormTextBox::PaintOnPaper(QPainter& painter, double scale) const {
  // The box covers what it covers on the screen, no more.
  painter.fillRect(Scaled(CoveredTwips(), scale), BackColor());
  // Blank or whitespace-only text leaves only the background.
  if (text().trimmed().isEmpty()) return;
  painter.save();
  painter.setPen(Qt::black);
  DrawFitted(painter, PaperFit(scale));
  painter.restore();
}

bool FormTextBox::ShownAsOnPaper(const TextFit& fit) const {
  // A focused, hidden or blank box draws as an editor. Otherwise it draws as on paper when the fit
  // could not keep the text as set, or a line passes the box's right edge inside its margin, in
  // screen pixels.
  if (hasFocus() || isHidden() || text().trimmed().isEmpty()) return false;
  const double right = (Twips().right() - kTextMargin * kTwipsPerPixel) * kScreenScale;
  return !fit.asSet || std::any_of(fit.lines.begin(), fit.lines.end(), [right](const FittedLine& line) {
    return line.origin.x() + line.width > right;
  });
}

void FormTextBox::paintEvent(QPaintEvent* event) {
  // The same fit feeds both this test and the drawing, with the painter moved into page
  // coordinates.
  const TextFit fit = PaperFit(kScreenScale);
  if (ShownAsOnPaper(fit)) {
    QPainter painter(this);
    painter.fillRect(rect(), BackColor());
    painter.setPen(palette().color(QPalette::Text));
    painter.translate(-x(), -y());
    DrawFitted(painter, fit);
    return;
  }
  TextBox::paintEvent(event);
}

namespace {

// The blank paper to the right of a box whose text runs on: it shows the part of the
// text that the box itself cannot, as the paper prints it, and lets the mouse through.
class RunOnPaper : public QWidget {
 public:
  RunOnPaper(QWidget* page, std::function<void(QPainter&)> paint) : QWidget(page), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // The callback draws in page coordinates, as the box does.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.translate(-x(), -y());
    paint_(painter);
  }

 private:
  std::function<void(QPainter&)> paint_;
};

}  // namespace

void FormTextBox::SetPaperRight(double twips) {
  paperRight_ = twips;
  // The run-on widget is made once, on the page, only when the paper reaches past the box. It
  // repaints on each change of the text.
  if (paperRight_ > Twips().right() && !runOn_) {
    runOn_ = new RunOnPaper(parentWidget(), [this](QPainter& painter) {
      const TextFit fit = PaperFit(kScreenScale);
      // While the box is focused or blank, the run-on stays empty and shows the page's paper.
      if (!ShownAsOnPaper(fit)) return;
      painter.setFont(font());
      painter.setPen(palette().color(QPalette::Text));
      DrawFitted(painter, fit);
    });
    connect(this, &QLineEdit::textChanged, runOn_, qOverload<>(&QWidget::update));
    runOn_->show();
  }
  PlaceRunOn();
}

void FormTextBox::PlaceRunOn() {
  if (!runOn_) return;
  // From the box's right edge to the paper's right, over the box's height; zero wide when the
  // paper does not reach past the box.
  runOn_->setGeometry(PixelsOf(QRectF(QPointF(Twips().right(), Twips().top()),
                                      QPointF(std::max(paperRight_, Twips().right()), Twips().bottom()))));
  // It hides with the box, and when the paper right no longer passes the box.
  runOn_->setVisible(!isHidden() && paperRight_ > Twips().right());
  runOn_->update();
}

void FormTextBox::moveEvent(QMoveEvent* event) {
  TextBox::moveEvent(event);
  // The run-on follows the box whenever it moves or is resized.
  PlaceRunOn();
}

void FormTextBox::resizeEvent(QResizeEvent* event) {
  TextBox::resizeEvent(event);
  PlaceRunOn();
}

void FormTextBox::focusInEvent(QFocusEvent* event) {
  TextBox::focusInEvent(event);
  // ShownAsOnPaper depends on focus, so the run-on must redraw when focus changes.
  if (runOn_) runOn_->update();
}

void FormTextBox::focusOutEvent(QFocusEvent* event) {
  TextBox::focusOutEvent(event);
  if (runOn_) runOn_->update();
}

// ---- FormMemoBox

FormMemoBox::FormMemoBox(QWidget* page) : MultiLineTextBox(page) {
  // No frame or scroll bars, and Tab moves focus instead of typing a tab. The document margin
  // matches a text box's margin, with a white base.
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  document()->setDocumentMargin(FormTextBox::kTextMargin);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
}

void FormMemoBox::SelectToLineEnd() {
  QTextCursor cursor = textCursor();
  // StartOfLine and EndOfLine follow the laid-out line, so a wrapped paragraph has only its
  // current line selected.
  cursor.movePosition(QTextCursor::StartOfLine);
  cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void FormMemoBox::PaintOnPaper(QPainter& painter, double scale) const {
  painter.fillRect(Scaled(CoveredTwips(), scale), palette().color(QPalette::Base));
  const QString shown = toPlainText();
  // Unlike a text box, whitespace-only text is still drawn.
  if (shown.isEmpty()) return;
  painter.save();
  painter.setFont(font());
  painter.setPen(Qt::black);
  DrawFitted(painter, Fitted(scale));
  painter.restore();
}

TextFit FormMemoBox::Fitted(double scale) const {
  // Inset on all four sides, wrapped from the top left with leading.
  const double margin = FormTextBox::kTextMargin * kTwipsPerPixel * scale;
  return FitText(toPlainText(), font(),
                 TextRoom{.rect = Scaled(Twips(), scale).adjusted(margin, margin, -margin, -margin),
                          .alignment = Qt::AlignLeft | Qt::AlignTop,
                          .unitsPerInch = scale * kTwipsPerInch,
                          .wrap = true,
                          .leading = true});
}

void FormMemoBox::paintEvent(QPaintEvent* event) {
  // Unfocused text that cannot fit as set is drawn as on paper, on the viewport in page
  // coordinates; otherwise the editor paints.
  if (!hasFocus() && !toPlainText().isEmpty()) {
    const TextFit fit = Fitted(kScreenScale);
    if (!fit.asSet) {
      QPainter painter(viewport());
      painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
      painter.translate(-pos() - viewport()->pos());
      painter.setPen(palette().color(QPalette::Text));
      DrawFitted(painter, fit);
      return;
    }
  }
  MultiLineTextBox::paintEvent(event);
}

void FormMemoBox::focusInEvent(QFocusEvent* event) {
  MultiLineTextBox::focusInEvent(event);
  // Focus back from a popup or from window activation is not a new arrival, so no GotFocus is
  // sent.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) emit GotFocus();
}

void FormMemoBox::focusOutEvent(QFocusEvent* event) {
  MultiLineTextBox::focusOutEvent(event);
  // The selection is dropped only on a real move of focus, so it survives a popup or a switch of
  // window.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  cursor.clearSelection();
  setTextCursor(cursor);
}

void FormMemoBox::keyPressEvent(QKeyEvent* event) {
  // KeyDown is sent for every key first, including an Enter that is then swallowed.
  emit KeyDown(KeyCode(event->key()), event->modifiers());
  // When Enter moves on, Return and Enter are accepted here and never reach the editor, so no line
  // break is typed.
  if (enterMovesOn_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    return;
  }
  MultiLineTextBox::keyPressEvent(event);
}

// ---- FormCheckBox

FormCheckBox::FormCheckBox(QWidget* page, const QString& caption, const QFont& font) : CheckBox(caption, page) {
  setFont(font);
}

void FormCheckBox::PaintOnPaper(QPainter& painter, double scale) const {
  // The checkbox paints into the scaled place, given the size of one pixel in painter units.
  Paint(painter, Scaled(Twips(), scale), kTwipsPerPixel * scale);
}

// ---- FormComboBox

FormComboBox::FormComboBox(QWidget* page) : QComboBox(page) {}

void FormComboBox::PaintOnPaper(QPainter& painter, double scale) const {
  // An empty choice puts nothing on paper, not even a background.
  if (currentText().isEmpty()) return;
  painter.save();
  painter.setFont(font());
  painter.setPen(Qt::black);
  DrawFittedText(painter, OneLineRoom(Scaled(Twips(), scale), Qt::AlignLeft, scale), currentText());
  painter.restore();
}

// ---- FormButton

FormButton::FormButton(QWidget* page, const QString& caption) : CommandButton(caption, page) {}

}  // namespace platform
