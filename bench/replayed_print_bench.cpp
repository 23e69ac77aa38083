// Every grid document and every document form printed into a PDF file as the print path
// prints it, against a bare QPdfWriter drawing the very items the page drew (recorded
// once, as the tests record them): on a case whose boxes hold their fields' names and on
// the case of long values.

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <optional>

#include "FirstPrint.h"
#include "FormDesk.h"
#include "core/CaseBoxTable.h"
#include "core/CaseBoxes.h"
#include "document_forms/EveryForm.h"
#include "document_forms/RecordingPrinter.h"
#include "grid_documents/modCV.h"
#include "grid_documents/modCVCertifRadiere.h"
#include "grid_documents/modCertifRadiere.h"
#include "grid_documents/modEvidenta.h"
#include "report_grid/PageRenderer.h"
#include "report_grid/Printing.h"
#include "sheet_back/modFisaVerso.h"
#include "sheet_front/modFisaFata.h"
#include "snapshot/CaseFile.h"
#include "support/PageRecording.h"

namespace {

// Serves the three box getters from its own arrays, filled through Set. at() throws
// std::out_of_range for an index past 44 on txtCamp or past 39 on txtVerso.
class CaseBoxes : public core::CaseBoxes {
 public:
  QString txtCamp(int index) const override { return camp_.at(index); }
  QString txtVerso(int index) const override { return verso_.at(index); }
  QString txtSpecificatii() const override { return specificatii_; }
  // Finds the box for a field name and stores the text there. A name FindBox does not know is
  // skipped without error.
  void Set(const QString& field, const QString& text) {
    const std::optional<core::BoxRef> box = core::FindBox(field);
    if (!box) return;
    // Any box that is neither txtCamp nor txtVerso goes to the single specifications text.
    if (box->array == core::BoxArray::txtCamp) camp_[box->index] = text;
    else if (box->array == core::BoxArray::txtVerso) verso_[box->index] = text;
    else specificatii_ = text;
  }

 private:
  std::array<QString, 45> camp_;
  std::array<QString, 40> verso_;
  QString specificatii_;
};

// The long case as typed (`named` false), or its fields each holding its own name.
CaseBoxes Case(bool named) {
  CaseBoxes boxes;
  const snapshot::CaseFile file = snapshot::ReadCaseFile(QStringLiteral(VELORAST_SOURCE_DIR "/tests/support/long-values.case"));
  // Each box gets either its own field name or the value from the file. With `named` true, a field
  // named F holds the text "F".
  for (const auto& [field, value] : file.boxes) boxes.Set(field, named ? field : value);
  return boxes;
}

using Layout = void (*)(report_grid::ReportGrid&, const core::CaseBoxes&);
using Marking = bool (*)(report_grid::ReportGrid&, bool);
// Used by documents that have no print-marking step. It leaves the grid as laid out.
bool NoMarking(report_grid::ReportGrid&, bool) { return true; }

struct Document {
  Layout layout;
  Marking marking;
  bool complete;
};

// Lays out first and marks afterwards, so the marking works on a grid that already holds the case.
void Lay(report_grid::ReportGrid& grid, const Document& d, bool longValues) {
  // The flag is inverted here. Range 1 gives longValues true and Case(false), the long values as
  // typed. Range 0 gives the named case.
  d.layout(grid, Case(!longValues));
  d.marking(grid, d.complete);
}

// The grid is laid out once, before the loop, so each iteration times only PrintGridToPdf writing
// to the same path.
void BM_PrintToPdf(benchmark::State& state, Document d) {
  report_grid::ReportGrid grid;
  Lay(grid, d, state.range(0) != 0);
  // The directory and the PDF written into it are removed when `dir` goes out of scope.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  for (auto _ : state) {
    bench::FirstPrint(state);
    report_grid::PrintGridToPdf(grid, path);
  }
}

// Paints the grid once into a recording and then times only the replay of those items into a PDF.
void BM_BareWriterToPdf(benchmark::State& state, Document d) {
  report_grid::ReportGrid grid;
  Lay(grid, d, state.range(0) != 0);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The printer is set up as the print path sets it up, so the recording uses the same page layout
  // and resolution.
  report_grid::SetUpPrinter(printer, grid.Page());
  const testsupport::RecordedPage page = testsupport::RecordedPage::Record(
      printer.pageLayout(), printer.resolution(), [&](QPainter& painter) { report_grid::PaintPage(painter, grid); });
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  for (auto _ : state) page.ReplayToPdf(path);
  // The number of text items in the recorded page.
  state.counters["texts"] = page.TextItems();
}

// Registers four runs per document, each timed in milliseconds. They are the print path and the
// bare writer, each with longValues 0 and 1. Names come out as BM_PrintToPdf/name/longValues:0.
#define PAPER_BENCHMARKS(name, layout, marking, complete)                                           \
  BENCHMARK_CAPTURE(BM_PrintToPdf, name, Document{layout, marking, complete})                       \
      ->ArgName("longValues")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);                       \
  BENCHMARK_CAPTURE(BM_BareWriterToPdf, name, Document{layout, marking, complete})                  \
      ->ArgName("longValues")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)

// The complete variant passes true to the marking function. The variant on the next line passes
// false.
PAPER_BENCHMARKS(FisaFataComplet, sheet_front::LayoutFisaFataComplet, sheet_front::SetPrintFisaFata, true);
PAPER_BENCHMARKS(FisaFata, sheet_front::LayoutFisaFata, sheet_front::SetPrintFisaFata, false);
PAPER_BENCHMARKS(FisaVersoComplet, sheet_back::LayoutFisaVersoComplet, sheet_back::SetPrintFisaVerso, true);
PAPER_BENCHMARKS(FisaVerso, sheet_back::LayoutFisaVerso, sheet_back::SetPrintFisaVerso, false);
PAPER_BENCHMARKS(CV, grid_documents::LayoutCV, NoMarking, true);
PAPER_BENCHMARKS(CertifRadiere, grid_documents::LayoutCertifRadiere, NoMarking, true);
PAPER_BENCHMARKS(Evidenta, grid_documents::LayoutEvidenta, NoMarking, true);
PAPER_BENCHMARKS(CVCertifRadiere, grid_documents::LayoutCVCertifRadiere, NoMarking, true);

// The form opened as its launcher opens it over the case on the benchmarks' desk, shown
// in the MDI parent while it lives.
class OpenedForm {
 public:
  // Members are built in declaration order. boxes_ must exist before desk_ is given it, and desk_
  // before it opens the form.
  OpenedForm(const testsupport::FormEntry& entry, bool longValues)
      : boxes_(Case(!longValues)), desk_(boxes_), form_(desk_.OpenAndPaint(entry)) {}
  // The opened form is closed through the desk when this object is destroyed.
  ~OpenedForm() { bench::FormDesk::Close(form_); }
  document_forms::DocumentForm& Form() { return *form_; }

 private:
  CaseBoxes boxes_;
  bench::FormDesk desk_;
  document_forms::DocumentForm* form_;
};

void BM_PrintFormToPdf(benchmark::State& state, const testsupport::FormEntry& entry, bool longValues) {
  OpenedForm opened(entry, longValues);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  for (auto _ : state) {
    bench::FirstPrint(state);
    opened.Form().PrintToPdf(path);
  }
}

void BM_BareWriterFormToPdf(benchmark::State& state, const testsupport::FormEntry& entry, bool longValues) {
  OpenedForm opened(entry, longValues);
  testsupport::RecordingPrinter printer;
  {
    // The script binds the recording printer only inside this block. It ends before any replay is
    // timed.
    const platform::FormPrinterScript script(printer);
    opened.Form().cmdPrint_Click(0);
  }
  // With no recorded page the run is marked as an error and no counter is set.
  if (!printer.page) {
    state.SkipWithError("the form printed no page");
    return;
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  for (auto _ : state) printer.page->ReplayToPdf(path);
  state.counters["texts"] = printer.page->TextItems();
}

// The forms in the order of the list the tests check every form by, each program and
// bare writer side by side, the sample-style case first.
const bool kFormBenchmarks = [] {
  // Runs once when kFormBenchmarks is initialized. It registers two benchmarks for each form and
  // each case.
  for (const testsupport::FormEntry& entry : testsupport::AllForms()) {
    for (const bool longValues : {false, true}) {
      // A form named X with long values gets the suffix "X/longValues:1". This matches the names
      // the macro's ArgName gives the grid benchmarks.
      const std::string suffix = std::string(entry.name) + (longValues ? "/longValues:1" : "/longValues:0");
      benchmark::RegisterBenchmark(("BM_PrintFormToPdf/" + suffix).c_str(), BM_PrintFormToPdf, entry, longValues)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_BareWriterFormToPdf/" + suffix).c_str(), BM_BareWriterFormToPdf, entry,
                                   longValues)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
