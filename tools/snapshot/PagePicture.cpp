/*
 * Prints the main window's grid into a PDF file the way the print command does, then draws the
 * PDF's first page into a PNG file by running pdftoppm. Each made file's path goes to the standard
 * output. The PNG is tried only after the PDF has been written.
 */
#include "PagePicture.h"

#include <QProcess>
#include <cstdio>

#include "main_window/frmVelorast.h"
#include "platform/system/RuntimeError.h"
#include "report_grid/Printing.h"
#include "report_grid/ReportGridView.h"

namespace snapshot {
namespace {
// The resolution passed to pdftoppm with -r, in dots per inch.
constexpr int kPictureDpi = 150;
}  // namespace

bool SavePagePicture(const QDir& folder, const QString& name) {
  QProcess pdftoppm;
  // With -singlefile, pdftoppm renders only the first page and names the picture name.png, without
  // a page number.
  pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              QStringLiteral("-r"), QString::number(kPictureDpi),
                                              folder.filePath(name + QStringLiteral(".pdf")),
                                              folder.filePath(name)});
  // A program that cannot start, runs past 60 seconds, crashes or exits with a non-zero code all
  // count as failure.
  if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0) {
    std::fprintf(stderr, "pdftoppm could not make %s.png\n", qPrintable(folder.filePath(name)));
    return false;
  }
  std::printf("%s\n", qPrintable(folder.filePath(name + QStringLiteral(".png"))));
  return true;
}

bool PrintAsPrintDoes(frmVelorast& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".pdf"));
  try {
    // When the cells cannot be marked, nothing is printed and no picture is tried.
    if (!window.PreparePrint()) {
      std::fprintf(stderr, "%s: the printable cells could not be marked\n", qPrintable(path));
      return false;
    }
    report_grid::PrintGridToPdf(window.Grid->Model(), path);
  } catch (const platform::RuntimeError& e) {
    std::fprintf(stderr, "%s: %d %s\n", qPrintable(path), e.Number(), qPrintable(e.Description()));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  // The result reflects the picture; the PDF has already been written and reported.
  return SavePagePicture(folder, name);
}

}  // namespace snapshot
