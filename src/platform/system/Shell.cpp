/*
 * Starts a program detached; while a ShellScript is current, it records the path and returns its
 * answer instead.
 */
#include "platform/system/Shell.h"

#include <QProcess>

namespace platform {
bool Shell(const QString& program) {
  if (program.isEmpty()) return false;
  if (ShellScript* script = ShellScript::Current()) {
    script->started_.append(program);
    return script->starts;
  }
  return QProcess::startDetached(program, {});
}

}  // namespace platform
