#pragma once
// The message that tells the clerk the settings store could not keep a setting.

#include <QString>

namespace platform {

// Tells the clerk that the settings could not be written to the application's file, and
// what to do.
void ReportSettingsNotSaved(const QString& application);

}  // namespace platform
