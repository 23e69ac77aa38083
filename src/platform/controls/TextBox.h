#pragma once
// A single-line text box with the events the program's handlers are written against:
// GotFocus and LostFocus after the focus has moved, KeyDown before the box handles the
// key. Taking the focus by Tab selects nothing by itself (a handler that wants the text
// selected asks for it), and the back colour is set as one colour. Its length limit
// counts the characters as they show (InvisibleMarks.h).

#include <QColor>
#include <QLineEdit>

#include "platform/system/KeyCodes.h"

namespace platform {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QColor BackColor() const;
  void SetBackColor(const QColor& colour);

  // The most characters the box takes, counted as ShownLength counts them (a mark that
  // shows nothing takes no place); 0, no limit. Typing and pasting stop at it, and a
  // longer text set by the program is cut to it (ShownStart).
  void SetMaxLength(int characters);
  int MaxLength() const { return maxLength_; }

 signals:
  void GotFocus();
  void LostFocus();
  void KeyDown(int keyCode, Qt::KeyboardModifiers shift);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  class LengthLimit;
  int maxLength_ = 0;
  QString shown_;        // the text as it last changed
  bool keyed_ = false;   // within a key's (or an input method's) handling
};

}  // namespace platform
