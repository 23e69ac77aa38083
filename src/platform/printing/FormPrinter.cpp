/*
 * Prints form pages on Qt's printing. The system printer keeps a paper and orientation for each
 * device name for the whole run, seeded on first use from that printer's default page size. Each
 * PrintPage points a fresh high-resolution QPrinter at the current printer, lays the page out
 * without margins, paints it and checks that the print system took the job. Any RuntimeError met
 * on the way is raised again as error 486 with its description.
 */
#include "platform/printing/FormPrinter.h"

#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printing/Printers.h"
#include "platform/system/RuntimeError.h"

namespace platform {
namespace {

const QString kSource = QStringLiteral("Velorast.Imprimanta");

[[noreturn]] void RaiseCannotPrint(const QString& description) {
  throw RuntimeError(kErrCannotPrintPage, description, kSource);
}

void SetUp(QPrinter& printer, int paperCode, int orientationCode) {
  printer.setFullPage(true);
  // Zero margins with a zero minimum, so that twip (0,0) falls on the paper's corner.
  const QPageLayout layout(PageSizeOf(paperCode), OrientationOf(orientationCode), QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
  // When the printer refuses the whole layout, size, orientation and margins are set one by one,
  // so each setting the printer accepts still applies.
  if (!printer.setPageLayout(layout)) {
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
}

// Paints the page on a printer that is set up; false when the painter could not start
// or finish.
bool Paint(QPrinter& printer, const PagePainter& paint) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Device units per twip: at 1200 dpi, 1200 / 1440 gives about 0.833.
  paint(painter, printer.resolution() / 1440.0);
  // A painter that ends cleanly still counts as a failure when the printer has gone into its error
  // state.
  return painter.end() && printer.printerState() != QPrinter::Error;
}

class SystemFormPrinter : public FormPrinter {
 public:
  int PaperSize() const override { return SettingsOf(Current()).paper; }
  void SetPaperSize(int paperCode) override { SettingsOf(Current()).paper = paperCode; }
  int Orientation() const override { return SettingsOf(Current()).orientation; }
  void SetOrientation(int orientationCode) override { SettingsOf(Current()).orientation = orientationCode; }

  void PrintPage(const PagePainter& paint) override {
    const QString name = Current();
    const Settings& settings = SettingsOf(name);
    QPrinter printer(QPrinter::HighResolution);
    // The printer lookup and checks raise error 482; the catch turns them into error 486 with the
    // same words.
    try {
      UseCurrentPrinter(printer);
      SetUp(printer, settings.paper, settings.orientation);
      if (!Paint(printer, paint)) RaisePrintFailed(name);
      CheckPrintAccepted(name);
    } catch (const RuntimeError& error) {
      RaiseCannotPrint(error.Description());
    }
  }

 private:
  struct Settings {
    int paper = kPaperA4;
    int orientation = kPortrait;
  };

  // Even reading or setting the paper raises 486 when there is no printer.
  static QString Current() {
    try {
      return CurrentPrinter().DeviceName();
    } catch (const RuntimeError& error) {
      RaiseCannotPrint(error.Description());
    }
  }

  // The cache is filled on lookup from const getters, hence mutable. A printer Qt does not know,
  // or one with an uncoded default paper, starts on A4, portrait.
  Settings& SettingsOf(const QString& name) const {
    auto it = settings_.find(name);
    if (it == settings_.end()) {
      Settings fresh;
      const QPrinterInfo info = QPrinterInfo::printerInfo(name);
      if (!info.isNull()) fresh.paper = PaperCodeOf(info.defaultPageSize());
      it = settings_.insert(name, fresh);
    }
    return it.value();
  }

  mutable QHash<QString, Settings> settings_;
};

FormPrinter* g_script = nullptr;

}  // namespace

FormPrinter& CurrentFormPrinter() {
  // A live FormPrinterScript's printer takes the place of the system one.
  static SystemFormPrinter system;
  return g_script ? *g_script : system;
}

void PrintPageToPdf(const QString& path, int paperCode, int orientationCode, const PagePainter& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  SetUp(printer, paperCode, orientationCode);
  if (!Paint(printer, paint))
    RaiseCannotPrint(FileNotWritten(path));
}

// Scripts nest: each restores the one before it, so they must end in reverse order.
FormPrinterScript::FormPrinterScript(FormPrinter& printer) : previous_(g_script) { g_script = &printer; }
FormPrinterScript::~FormPrinterScript() { g_script = previous_; }

}  // namespace platform
