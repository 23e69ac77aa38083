/*
 * Finds the PDF jobs that the test print queues copied into the capture folder. The queue names
 * and the folder come from the environment. TakenJobs asks lpstat which jobs the print system
 * holds for a queue. WaitForTakenJobs watches the folder until the jobs not named in an earlier
 * listing have arrived, and WaitForNewJob picks among them the one whose text holds the test's
 * JobMarker. A caller lists CapturedJobs before printing and passes that list as `before`.
 * JobOptions reads the options file beside a captured job.
 */
#include "support/PrintCapture.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/Waiting.h"

namespace testsupport {

PrintQueues TestPrintQueues() {
  // An unset variable gives an empty name, which Available treats as no queues.
  return PrintQueues{qEnvironmentVariable("VELORAST_TEST_PRINTER_FISA"),
                     qEnvironmentVariable("VELORAST_TEST_PRINTER_ACTE"),
                     qEnvironmentVariable("VELORAST_PRINT_CAPTURE_DIR"),
                     qEnvironmentVariable("VELORAST_TEST_PRINTER_REFUSING")};
}

QStringList CapturedJobs(const PrintQueues& queues) {
  // File names only, sorted, in the form that WaitForTakenJobs compares against.
  return QDir(queues.captureDir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

namespace {

// The capture names ("QUEUE-job-ID.pdf") of the jobs that the print system holds for
// `queue`, whatever their state.
QStringList TakenJobs(const QString& queue) {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
  if (!Finished(lpstat)) return {};
  if (lpstat.exitCode() != 0) {
    ADD_FAILURE() << "lpstat: " << lpstat.readAllStandardError().toStdString();
    return {};
  }
  // Each lpstat line starts with "QUEUE-ID ". The greedy \S+ backs off only to the hyphen before
  // the trailing digits, so "fisa-test-42 ..." gives queue "fisa-test" and job 42.
  static const QRegularExpression job(QStringLiteral("^(\\S+)-(\\d+)\\s"), QRegularExpression::MultilineOption);
  QStringList names;
  for (auto it = job.globalMatch(QString::fromLocal8Bit(lpstat.readAllStandardOutput())); it.hasNext();) {
    const auto m = it.next();
    // The exact comparison drops jobs of other queues whose names only begin the same way.
    if (m.captured(1) == queue) names << QStringLiteral("%1-job-%2.pdf").arg(queue, m.captured(2));
  }
  return names;
}

}  // namespace

QStringList WaitForTakenJobs(const PrintQueues& queues, const QString& queue, const QStringList& before) {
  QStringList taken = TakenJobs(queue);
  // Jobs already captured before the print are not waited for again.
  taken.removeIf([&](const QString& name) { return before.contains(name); });
  const QDir folder(queues.captureDir);
  const auto missing = [&] {
    QStringList out;
    for (const QString& name : taken)
      if (!folder.exists(name)) out << name;
    return out;
  };
  // Watching the folder wakes the wait at each new file. RunEventsUntil checks before and after it
  // connects, so a file that came first is not missed.
  QFileSystemWatcher watcher({queues.captureDir});
  if (!RunEventsUntil(&watcher, &QFileSystemWatcher::directoryChanged, [&] { return missing().isEmpty(); },
                      QStringLiteral("the jobs that the print system took for %1 to reach the capture folder")
                          .arg(queue)))
    ADD_FAILURE() << "not captured: " << missing().join(QLatin1String(", ")).toStdString();
  QStringList paths;
  // After a failed wait, the jobs that did arrive are still returned.
  for (const QString& name : taken)
    if (folder.exists(name)) paths << folder.filePath(name);
  return paths;
}

QString WaitForNewJob(const PrintQueues& queues, const QString& queue, const QStringList& before,
                      const QString& marker) {
  const QStringList jobs = WaitForTakenJobs(queues, queue, before);
  for (const QString& path : jobs)
    for (const PdfPage& page : ReadPdfPages(path))
      if (page.Find(marker)) return path;
  ADD_FAILURE() << "none of the jobs taken for " << queue.toStdString() << " (" << jobs.size() << ") holds "
                << marker.toStdString();
  return {};
}

QString JobMarker() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test the name is empty, and a marker is still formed from its hash.
  const QString name = test ? QString::fromUtf8(test->test_suite_name()) + '.' + QString::fromUtf8(test->name())
                            : QString();
  // The remainder lies in 0..899999, so adding 100000 keeps six digits: a remainder of 0 gives
  // MARK100000, and 899999 gives MARK999999.
  return QStringLiteral("MARK%1").arg(qHash(name, 0) % 900000 + 100000);
}

QStringList JobOptions(const QString& jobPath) {
  QString path = jobPath;
  // Only a trailing ".pdf" is swapped, so "fisa-job-7.pdf" reads "fisa-job-7.options".
  path.replace(QRegularExpression(QStringLiteral("\\.pdf$")), QStringLiteral(".options"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Options are separated by spaces; runs of spaces leave no empty words.
  return QString::fromUtf8(file.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace testsupport
