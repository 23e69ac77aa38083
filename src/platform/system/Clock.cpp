/*
 * Today() returns the date set by SetToday while that date is valid, else the system's current
 * date.
 */
#include "platform/system/Clock.h"

namespace platform {
namespace {
QDate g_fixed;
}

QDate Today() { return g_fixed.isValid() ? g_fixed : QDate::currentDate(); }

void SetToday(const QDate& date) { g_fixed = date; }

QString FormatDdMmYyyy(const QDate& date) {
  // Each part is zero-padded, so 5 March 987 gives "05-03-0987".
  return QStringLiteral("%1-%2-%3")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace platform
