/*
 * Lays entries out left to right in the order they are added. Each Add puts its entry at the
 * running x_ offset, centred vertically in the bar, then moves x_ past it, so a placed entry never
 * moves and the bar's fixed size does not grow. Push, check and group buttons each get a
 * QToolButton that reports its 1-based index through ButtonClick. Group buttons share one
 * exclusive QButtonGroup. Value, SetValue and SetEnabled do nothing for separators and
 * placeholders.
 */
#include "platform/controls/Toolbar.h"

#include <QButtonGroup>
#include <QFrame>
#include <QToolButton>

#include "platform/system/Twips.h"

namespace platform {
namespace {

constexpr int kSeparatorWidth = 8;  // pixels

}  // namespace

Toolbar::Toolbar(double width, double height, double buttonWidth, double buttonHeight, QWidget* parent)
    : QWidget(parent), buttonWidth_(TwipsToPixels(buttonWidth)), buttonHeight_(TwipsToPixels(buttonHeight)) {
  setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void Toolbar::Add(Style style, const QString& toolTip, const QIcon& picture, double placeholderWidth) {
  Entry entry{style, nullptr, {}};
  // With a 30-pixel bar and 22-pixel buttons, top is (30 - 22) / 2 = 4.
  const int top = (height() - buttonHeight_) / 2;
  // Count() does not yet include the new entry, so this is the index it will have. The click
  // lambda captures it, so each button reports its own number.
  const int index = Count() + 1;
  switch (style) {
    case Separator: {
      entry.rect = QRect(x_, top, kSeparatorWidth, buttonHeight_);
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      // Insets the line by half the separator width less one on each side and by one pixel top and
      // bottom: the 8-wide rect loses 3 on each side, leaving a 2-pixel strip in its middle.
      line->setGeometry(entry.rect.adjusted(kSeparatorWidth / 2 - 1, 1, -(kSeparatorWidth / 2 - 1), -1));
      break;
    }
    case Placeholder:
      // Only the space is reserved; no widget is made here, and the caller places its own control
      // at ButtonRect.
      entry.rect = QRect(x_, top, TwipsToPixels(placeholderWidth), buttonHeight_);
      break;
    case Push:
    case Check:
    case ButtonGroup: {
      entry.rect = QRect(x_, top, buttonWidth_, buttonHeight_);
      auto* button = new QToolButton(this);
      button->setObjectName(QStringLiteral("Button%1").arg(index));
      button->setGeometry(entry.rect);
      button->setIcon(picture);
      button->setIconSize(QSize(16, 16));
      button->setToolTip(toolTip);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      button->setCheckable(style != Push);
      if (style == ButtonGroup) {
        // The group is made on the first group button, so only one exclusive set exists however
        // many are added.
        if (!group_) {
          group_ = new QButtonGroup(this);
          group_->setExclusive(true);
        }
        group_->addButton(button);
      }
      // A click by the clerk emits clicked; setChecked does not, which is why SetValue reports no
      // click.
      connect(button, &QToolButton::clicked, this, [this, index] { emit ButtonClick(index); });
      entry.button = button;
      break;
    }
  }
  // QRect::right() is left + width - 1, so the next entry starts right after this one with no gap:
  // a button at 0 that is 24 wide ends at 23, and the next starts at 24.
  x_ = entry.rect.right() + 1;
  buttons_.append(entry);
}

bool Toolbar::Value(int index) const {
  const QToolButton* b = Button(index);
  return b && b->isChecked();
}

void Toolbar::SetValue(int index, bool pressed) {
  if (QToolButton* b = Button(index)) b->setChecked(pressed);
}

void Toolbar::SetEnabled(int index, bool enabled) {
  if (QToolButton* b = Button(index)) b->setEnabled(enabled);
}

}  // namespace platform
