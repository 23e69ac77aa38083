/*
 * Loads the bundled Romanian Qt translation once per application and switches Qt's standard
 * dialogs to Romanian.
 */
#include "core/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "platform/dialogs/QtDialogsInRomanian.h"

namespace core {

bool InstallQtTranslation(QCoreApplication& app) {
  static const QString kName = QStringLiteral("velorast_qt_translation");
  // The named child marks an earlier install that succeeded, so calling again adds no second
  // translator.
  if (app.findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly)) return true;
  auto* translator = new QTranslator(&app);
  translator->setObjectName(kName);
  // A failed load or install deletes the translator and leaves no named child, so a later call
  // tries again.
  if (!translator->load(QStringLiteral(":/translations/qt_ro.qm")) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  platform::UseRomanianInQtDialogs(app);
  return true;
}

}  // namespace core
