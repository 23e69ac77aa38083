/*
 * Implements the waits of the tests. Event pairs a flag with a condition variable under one mutex,
 * so one thread can wait for another thread's Happen. Finished waits for a started QProcess and
 * turns a timeout, a failed start or a crash into a test failure. LettersTypedTogether keeps Qt's
 * keyboard input interval long while it lives, and restores the previous value afterwards.
 */
#include "support/Waiting.h"

#include <QApplication>
#include <QProcess>
#include <chrono>

namespace testsupport {

void Event::Happen() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    happened_ = true;
  }
  // The notification comes after the lock is released, so a woken waiter does not block on the
  // mutex at once.
  changed_.notify_all();
}

bool Event::Happened() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return happened_;
}

bool Event::Wait(const QString& what) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate makes the wait return at once when the event happened before it, and ignores
  // spurious wakeups.
  if (changed_.wait_for(lock, std::chrono::milliseconds(kEventDeadlineMs), [this] { return happened_; })) return true;
  ADD_FAILURE() << "waited " << kEventDeadlineMs / 1000 << " s in vain: " << what.toStdString();
  return false;
}

LettersTypedTogether::LettersTypedTogether() : previous_(QApplication::keyboardInputInterval()) {
  // 24*60*60*1000 ms is one day: 86,400,000 ms.
  QApplication::setKeyboardInputInterval(24 * 60 * 60 * 1000);
}

LettersTypedTogether::~LettersTypedTogether() { QApplication::setKeyboardInputInterval(previous_); }

bool Finished(QProcess& process) {
  const std::string name = process.program().toStdString();
  // A process that could not start is already NotRunning, so it skips this wait and is caught by
  // the error check below.
  if (process.state() != QProcess::NotRunning && !process.waitForFinished(kEventDeadlineMs) &&
      process.state() != QProcess::NotRunning) {
    ADD_FAILURE() << name << " still ran after " << kEventDeadlineMs / 1000 << " s, and was ended";
    process.kill();
    // The process is waited for again after the kill, so it has ended before the function returns.
    process.waitForFinished();
    return false;
  }
  if (process.error() == QProcess::FailedToStart) {
    ADD_FAILURE() << name << " did not start: " << process.errorString().toStdString();
    return false;
  }
  if (process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << name << " crashed: " << process.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace testsupport
