#pragma once
// How a test waits for something that happens at once on any machine: for the event
// itself, never for a time. A deadline ends only a wait for what does not come at all,
// long enough that no machine is too slow for it, and fails the test with words that
// say what did not come.

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

class QProcess;

namespace testsupport {

// The deadline of every wait of the tests: two minutes, within ctest's five.
inline constexpr int kEventDeadlineMs = 120000;

// Something that happens once, on any thread, and that another thread waits for.
class Event {
 public:
  void Happen();
  bool Happened() const;
  // Waits until it has happened; false, and the test failed with `what`, when it has not
  // by the deadline.
  bool Wait(const QString& what);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool happened_ = false;
};

// Runs events until `done` holds, asking it again whenever `sender` emits `signal`; false,
// and the test failed with `what`, when it does not hold by the deadline.
template <class Sender, class Signal>
bool RunEventsUntil(const Sender* sender, Signal signal, const std::function<bool()>& done, const QString& what) {
  if (done()) return true;
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(sender, signal, &loop, [&] {
    if (done()) loop.quit();
  });
  if (done()) return true;  // it came while the wait was made ready
  deadline.start(kEventDeadlineMs);
  loop.exec();
  if (done()) return true;
  ADD_FAILURE() << "waited " << kEventDeadlineMs / 1000 << " s in vain: " << what.toStdString();
  return false;
}

// While it lives, letters typed one after another count as typed together (one prefix of
// a list's search) however long the machine takes between them: Qt's keyboard input
// interval is a day. A test ends the letters typed so far itself, with an empty search.
class LettersTypedTogether {
 public:
  LettersTypedTogether();
  ~LettersTypedTogether();
  LettersTypedTogether(const LettersTypedTogether&) = delete;
  LettersTypedTogether& operator=(const LettersTypedTogether&) = delete;

 private:
  int previous_;
};

// Waits for a program that the test started to end; false, and the test failed with its
// name and what became of it (it did not start, crashed, or still ran at the deadline,
// when it is ended), unless it ended by itself. Its exit code is then the program's own.
bool Finished(QProcess& process);

}  // namespace testsupport
