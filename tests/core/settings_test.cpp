// The shared settings as start-up loads them from the store.

#include <clocale>
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "platform/system/SettingsStore.h"
#include "support/SettingsFolder.h"

namespace s = core::settings;

namespace {

TEST(Settings, NumberRuleAndFlagRule) {
  // NumberRule gives a value rounded to a whole number and whether it fits 16 bits; Offset() is
  // that value when it fits and 0 otherwise. Halves go to the even neighbour (-2.5 to -2, 1.5 to
  // 2), and blanks between digits are dropped (- 8 to -8). Reading stops where the number cannot
  // go on (7mm to 7, 12,7 to 12, &O19 to 1, --8 to 0), and D counts as E. 32767.5 rounds to 32768,
  // one past the range, while -32768.5 rounds to -32768 and fits.
  struct NumberCase { const char* text; double value; bool fits; } numbers[] = {
      {"", 0, true},         {"abc", 0, true},       {"-5", -5, true},     {"7mm", 7, true},
      {"1 5", 15, true},     {" 1\t2\n3 ", 123, true}, {"12.5", 12, true}, {"13.5", 14, true},
      {"-2.5", -2, true},    {"2.4999", 2, true},    {"0.5", 0, true},     {"1.5", 2, true},
      {"+8", 8, true},       {"--8", 0, true},       {"- 8", -8, true},    {".5", 0, true},
      {".51", 1, true},      {"5.", 5, true},        {"1.2.3", 1, true},   {"12,7", 12, true},
      {"1E2", 100, true},    {"1e2", 100, true},     {"1D2", 100, true},   {"2.5E-1", 0, true},
      {"3E", 3, true},       {"3E+", 3, true},       {"&H1F", 31, true},   {"&hff", 255, true},
      {"&HZ", 0, true},      {"&O17", 15, true},     {"&O19", 1, true},    {"&", 0, true},
      {"32767", 32767, true}, {"-32768", -32768, true}, {"32767.5", 32768, false},
      {"-32768.5", -32768, true}, {"40000", 40000, false}, {"-40000", -40000, false},
      {"&HFFFF", 65535, false}, {"1E400", HUGE_VAL, false}, {"1E-400", 0, true},
      {"5ă3", 5, true},
      // Any number of digits: far below the smallest double is 0, far above the largest
      // is huge, wherever the digits stand.
      {"0.DIGITS1", 0, true}, {"1ZEROSe-1", HUGE_VAL, false}, {"-1ZEROS", -HUGE_VAL, false},
      {"1e99999999999999999999", HUGE_VAL, false}, {"1e-99999999999999999999", 0, true},
  };
  // The decimal point stays the point whatever the process's locale says.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // A later call to setlocale may overwrite the text it returned, so the current name is copied
  // before switching.
  const std::string saved = previous ? previous : "C";
  // This locale uses a decimal comma. If it is not installed, setlocale fails and the cases run in
  // the current locale.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  for (const NumberCase& c : numbers) {
    QString text = QString::fromUtf8(c.text);
    // Both markers become 400 zeros. 0.DIGITS1 becomes 0.00…01, far below the smallest double, and
    // 1ZEROSe-1 becomes 10^399, far above the largest.
    text.replace(QLatin1String("DIGITS"), QString(400, QLatin1Char('0')));
    text.replace(QLatin1String("ZEROS"), QString(400, QLatin1Char('0')));
    const s::RoundedNumber n = s::NumberRule(text);
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.fits16, c.fits) << c.text;
    // A value that does not fit always gives an offset of 0.
    EXPECT_EQ(n.Offset(), c.fits ? qint16(c.value) : 0) << c.text;
  }
  // Restores the saved locale so that later tests read numbers as before.
  std::setlocale(LC_NUMERIC, saved.c_str());

  // FlagRule takes a text and the value before. True and False match in any letter case, and an
  // empty text keeps the value before. Any other text, including True with a leading blank, gives
  // false.
  struct FlagCase { const char* text; bool before; bool after; } flags[] = {
      {"True", false, true},  {"False", true, false}, {"true", false, true}, {"FALSE", true, false},
      {"", true, true},       {"", false, false},     {"Da", true, false},   {"1", true, false},
      {" True", false, false}, {"-1", true, false},
  };
  for (const FlagCase& c : flags)
    EXPECT_EQ(s::FlagRule(QString::fromUtf8(c.text), c.before), c.after) << c.text << " " << c.before;
}

// Puts a non-default value in every shared setting, so that each test shows loading overwrote it.
void Reset() {
  s::Acte = s::Fisa = s::CuloareFocus = s::TelefonImpozite = QStringLiteral("old");
  for (qint16* v : {&s::Top, &s::Left, &s::TopV, &s::LeftV, &s::TopCVRad, &s::LeftCVRad, &s::TopPF,
                    &s::LeftPF, &s::TopPJF, &s::LeftPJF, &s::TopPJV, &s::LeftPJV, &s::TopFPF,
                    &s::LeftFPF, &s::TopFPV, &s::LeftFPV})
    *v = 99;
  s::ContractInGrid = s::UsesBD = false;
}

// An empty store gives empty texts, zero offsets and false flags.
TEST(Settings, FirstRunLoadsEmptyZeroAndFalse) {
  testsupport::SettingsFolder folder;
  Reset();
  s::LoadSettings();
  EXPECT_EQ(s::Acte, QString());
  EXPECT_EQ(s::Fisa, QString());
  EXPECT_EQ(s::CuloareFocus, QString());
  EXPECT_EQ(s::TelefonImpozite, QString());
  EXPECT_EQ(s::Top, 0);
  EXPECT_EQ(s::LeftFPV, 0);
  EXPECT_FALSE(s::ContractInGrid);
  EXPECT_FALSE(s::UsesBD);
}

TEST(Settings, EveryEntryLoadsIntoItsValue) {
  testsupport::SettingsFolder folder;
  Reset();
  const char* offsets[] = {"Top",   "Left",   "TopV",   "LeftV",   "TopCVRad", "LeftCVRad",
                           "TopPF", "LeftPF", "TopPJF", "LeftPJF", "TopPJV",   "LeftPJV",
                           "TopFPF", "LeftFPF", "TopFPV", "LeftFPV"};
  int n = 0;
  // The offsets are stored as -8 up to 7, so negative values and zero are loaded too.
  for (const char* key : offsets) platform::SaveSetting("Velorast", "Par", key, QString::number(n++ - 8));
  platform::SaveSetting("Velorast", "Par", "Acte", "Laser Birou");
  platform::SaveSetting("Velorast", "Par", "Fisa", "matricial");
  platform::SaveSetting("Velorast", "Par", "ContractInGrid", "True");
  platform::SaveSetting("Velorast", "Par", "UsesBD", "True");
  platform::SaveSetting("Velorast", "Par", "CuloareFocus", "255");
  platform::SaveSetting("Velorast", "Par", "TelefonImpozite", "0244 123 456 int. 12");
  s::LoadSettings();
  const qint16 values[] = {s::Top,   s::Left,   s::TopV,   s::LeftV,   s::TopCVRad, s::LeftCVRad,
                           s::TopPF, s::LeftPF, s::TopPJF, s::LeftPJF, s::TopPJV,   s::LeftPJV,
                           s::TopFPF, s::LeftFPF, s::TopFPV, s::LeftFPV};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(values[i], i - 8) << offsets[i];
  EXPECT_EQ(s::Acte, "Laser Birou");
  EXPECT_EQ(s::Fisa, "matricial");
  EXPECT_TRUE(s::ContractInGrid);
  EXPECT_TRUE(s::UsesBD);
  EXPECT_EQ(s::CuloareFocus, "255");
  EXPECT_EQ(s::TelefonImpozite, "0244 123 456 int. 12");

  // A text from outside the program that no value can hold.
  platform::SaveSetting("Velorast", "Par", "Top", "70000");
  platform::SaveSetting("Velorast", "Par", "UsesBD", "Da");
  s::LoadSettings();
  // 70000 does not fit 16 bits, so Top loads as 0. Da is not a flag text, so UsesBD loads as
  // false.
  EXPECT_EQ(s::Top, 0);
  EXPECT_FALSE(s::UsesBD);
}

}  // namespace
