/*
 * Shows the clerk a warning box naming the settings file of `application` when settings could not
 * be written.
 */
#include "platform/dialogs/SettingsNotSaved.h"

#include <QDir>

#include "platform/dialogs/MessageBox.h"
#include "platform/system/SettingsStore.h"

namespace platform {

void ReportSettingsNotSaved(const QString& application) {
  // The file is named with the platform's native path separators.
  MsgBox(QStringLiteral("Setarile nu au putut fi salvate in fisierul \"%1\": fisierul sau dosarul lui nu poate "
                        "fi scris. Setarile alese raman valabile doar pana la inchiderea programului. Cereti "
                        "administratorului dreptul de scriere in fisier, apoi alegeti-le din nou.")
             .arg(QDir::toNativeSeparators(SettingsFilePath(application))),
         vbExclamation);
}

}  // namespace platform
