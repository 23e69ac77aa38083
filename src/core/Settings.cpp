/*
 * Reads the stored settings into the shared variables: text values as stored, window offsets
 * through the rounding rule, flags through the True-or-keep rule.
 */
#include "core/Settings.h"

#include <cmath>

#include "core/NumberReader.h"
#include "platform/system/SettingsStore.h"

namespace core::settings {
namespace {

void LoadOffset(const char* key, qint16& value) {
  value = NumberRule(platform::GetSetting(kApplication, kSection, QLatin1String(key))).Offset();
}

void LoadFlag(const char* key, bool& value) {
  // The variable's current value is passed in, so a missing or empty key keeps the default it
  // already holds.
  value = FlagRule(platform::GetSetting(kApplication, kSection, QLatin1String(key)), value);
}

}  // namespace

RoundedNumber NumberRule(const QString& text) {
  const double number = ReadLeadingNumber(WithoutBlanks(text)).value;

  RoundedNumber out;
  // nearbyint under the default rounding mode sends halves to the even neighbour: 2.5 gives 2, 3.5
  // gives 4, -2.5 gives -2; NaN and infinities pass through unrounded.
  out.value = std::isfinite(number) ? std::nearbyint(number) : number;  // halves to even
  // The check is made on the rounded value: 32767.4 gives 32767 and fits, 32767.6 gives 32768 and
  // does not; NaN and infinities never fit.
  out.fits16 = std::isfinite(out.value) && out.value >= -32768 && out.value <= 32767;
  return out;
}

bool FlagRule(const QString& text, bool current) {
  if (text.isEmpty()) return current;
  // Any other non-empty text is false, including "1" and "Yes".
  return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void LoadSettings() {
  Acte = platform::GetSetting(kApplication, kSection, QStringLiteral("Acte"));
  Fisa = platform::GetSetting(kApplication, kSection, QStringLiteral("Fisa"));
  LoadOffset("Top", Top);
  LoadOffset("Left", Left);
  LoadOffset("TopV", TopV);
  LoadOffset("LeftV", LeftV);
  LoadOffset("TopCVRad", TopCVRad);
  LoadOffset("LeftCVRad", LeftCVRad);
  LoadOffset("TopPF", TopPF);
  LoadOffset("LeftPF", LeftPF);
  LoadOffset("TopPJF", TopPJF);
  LoadOffset("LeftPJF", LeftPJF);
  LoadOffset("TopPJV", TopPJV);
  LoadOffset("LeftPJV", LeftPJV);
  LoadOffset("TopFPF", TopFPF);
  LoadOffset("LeftFPF", LeftFPF);
  LoadOffset("TopFPV", TopFPV);
  LoadOffset("LeftFPV", LeftFPV);
  LoadFlag("ContractInGrid", ContractInGrid);
  LoadFlag("UsesBD", UsesBD);
  CuloareFocus = platform::GetSetting(kApplication, kSection, QStringLiteral("CuloareFocus"));
  TelefonImpozite = platform::GetSetting(kApplication, kSection, QStringLiteral("TelefonImpozite"));
}

}  // namespace core::settings
