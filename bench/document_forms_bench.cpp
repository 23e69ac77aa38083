// The document forms as the clerk waits for them, each opened and painted on the desk of
// FormDesk.h over a case whose every box holds a long value, and measured three ways:
// opened again and again; opened after the fourteen others, in an order that turns from
// one opening to the next, so that whatever the others laid out before it counts; and
// opened first in a process of its own (form_probe), as the first form of the day: once
// the program has made the forms' fonts ready while it waited for the clerk, and before
// (a form opened the moment the program has started). The slowest opening of each is
// told as slowest_ms, in processor time.

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormDesk.h"
#include "LongCase.h"
#include "ProcessRun.h"

namespace {

using bench::FormDesk;
using testsupport::FormEntry;

// The opening measured, on its own for a profiler (valgrind --toggle-collect=*MeasuredOpening*).
[[gnu::noinline]] document_forms::DocumentForm* MeasuredOpening(FormDesk& desk, const FormEntry& form) {
  return desk.OpenAndPaint(form);
}

// Opens the form on the desk after `before` (opened and closed untimed), and closes it;
// the processor time of the opening, in ms.
double OpenAfter(benchmark::State& state, FormDesk& desk, const FormEntry& form,
                 const std::vector<const FormEntry*>& before) {
  state.PauseTiming();
  for (const FormEntry* other : before) FormDesk::Close(desk.OpenAndPaint(*other));
  state.ResumeTiming();
  const double from = bench::ThreadCpuMs();
  document_forms::DocumentForm* opened = MeasuredOpening(desk, form);
  const double took = bench::ThreadCpuMs() - from;
  state.PauseTiming();
  FormDesk::Close(opened);
  state.ResumeTiming();
  return took;
}

void BM_OpenAndPaintForm(benchmark::State& state, const FormEntry& form) {
  const bench::LongCase boxes;
  FormDesk desk(boxes);
  double slowest = 0;
  for (auto _ : state) slowest = std::max(slowest, OpenAfter(state, desk, form, {}));
  state.counters["slowest_ms"] = slowest;
}

// The k-th opening follows the fourteen others from the k-th on, every third one in turn
// (three is prime to fourteen): the forms just before it change from opening to opening.
void BM_OpenAndPaintFormAfterTheOthers(benchmark::State& state, const FormEntry& form) {
  const bench::LongCase boxes;
  FormDesk desk(boxes);
  static const std::vector<FormEntry> forms = testsupport::AllForms();
  std::vector<const FormEntry*> others;
  for (const FormEntry& other : forms)
    if (qstrcmp(other.name, form.name) != 0) others.push_back(&other);
  double slowest = 0;
  size_t opening = 0;
  for (auto _ : state) {
    std::vector<const FormEntry*> before;
    for (size_t k = 0; k < others.size(); ++k) before.push_back(others[(opening + 3 * k) % others.size()]);
    ++opening;
    slowest = std::max(slowest, OpenAfter(state, desk, form, before));
  }
  state.counters["slowest_ms"] = slowest;
}

void OpenFirstInItsOwnProcess(benchmark::State& state, const FormEntry& form, bench::FormFonts fonts) {
  const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/velorast_form_probe");
  QStringList command{probe, QString::fromLatin1(form.name)};
  if (fonts == bench::FormFonts::kNotReady) command << QStringLiteral("--fonts-not-ready");
  double slowest = 0;
  for (auto _ : state) {
    const auto run = bench::RunProcess(command);
    bool ok = run.has_value();
    const double ms = ok ? run->output.trimmed().toDouble(&ok) : 0;
    if (!ok) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(ms / 1e3);
    slowest = std::max(slowest, ms);
  }
  state.counters["slowest_ms"] = slowest;
}

void BM_OpenAndPaintFormFirstInItsOwnProcess(benchmark::State& state, const FormEntry& form) {
  OpenFirstInItsOwnProcess(state, form, bench::FormFonts::kReady);
}

void BM_OpenAndPaintFormFirstBeforeItsFontsAreReady(benchmark::State& state, const FormEntry& form) {
  OpenFirstInItsOwnProcess(state, form, bench::FormFonts::kNotReady);
}

// Every form each way; the openings after the others twice over the fourteen orders, each
// in a process of its own five times.
const bool kRegistered = [] {
  using Family = void (*)(benchmark::State&, const FormEntry&);
  struct Way {
    const char* name;
    Family run;
    int iterations;  // 0: as many as the library takes
    bool ownProcess;
  };
  constexpr Way kWays[] = {
      {"BM_OpenAndPaintForm/", BM_OpenAndPaintForm, 0, false},
      {"BM_OpenAndPaintFormAfterTheOthers/", BM_OpenAndPaintFormAfterTheOthers, 28, false},
      {"BM_OpenAndPaintFormFirstInItsOwnProcess/", BM_OpenAndPaintFormFirstInItsOwnProcess, 5, true},
      {"BM_OpenAndPaintFormFirstBeforeItsFontsAreReady/", BM_OpenAndPaintFormFirstBeforeItsFontsAreReady, 5, true},
  };
  const std::vector<FormEntry> forms = testsupport::AllForms();
  for (const Way& way : kWays)
    for (const FormEntry& form : forms) {
      auto* benchmark = benchmark::RegisterBenchmark((std::string(way.name) + form.name).c_str(), way.run, form);
      benchmark->Unit(benchmark::kMillisecond);
      if (way.iterations > 0) benchmark->Iterations(way.iterations);
      if (way.ownProcess) benchmark->UseManualTime();
    }
  return true;
}();

}  // namespace
