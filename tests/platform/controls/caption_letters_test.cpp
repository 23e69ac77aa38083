// A caption's letters as the paper prints them follow every change that moves them: its
// text, its font, its place, the band it is held in and the rules along its sides. A
// label asked again with nothing changed answers as before.

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "platform/controls/PageControls.h"

namespace {

using platform::FormLabel;
using platform::TextFit;

QFont Times(double points) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(points);
  return font;
}

// What a fit shows, as text: each line's letters, stretch, place and width, its size.
std::string Shown(const TextFit& fit) {
  std::string out = std::to_string(fit.font.pointSizeF());
  for (const platform::FittedLine& line : fit.lines)
    out += " [" + line.text.toStdString() + " " + std::to_string(line.stretch) + " " +
           std::to_string(line.origin.x()) + "," + std::to_string(line.origin.y()) + " " + std::to_string(line.width) +
           "]";
  return out;
}

TEST(CaptionLetters, FollowEveryChangeThatMovesThem) {
  struct Change {
    const char* what;
    std::function<void(FormLabel&)> apply;
  };
  const Change changes[] = {
      {"caption", [](FormLabel& l) { l.SetCaption(QStringLiteral("Codul de identificare fiscala al vehiculului")); }},
      {"font", [](FormLabel& l) { l.setFont(Times(12)); }},
      {"narrower", [](FormLabel& l) { l.SetMaxWidth(900); }},
      {"moved", [](FormLabel& l) { l.MoveBy(120, 45); }},
      {"band", [](FormLabel& l) { l.SetLetterBand(l.Top() + 40, l.Top() + 160); }},
      {"side rules", [](FormLabel& l) { l.SetSideRules(30, 30); }},
      {"wrapped", [](FormLabel& l) { l.SetWordWrap(true); }},
  };
  QWidget page;
  for (const Change& change : changes) {
    FormLabel asked(&page, QStringLiteral("Contribuabilul/imputernicit"), Times(9));
    asked.SetTwips(QRectF(750, 1140, 1000, 480));
    const std::string before = Shown(asked.LettersInTwips());
    EXPECT_EQ(Shown(asked.LettersInTwips()), before) << change.what;
    change.apply(asked);
    // The same label made afresh in the changed state, never asked before.
    FormLabel fresh(&page, QStringLiteral("Contribuabilul/imputernicit"), Times(9));
    fresh.SetTwips(QRectF(750, 1140, 1000, 480));
    change.apply(fresh);
    EXPECT_EQ(fresh.Width(), asked.Width()) << change.what;
    EXPECT_EQ(Shown(asked.LettersInTwips()), Shown(fresh.LettersInTwips())) << change.what;
    EXPECT_NE(Shown(asked.LettersInTwips()), before) << change.what << ": the change moved nothing";
  }
}

// A label as wide as its caption grows and shrinks with it, and with its font.
TEST(CaptionLetters, AWidthTakenFromTheCaptionFollowsIt) {
  QWidget page;
  FormLabel label(&page, QStringLiteral("nr."), Times(9));
  label.SetTwips(QRectF(705, 1620, 0, 240));
  const double narrow = label.Width();
  label.SetCaption(QStringLiteral("adresa de e-mail"));
  EXPECT_EQ(label.Width(), FormLabel::TextWidthTwips(QStringLiteral("adresa de e-mail"), Times(9)) + 15);
  label.setFont(Times(12));
  label.SetCaption(QStringLiteral("nr."));
  EXPECT_GT(label.Width(), narrow);
  EXPECT_EQ(label.Width(), FormLabel::TextWidthTwips(QStringLiteral("nr."), Times(12)) + 15);
}

}  // namespace
