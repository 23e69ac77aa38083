#pragma once
// The CUPS queues that scripts/test.sh starts for the tests: a sheet printer and a
// documents printer whose jobs are copied unchanged (as the PDF that Qt sends) into a
// capture folder, as QUEUE-job-ID.pdf with its options in QUEUE-job-ID.options, and a
// queue that refuses every job. Without them
// (plain ctest on a machine without the test server) the tests that need them skip.

#include <QString>
#include <QStringList>

namespace testsupport {

struct PrintQueues {
  QString fisa;        // VELORAST_TEST_PRINTER_FISA: the sheet printer
  QString acte;        // VELORAST_TEST_PRINTER_ACTE: the documents printer
  QString captureDir;  // VELORAST_PRINT_CAPTURE_DIR
  QString refusing;    // VELORAST_TEST_PRINTER_REFUSING: a queue that refuses every job
  bool Available() const { return !fisa.isEmpty() && !acte.isEmpty() && !captureDir.isEmpty(); }
};

PrintQueues TestPrintQueues();

// The job files in the capture folder now.
QStringList CapturedJobs(const PrintQueues& queues);

// Every job that the print system has taken for `queue` and that `before` (names in the
// capture folder) does not name, once the capture folder holds it: their paths. A print
// hands its job to the print system before it returns, so every job printed before the
// call is among them, and the wait is for those alone. When they are not all there by
// the deadline (testsupport::kEventDeadlineMs) the test fails, naming those missing.
QStringList WaitForTakenJobs(const PrintQueues& queues, const QString& queue, const QStringList& before);

// The job among those (tests running at the same time print too) whose text holds the
// word `marker`: its path, or an empty string, and the test failed.
QString WaitForNewJob(const PrintQueues& queues, const QString& queue, const QStringList& before,
                      const QString& marker);

// A word of the running test's own to print and find its job by, the same on every run:
// "MARK" and six digits of its name.
QString JobMarker();

// The options the print system gave the queue with the job at `jobPath` (a file that
// WaitForNewJob returned), as "name=value" words; empty when none were kept.
QStringList JobOptions(const QString& jobPath);

}  // namespace testsupport
