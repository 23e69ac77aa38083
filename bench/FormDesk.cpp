/*
 * Sets up, for one benchmark, the program state a document form expects when it opens, and undoes
 * the shared font and case registration when destroyed. Forms are opened, painted and closed
 * synchronously through Qt's event queue.
 */
#include "FormDesk.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMdiSubWindow>
#include <ctime>

#include "core/CaseWindow.h"
#include "core/DatabaseSchema.h"
#include "core/FontSubstitutions.h"
#include "core/Fonts.h"
#include "core/MDIVelorast.h"
#include "document_forms/FormFontsReady.h"
#include "platform/system/Forms.h"
#include "platform/controls/TextBox.h"

namespace bench {

using document_forms::DocumentForm;

// The documents' font is a global that the constructor overwrites, so it is saved here and
// restored by the destructor.
FormDesk::FormDesk(const core::CaseBoxes& boxes, FormFonts fonts) : savedDrav_(core::fonts::FontDrav) {
  core::RegisterFontSubstitutions();
  // The result is discarded: the call is made only so that the system's font list has been read,
  // as in the running program.
  QFontDatabase::families();
  new platform::TextBox(&mainWindow_);  // the main window's boxes have been made
  for (const core::schema::FontRows& font : core::schema::DefaultFonts()) {
    // Only the FontDrav row is used; if no row matches, the global keeps its saved value.
    if (font.key != QLatin1String("FontDrav")) continue;
    QFont drav(font.name);
    drav.setPointSizeF(font.size.toDouble());
    core::fonts::FontDrav = drav;
  }
  core::RegisterCaseWindow(&mainWindow_, &boxes);
  core::MDIVelorast* mdi = platform::Forms::Get<core::MDIVelorast>();
  mdi->resize(1200, 800);
  mdi->show();
  QApplication::processEvents();
  if (fonts == FormFonts::kReady)
    for (const QFont& font : document_forms::FormFonts()) document_forms::MakeReady(font);
}

FormDesk::~FormDesk() {
  core::RegisterCaseWindow(nullptr, nullptr);
  core::fonts::FontDrav = savedDrav_;
}

DocumentForm* FormDesk::OpenAndPaint(const testsupport::FormEntry& form) {
  DocumentForm* opened = form.open();
  QCoreApplication::sendPostedEvents();  // the first paint among them
  // repaint paints at once, where update would only post a paint.
  opened->Frame()->repaint();
  return opened;
}

void FormDesk::Close(DocumentForm* form) {
  form->close();
  QApplication::processEvents();
  // Each pass delivers the deferred deletions posted so far, including those posted by deletions
  // in the pass before.
  for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // For example, 2 s and 500,000,000 ns give 2500 ms.
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace bench
