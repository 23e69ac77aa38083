// The length of a text as it shows: the marks that show nothing take no place.

#include <gtest/gtest.h>

#include "platform/text/InvisibleMarks.h"

namespace {

const QString kBom(QChar(0xFEFF));
const QString kSmile = QString::fromUcs4(U"\U0001F600");  // one character in two halves

}  // namespace

// What a text shows: the marks that show nothing take no place, a character in two
// halves is one, and a text's start is never cut inside a character.
TEST(InvisibleMarks, ATextsLengthAndStartCountTheCharactersAsTheyShow) {
  const struct {
    QString text;
    int length;
    int startOf2Length;  // ShownStart(text, 2), in UTF-16 units
  } cases[] = {
      {"1850331460012", 13, 2},
      {kBom + "1850331460012", 13, 3},
      {"18\u200B\u00AD50", 4, 4},  // the marks after the second character go with it
      {"\u202A0744\u202C", 4, 3},
      {kSmile + kSmile + "a", 3, 4},
      {"a" + kSmile, 2, 3},
      {kBom, 0, 1},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ShownLength(c.text), c.length) << c.text.toStdString();
    EXPECT_EQ(platform::ShownStart(c.text, 2), c.text.left(c.startOf2Length)) << c.text.toStdString();
  }
  EXPECT_EQ(platform::ShownStart("a" + kSmile, 1), "a") << "never half of a character";
  EXPECT_EQ(platform::WithoutInvisibleMarks(kBom + "18\u200E50\u2069"), "1850");
  for (QChar mark : platform::InvisibleMarks()) EXPECT_EQ(mark.category(), QChar::Other_Format) << int(mark.unicode());
}
