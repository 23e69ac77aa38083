#pragma once
// The desk the benchmarks open document forms on, as the clerk's program has it when a
// form opens: the documents' font of a new database, the MDI parent shown over a main
// window whose boxes hold the case given, and the system's fonts read and a text box
// made (the main window's boxes and texts have had them read and made), and the forms'
// fonts made ready, as the program makes them while it waits for the clerk after its
// start (document_forms/FormFontsReady.h), unless the desk is of the moment before. A
// form is opened as its launcher opens it and painted as the events its opening posted
// paint it.

#include <QFont>
#include <QWidget>

#include "core/CaseBoxes.h"
#include "document_forms/EveryForm.h"
#include "platform/dialogs/MessageBox.h"

namespace bench {

enum class FormFonts { kReady, kNotReady };

class FormDesk {
 public:
  explicit FormDesk(const core::CaseBoxes& boxes, FormFonts fonts = FormFonts::kReady);
  ~FormDesk();
  FormDesk(const FormDesk&) = delete;
  FormDesk& operator=(const FormDesk&) = delete;

  // Opens and paints the form; Close closes it and lets it go.
  document_forms::DocumentForm* OpenAndPaint(const testsupport::FormEntry& form);
  static void Close(document_forms::DocumentForm* form);

 private:
  QWidget mainWindow_;
  QFont savedDrav_;
  platform::MessageBoxScript messages_;  // a form that tells of a missing scan waits on no one
};

// The processor time this thread has taken, in ms.
double ThreadCpuMs();

}  // namespace bench
