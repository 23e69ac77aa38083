#pragma once
// Another desk's wait for a lock, as an event a test can wait for: the engine sleeps
// before it tries a lock again, and every sleep passes through the file-system layer of
// the connection. From WatchLockWaits on, the connections opened get a layer of the
// tests' own, the engine's with its sleep told, so that a desk holding the file can let
// go exactly while the other waits for it, on any machine.

#include <memory>

#include "support/Waiting.h"

namespace testsupport {

// Makes the file-system layer of the tests the engine's default, for the connections
// opened from now on, to the end of the process (a connection may outlive any test).
void WatchLockWaits();

// The next wait for a lock on a connection opened since WatchLockWaits: it happens at
// the first sleep of the wait.
std::shared_ptr<Event> NextLockWait();

}  // namespace testsupport
