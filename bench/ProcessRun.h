#pragma once
// A program of the benchmarks run in a process of its own, for what a fresh process
// costs: what it wrote on standard output, the processor time it took to its end, and
// the moment it was launched.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace bench {

struct ProcessRun {
  QByteArray output;       // its standard output
  double cpuMs = 0;        // user and system time, to its end
  qint64 launchedNs = 0;   // the monotonic clock at its launch
};

// Runs arguments[0] with the arguments after it, in the environment of this process with
// `environment`'s NAME=value entries in place of those of the same names. Nothing when it
// cannot be started or does not end with status 0.
std::optional<ProcessRun> RunProcess(const QStringList& arguments, const QList<QByteArray>& environment = {});

}  // namespace bench
