#include "report_grid/Printing.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>
#include <QLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <optional>

#include "platform/printing/PaperCodes.h"
#include "platform/printing/Printers.h"
#include "platform/system/RuntimeError.h"
#include "report_grid/PageRenderer.h"

namespace report_grid {
namespace {

PreviewScript* g_previewScript = nullptr;

QPageLayout::Orientation OrientationOf(int code) {
  return code == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void PaintOn(QPrinter& printer, const ReportGrid& grid) {
  QPainter painter;
  if (!painter.begin(&printer)) platform::RaisePrintFailed(printer);
  PaintPage(painter, grid);
  if (!painter.end() || printer.printerState() == QPrinter::Error) platform::RaisePrintFailed(printer);
}

// The preview's size: large enough to show the page's whole width at 100 percent, with
// the window's frame, tool bar and scroll bar around it, and its whole tool bar; as tall
// as the page allows; within the screen. The tool bar's buttons show their names under
// their pictures where the screen has room for the whole bar so, else their pictures
// alone (the names as tips): either way every button is in view, printing included.
void SizePreviewWindow(QPrintPreviewDialog& dialog, const QPrinter& printer) {
  QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (const QScreen* screen = dialog.screen()) {
    const QRect available = screen->availableGeometry();
    room = QSize(available.width(), available.height() * 9 / 10);
  }
  dialog.ensurePolished();
  int toolbar = 0;
  for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
    for (Qt::ToolButtonStyle style : {Qt::ToolButtonTextUnderIcon, Qt::ToolButtonIconOnly}) {
      bar->setToolButtonStyle(style);
      bar->layout()->invalidate();  // its buttons, not shown yet, do not tell it
      if (bar->sizeHint().width() <= room.width()) break;
    }
    toolbar = std::max(toolbar, bar->sizeHint().width());
  }
  const QSizeF paperMm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
  const double dpiX = dialog.logicalDpiX(), dpiY = dialog.logicalDpiY();
  const QSize page(qCeil(paperMm.width() / 25.4 * dpiX), qCeil(paperMm.height() / 25.4 * dpiY));
  constexpr int kAroundWidth = 100, kAroundHeight = 140;  // frame, scroll bar, tool bar, page margins
  const QSize size(std::max(page.width() + kAroundWidth, toolbar), page.height() + kAroundHeight);
  dialog.resize(size.boundedTo(room));
}

}  // namespace

QPageSize PageSizeOf(int paperCode) { return platform::PageSizeOf(paperCode); }

void SetUpPrinter(QPrinter& printer, const PageSettings& page) {
  printer.setFullPage(true);
  const QPageLayout layout(PageSizeOf(page.paperSize), OrientationOf(page.orientation),
                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
  if (!printer.setPageLayout(layout)) {
    // A printer that refuses the layout whole still takes its parts one by one.
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
}

void PrintPageOn(QPrinter& printer, const ReportGrid& grid) { PaintOn(printer, grid); }

void PrintGrid(const ReportGrid& grid) {
  QPrinter printer(QPrinter::HighResolution);
  platform::UseCurrentPrinter(printer);
  printer.setDocName(QStringLiteral("Velorast"));
  SetUpPrinter(printer, grid.Page());
  PaintOn(printer, grid);
  platform::CheckPrintAccepted(printer.printerName());
}

void PrintGridToPdf(const ReportGrid& grid, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(QStringLiteral("Velorast"));
  SetUpPrinter(printer, grid.Page());
  PaintOn(printer, grid);
}

QImage RenderPageImage(const ReportGrid& grid, int dpi) {
  const QPageLayout layout(PageSizeOf(grid.Page().paperSize), OrientationOf(grid.Page().orientation),
                           QMarginsF());
  const QRect px = layout.fullRectPixels(dpi);
  QImage image(px.size(), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, grid);
  return image;
}

void PrintPreview(const ReportGrid& grid, int zoom, QWidget* parent) {
  if (zoom < 1 || zoom > 1000)
    throw platform::RuntimeError(platform::kErrInvalidArgument,
                                 QStringLiteral("Argument nepermis: marirea %1 nu este intre 1 si 1000").arg(zoom),
                                 kReportGridErrorSource);
  if (g_previewScript) {
    g_previewScript->shown_.append(ShownPreview{zoom, grid.Page(), RenderPageImage(grid, kPreviewScriptDpi)});
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  if (platform::Printers().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  else platform::UseCurrentPrinter(printer);
  SetUpPrinter(printer, grid.Page());
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Previzualizare"));
  // An error must not cross the dialog's event loop: keep it and raise it once closed.
  std::optional<platform::RuntimeError> failure;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
    try {
      PaintOn(*p, grid);
    } catch (const platform::RuntimeError& e) {
      failure = e;
      QTimer::singleShot(0, &dialog, &QDialog::reject);
    }
  });
  // The dialog fits the page to its window when it first shows; the zoom asked for is
  // applied right after, through the dialog's own zoom box, so that the box shows it and
  // the fitting buttons let go.
  QTimer::singleShot(0, &dialog, [&dialog, zoom] {
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    auto* box = dialog.findChild<QComboBox*>();
    if (box && box->lineEdit()) {
      box->lineEdit()->setText(QStringLiteral("%1%").arg(zoom));
      emit box->lineEdit()->editingFinished();
    } else if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
      view->setZoomFactor(zoom / 100.0);
    }
    // The page is read from its top: the first rubrics in view, not its middle.
    if (auto* pages = dialog.findChild<QGraphicsView*>()) {
      for (QScrollBar* bar : {pages->verticalScrollBar(), pages->horizontalScrollBar()})
        bar->setValue(bar->minimum());
    }
  });
  SizePreviewWindow(dialog, printer);
  dialog.exec();
  if (failure) throw *failure;
}

PreviewScript::PreviewScript() : previous_(g_previewScript) { g_previewScript = this; }
PreviewScript::~PreviewScript() { g_previewScript = previous_; }

}  // namespace report_grid
