#include "platform/system/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, SetTodayAndFormat) {
  platform::SetToday(QDate(2026, 3, 7));
  EXPECT_EQ(platform::Today(), QDate(2026, 3, 7));
  EXPECT_EQ(platform::FormatDdMmYyyy(platform::Today()), "07-03-2026");
  // Back to the system clock: the date of the moment it is asked, whenever the test runs
  // (midnight may pass while it does).
  platform::SetToday(QDate());
  const QDate before = QDate::currentDate();
  const QDate today = platform::Today();
  const QDate after = QDate::currentDate();
  EXPECT_TRUE(today == before || today == after) << today.toString(Qt::ISODate).toStdString();
}
