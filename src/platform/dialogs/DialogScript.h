#pragma once
// What the folder choice and the common dialog share for tests: while a script of a
// dialog kind lives (ActiveScript), that dialog shows nothing and takes its outcome from
// the script. Without a script, a handler set by the test runner may stand in for every
// real dialog (it reports the dialog and the dialog then counts as cancelled).

#include <QString>
#include <functional>

#include "platform/system/ActiveScript.h"

namespace platform {

// Called, when set, instead of showing a real dialog that no script answers.
void SetUnscriptedDialogHandler(std::function<void(const QString& dialog)> handler);
// True when the handler stood in (the dialog is then cancelled).
bool UnscriptedDialog(const QString& dialog);

}  // namespace platform
