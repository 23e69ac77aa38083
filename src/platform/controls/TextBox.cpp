#include "platform/controls/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>

#include "platform/controls/FocusEvents.h"
#include "platform/text/InvisibleMarks.h"

namespace platform {

// The length limit, checked on every change of the text: what stands after the caret
// stays and what stands before it is cut at its end, so that of a text typed or pasted
// what fits is kept and a text the program sets (the caret at its end) is cut to the
// limit. A key that would add nothing is refused, so that the box's undo keeps what it had.
class TextBox::LengthLimit : public QValidator {
 public:
  explicit LengthLimit(TextBox* box) : QValidator(box), box_(box) {}

  State validate(QString& input, int& pos) const override {
    const int limit = box_->maxLength_;
    if (limit <= 0 || ShownLength(input) <= limit) return Acceptable;
    const QString after = input.mid(pos);
    const QString before = ShownStart(input.left(pos), limit - ShownLength(after));
    if (box_->keyed_ && before + after == box_->shown_) return Invalid;
    input = before + after;
    pos = int(before.size());
    return Acceptable;
  }

 private:
  TextBox* box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  SetBackColor(Qt::white);
  // A text the program sets into a box the clerk is not in shows from its start, as a
  // Windows text box shows it (QLineEdit would put the caret, and so the view, at its end).
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    shown_ = text;
    if (!hasFocus()) setCursorPosition(0);
  });
}

void TextBox::SetMaxLength(int characters) {
  maxLength_ = std::max(0, characters);
  if (!validator()) setValidator(new LengthLimit(this));
  if (maxLength_ > 0 && ShownLength(text()) > maxLength_) setText(ShownStart(text(), maxLength_));
}

QColor TextBox::BackColor() const { return palette().color(QPalette::Base); }

void TextBox::SetBackColor(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

void TextBox::focusInEvent(QFocusEvent* event) {
  // QLineEdit selects its whole text when Tab brings the focus; the boxes of this
  // program do not, so the event is passed on under a neutral reason.
  const Qt::FocusReason reason = event->reason();
  const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason;
  QFocusEvent neutral(event->type(), byKey ? Qt::OtherFocusReason : reason);
  QLineEdit::focusInEvent(&neutral);
  if (!FocusStaysInControl(event->reason())) emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!FocusStaysInControl(event->reason())) emit LostFocus();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(KeyCode(event->key()), event->modifiers());
  const QScopedValueRollback keyed(keyed_, true);
  QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const QScopedValueRollback keyed(keyed_, true);
  QLineEdit::inputMethodEvent(event);
}

}  // namespace platform
