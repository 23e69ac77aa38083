/*
 * Launches a program with posix_spawn, pipes its standard output back and reads it to the end,
 * then reaps it with wait4 to get its user and system time. Failing to pipe or spawn, or a
 * non-zero exit, gives nullopt.
 */
#include "ProcessRun.h"

#include <QFile>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <vector>

extern char** environ;

namespace bench {

std::optional<ProcessRun> RunProcess(const QStringList& arguments, const QList<QByteArray>& environment) {
  // argv points into texts, so texts must outlive the spawn.
  std::vector<QByteArray> texts;
  for (const QString& a : arguments) texts.push_back(QFile::encodeName(a));
  std::vector<char*> argv;
  for (QByteArray& t : texts) argv.push_back(t.data());
  argv.push_back(nullptr);
  // Copied because data() on a non-const array gives the char* pointers envp needs.
  QList<QByteArray> given = environment;
  std::vector<char*> envp;
  for (QByteArray& entry : given) envp.push_back(entry.data());
  const auto givenHere = [&](const char* entry) {
    for (const QByteArray& g : given) {
      // name counts NAME and its '=', so PATH=/x replaces PATH=... but not PATHS=...; an entry
      // without '=' gives 0 and replaces nothing.
      const qsizetype name = g.indexOf('=') + 1;
      if (name > 0 && qstrncmp(entry, g.constData(), name) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!givenHere(*e)) envp.push_back(*e);
  envp.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The child closes its copy of the read end, so it holds no end of its own pipe open.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  timespec launched{};
  clock_gettime(CLOCK_MONOTONIC, &launched);
  pid_t child = 0;
  // posix_spawn takes argv[0] as a path and does not search PATH.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Without this close, read would never see end of file while the parent still held the write
  // end.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  ProcessRun run;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  // Whole nanoseconds of the monotonic clock.
  run.launchedNs = qint64(launched.tv_sec) * 1000000000LL + launched.tv_nsec;
  return run;
}

}  // namespace bench
