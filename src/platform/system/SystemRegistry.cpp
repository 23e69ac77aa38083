/*
 * Finds the system settings file and scans it line by line for one value: each section header
 * decides whether the entries after it belong to the requested key path, and the first matching
 * name wins.
 */
#include "platform/system/SystemRegistry.h"

#include <QFile>
#include <QTextStream>

namespace platform {

QString SystemRegistryFile() {
  const QString overridden = qEnvironmentVariable("VELORAST_SYSTEM_INI");
  return overridden.isEmpty() ? QStringLiteral("/etc/xdg/Velorast/system.ini") : overridden;
}

std::optional<QString> ReadSystemValue(const QString& keyPath, const QString& valueName) {
  QFile file(SystemRegistryFile());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  bool inKey = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      // Every header resets the flag, so a key path written twice has both of its sections
      // searched.
      inKey = line.mid(1, line.size() - 2).trimmed().compare(keyPath, Qt::CaseInsensitive) == 0;
      continue;
    }
    // The first "=" splits name from value, so "a=b=c" gives the value "b=c".
    const qsizetype eq = line.indexOf('=');
    if (!inKey || eq < 0) continue;
    if (line.left(eq).trimmed().compare(valueName, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1).trimmed();
  }
  return std::nullopt;
}

}  // namespace platform
