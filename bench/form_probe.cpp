// One document form opened first in a process of its own, for the form benchmark: on
// the desk the benchmark opens forms on (FormDesk.h), over a case whose boxes each hold
// a long value, the form named by the argument is opened and painted, and the processor
// time that took, in ms, is written on standard output. With --fonts-not-ready it is
// opened before the forms' fonts are made ready, as a form opened the moment the
// program has started.

#include <cstdio>
#include <cstring>

#include "FormDesk.h"
#include "LongCase.h"
#include "core/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  core::Application app(argc, argv);
  const std::vector<testsupport::FormEntry> forms = testsupport::AllForms();
  const testsupport::FormEntry* form = nullptr;
  bool notReady = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fonts-not-ready") == 0) notReady = true;
    for (const testsupport::FormEntry& entry : forms)
      if (qstrcmp(argv[i], entry.name) == 0) form = &entry;
  }
  if (!form) {
    std::fprintf(stderr, "usage: velorast_form_probe [--fonts-not-ready] FORM (frmImpuneF, ...)\n");
    return 2;
  }
  const bench::LongCase boxes;
  bench::FormDesk desk(boxes, notReady ? bench::FormFonts::kNotReady : bench::FormFonts::kReady);
  const double from = bench::ThreadCpuMs();
  desk.OpenAndPaint(*form);
  std::printf("%.3f\n", bench::ThreadCpuMs() - from);
  return 0;
}
