/*
 * Wraps SQLite's default file-system layer in a copy whose sleep first signals the event armed by
 * NextLockWait. A test can then see the moment a connection starts waiting for a lock.
 */
#include "support/LockWaits.h"

#include <sqlite3.h>

#include <mutex>

namespace testsupport {
namespace {

std::mutex g_mutex;
std::shared_ptr<Event> g_next;  // told at the next sleep
int (*g_sleep)(sqlite3_vfs*, int) = nullptr;

int TellingSleep(sqlite3_vfs* vfs, int microseconds) {
  std::shared_ptr<Event> next;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Swapping under the lock takes the event out, so each armed event fires at one sleep only.
    next.swap(g_next);
  }
  if (next) next->Happen();
  return g_sleep(vfs, microseconds);
}

}  // namespace

void WatchLockWaits() {
  // Static, so the layer is built once and outlives every connection using it.
  static sqlite3_vfs telling = [] {
    sqlite3_initialize();
    sqlite3_vfs* engines = sqlite3_vfs_find(nullptr);
    sqlite3_vfs copy = *engines;  // its own data (pAppData) kept: the layer is the engine's
    copy.zName = "velorast-tests";
    g_sleep = engines->xSleep;
    copy.xSleep = TellingSleep;
    return copy;
  }();
  sqlite3_vfs_register(&telling, 1);
}

std::shared_ptr<Event> NextLockWait() {
  auto next = std::make_shared<Event>();
  std::lock_guard<std::mutex> lock(g_mutex);
  g_next = next;
  return next;
}

}  // namespace testsupport
