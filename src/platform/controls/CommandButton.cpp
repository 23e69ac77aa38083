/*
 * A push button drawn by its style with the label text cleared, then its caption drawn by hand,
 * centred and word-wrapped, in the area inset 3 pixels across and 1 down. While pressed the area
 * moves by the style's own button shift, so the caption moves as a style-drawn label would.
 */
#include "platform/controls/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {
namespace {
constexpr int kTextMargin = 3;  // pixels between the caption and the button's edge
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  QRect area = rect().adjusted(kTextMargin, 1, -kTextMargin, -1);
  if (isDown())
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace platform
