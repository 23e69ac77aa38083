// Text boxes filled by the program show their text from its start; a box's length
// limit counts the characters as they show.

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "platform/controls/MultiLineTextBox.h"
#include "platform/controls/TextBox.h"

TEST(TextBox, ALongTextSetByTheProgramShowsItsStart) {
  QWidget window;
  auto* box = new platform::TextBox(&window);
  auto* other = new platform::TextBox(&window);
  box->setGeometry(0, 0, 120, 22);
  other->setGeometry(0, 30, 120, 22);
  window.show();
  QApplication::setActiveWindow(&window);
  other->setFocus();
  const QString text = QStringLiteral("Inceput ") + QString(10000, QLatin1Char('x'));
  box->setText(text);
  EXPECT_EQ(box->text(), text);
  EXPECT_EQ(box->cursorPosition(), 0);

  // The box the clerk types in keeps its caret where the typing is.
  other->setText(text);
  other->setFocus();
  other->setText(text + QStringLiteral("y"));
  EXPECT_EQ(other->cursorPosition(), text.size() + 1);
}

TEST(MultiLineTextBox, ALongTextSetByTheProgramShowsItsStart) {
  platform::MultiLineTextBox box;
  box.resize(200, 60);
  box.show();
  QString text;
  for (int i = 0; i < 500; ++i) text += QStringLiteral("randul %1\r\n").arg(i);
  box.SetText(text);
  QApplication::processEvents();
  EXPECT_EQ(box.verticalScrollBar()->value(), box.verticalScrollBar()->minimum());
  EXPECT_EQ(box.textCursor().position(), 0);
}

namespace {

const QString kBom(QChar(0xFEFF));
const QString kSmile = QString::fromUcs4(U"\U0001F600");  // one character in two halves

}  // namespace

// A box of 13 characters: a text the program sets is cut to 13 shown characters, a mark
// taking no place; typing stops at 13 (a key refused leaves the box's undo as it was),
// and of a text pasted what fits is kept where it is pasted.
TEST(TextBox, ItsLengthLimitCountsTheCharactersAsTheyShow) {
  const auto set = [](const QString& text) {
    platform::TextBox box;
    box.SetMaxLength(13);
    box.setText(text);
    return box.text();
  };
  EXPECT_EQ(set(kBom + "1850101123456"), kBom + "1850101123456");
  EXPECT_EQ(set("18501011234567"), "1850101123456");
  EXPECT_EQ(set(kBom + "18501011234567"), kBom + "1850101123456");
  EXPECT_EQ(set("185010112345" + kSmile + "7"), "185010112345" + kSmile);

  platform::TextBox box;
  box.SetMaxLength(3);
  box.show();
  QApplication::setActiveWindow(&box);
  box.setFocus();
  ASSERT_TRUE(box.hasFocus());
  const auto type = [&box](const QString& letter) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
    QApplication::sendEvent(&box, &press);
  };
  for (const char* letter : {"1", "2", "3", "4"}) type(QString::fromLatin1(letter));
  EXPECT_EQ(box.text(), "123");
  box.undo();
  EXPECT_EQ(box.text(), "") << "the box's undo kept what was typed";
  box.setText("123");
  box.setCursorPosition(0);
  type("9");
  EXPECT_EQ(box.text(), "123") << "nor at the start";
  type(kBom);
  EXPECT_EQ(box.text(), kBom + "123") << "a mark takes no place";

  box.setText("12");
  box.setCursorPosition(0);
  box.insert("xyz");
  EXPECT_EQ(box.text(), "x12");
  box.setText("1");
  box.insert("abcdef");
  EXPECT_EQ(box.text(), "1ab");
  EXPECT_EQ(box.cursorPosition(), 3);
}
