// One document form opened first in a process of its own, for the form benchmark: on
// the desk the benchmark opens forms on (FormDesk.h), over a case whose boxes each hold
// a long value, the form named by the argument is opened and painted, and the processor
// time that took, in ms, is written on standard output.

#include <QApplication>
#include <cstdio>

#include "FormDesk.h"
#include "LongCase.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::vector<testsupport::FormEntry> forms = testsupport::AllForms();
  const testsupport::FormEntry* form = nullptr;
  for (const testsupport::FormEntry& entry : forms)
    if (argc == 2 && qstrcmp(argv[1], entry.name) == 0) form = &entry;
  if (!form) {
    std::fprintf(stderr, "usage: velorast_form_probe FORM (frmImpuneF, ...)\n");
    return 2;
  }
  const bench::LongCase boxes;
  bench::FormDesk desk(boxes);
  const double from = bench::ThreadCpuMs();
  desk.OpenAndPaint(*form);
  std::printf("%.3f\n", bench::ThreadCpuMs() - from);
  return 0;
}
