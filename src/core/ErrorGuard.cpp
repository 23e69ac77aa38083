/*
 * Turns an exception that escaped a handler into one critical message box, worded by the kind of
 * exception, and lets through only printer errors from a failed print.
 */
#include "core/ErrorGuard.h"

#include <new>

#include "platform/dialogs/MessageBox.h"
#include "platform/printing/Printers.h"
#include "platform/system/RuntimeError.h"

namespace core {

void ReportUncaught(const std::exception& error) {
  // A run-time error shows its number, then a space, then its description: number 5 with
  // description "X" reads "5 X".
  if (const auto* e = dynamic_cast<const platform::RuntimeError*>(&error)) {
    platform::MsgBox(QStringLiteral("%1 %2").arg(e->Number()).arg(e->Description()),
                     platform::vbCritical);
  } else if (dynamic_cast<const std::bad_alloc*>(&error)) {
    // Running out of memory gets a fixed message, without the library's own text.
    platform::MsgBox(QStringLiteral("Memoria calculatorului nu ajunge pentru aceasta operatie. Inchideti alte "
                                    "programe si incercati din nou."),
                     platform::vbCritical);
  } else {
    // The library's own words are English: they stand in brackets, for whoever is asked
    // for help.
    platform::MsgBox(QStringLiteral("Operatia nu a reusit din cauza unei erori neasteptate (%1). Datele scrise "
                                    "raman in fereastra; incercati din nou, iar daca eroarea se repeta, cereti "
                                    "ajutorul administratorului.")
                         .arg(QString::fromLocal8Bit(error.what())),
                     platform::vbCritical);
  }
}

void ReportFailedPrint(const std::exception& error) {
  const auto* e = dynamic_cast<const platform::RuntimeError*>(&error);
  // A printer error is passed to ReportUncaught, so it reads like any other run-time error; any
  // other exception returns here with no message.
  if (e && e->Number() == platform::kErrPrinter) ReportUncaught(error);
}

}  // namespace core
