// Print and Preview: nothing before a document, the printer chosen by device name, the
// sheet's printable cells marked at print time, the page values of each kind of
// document, the error message of Print, and the printed front read back from PDF.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ListariFixture.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/printing/Printers.h"
#include "report_grid/Printing.h"
#include "sheet_front/modFisaFata.h"
#include "support/PdfLines.h"
#include "support/PdfText.h"
#include "support/PrintCapture.h"
#include "support/StoppedPrintService.h"

using report_grid::PreviewScript;
using testsupport::PdfPage;

namespace {

// Checks the print path of the listings pane: Print and Preview with no document, the printer made
// current from the Fisa or Acte setting, the printable flags the grid gets from the Complete box
// at print time, the page settings of each document, the messages Print shows on failure, and
// where printed words land in the PDF output. The scripted preview, printer and message boxes
// record what would be shown. Only the last test sends jobs to print queues, and only when they
// exist. kToleranceMm is how far, in millimetres, a printed word may stray from its expected
// place.
constexpr double kToleranceMm = 0.3;

// Row and column 0 are skipped. Every other cell must be printable exactly when it is one of the
// front's data cells, and no cell may have printable lines.
bool OnlyDataCellsPrint(const report_grid::ReportGrid& g) {
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c) {
      bool data = false;
      for (const sheet_front::DataCell& d : sheet_front::kFisaFataDataCells) data |= d.row == r && d.col == c;
      if (g.State(r, c).printable != data || g.State(r, c).linesPrintable) return false;
    }
  return true;
}

// True only when every cell from row and column 1 on prints both its text and its lines.
bool AllPrint(const report_grid::ReportGrid& g) {
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c)
      if (!g.State(r, c).printable || !g.State(r, c).linesPrintable) return false;
  return true;
}

}  // namespace

// The Acte setting names a printer other than the current one, yet with no document laid neither
// button changes the printer or the page, and neither shows a preview or a message.
TEST_F(ListariPane, PrintAndPreviewDoNothingBeforeADocument) {
  platform::PrintersScript printers({"Velorast_Acte", "Velorast_Fisa"}, "Velorast_Acte");
  core::settings::Acte = "Velorast_Fisa";
  PreviewScript preview;
  platform::MessageBoxScript messages;
  const report_grid::PageSettings page = Grid().Page();
  w->cmdPrint->click();
  w->cmdPrintPreview->click();
  EXPECT_TRUE(preview.Shown().isEmpty());
  EXPECT_TRUE(messages.Shown().isEmpty());
  EXPECT_EQ(platform::CurrentPrinter().DeviceName(), "Velorast_Acte");  // not even the printer changes
  EXPECT_EQ(Grid().Page().paperSize, page.paperSize);
  EXPECT_EQ(Grid().Page().leftMargin, page.leftMargin);
}

// The offsets are tenths of a centimetre. For a data-only front, Left -5 gives a left margin of
// -0.5 and Top 15 a top margin of 1.5. For a data-only back, LeftV 12 gives 1.2 and TopV 7 gives
// 0.7. A complete side keeps fixed margins whatever the offsets. A greyed box counts as data-only,
// and only the data-only front hides row 36.
TEST_F(ListariPane, PageValuesOfEachKindOfDocument) {
  core::settings::Top = 15;
  core::settings::Left = -5;
  core::settings::TopV = 7;
  core::settings::LeftV = 12;
  struct Row {
    const char* name;
    Qt::CheckState printState;
    void (frmVelorast::*document)();
    int paper;
    float left, right, top, bottom;
    int pageOption;
    bool lastRowHidden;
  };
  const Row rows[] = {
      {"front, complete", Qt::Checked, &frmVelorast::cmdFisaFata_Click, 11, 0.6f, 0.1f,
       0.5f, 0.1f, 12, false},
      {"back, complete", Qt::Checked, &frmVelorast::cmdFisaVerso_Click, 11, 0.6f,
       0.1f, 0.5f, 0.1f, 12, false},
      {"front, data-only", Qt::Unchecked, &frmVelorast::cmdFisaFata_Click, 11, -0.5f,
       0.1f, 1.5f, 0.1f, 12, true},
      {"back, data-only", Qt::PartiallyChecked, &frmVelorast::cmdFisaVerso_Click, 11,
       1.2f, 0.1f, 0.7f, 0.1f, 12, false},
      {"another document: the page option stays", Qt::Unchecked,
       &frmVelorast::cmdCV_Click, 9, 1.0f, 0.5f, 1.5f, 0.1f, 12, false},
  };
  PreviewScript preview;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Laying a complete front first gives each row the same starting grid, whatever the previous
    // row left behind.
    SetComplete(Qt::Checked);
    w->cmdFisaFata->click();  // the grid holds a complete front, whatever the document says
    SetComplete(r.printState);
    (w->*r.document)();
    w->cmdPrintPreview->click();
    const report_grid::PageSettings& page = Grid().Page();
    EXPECT_EQ(page.paperSize, r.paper);
    EXPECT_EQ(page.orientation, 1);
    EXPECT_EQ(page.leftMargin, r.left);
    EXPECT_EQ(page.rightMargin, r.right);
    EXPECT_EQ(page.topMargin, r.top);
    EXPECT_EQ(page.bottomMargin, r.bottom);
    EXPECT_EQ(page.pageOption, r.pageOption);
    // Row 36 is checked only on a grid that has it.
    if (Grid().Rows() > 36) {
      EXPECT_EQ(Grid().RowHeight(36) == 0, r.lastRowHidden);
    }
  }
  // One preview per row, each at zoom 100. The third, the data-only front, kept the 1.5 top margin
  // it was shown with.
  ASSERT_EQ(preview.Shown().size(), 5);
  for (const auto& shown : preview.Shown()) EXPECT_EQ(shown.zoom, 100);
  EXPECT_EQ(preview.Shown()[2].page.topMargin, 1.5f);

  // Offsets 0 give margins 0; the quotient is taken in double and kept as a single.
  core::settings::Top = 0;
  // Top 0 gives 0.0. Left 3 gives 3 / 10 = 0.3 in double, then stored as a float, so the check
  // must compare against the float form of 0.3.
  core::settings::Left = 3;
  SetComplete(Qt::Unchecked);
  w->cmdFisaFata->click();
  w->SetupPaginaGrid();
  EXPECT_EQ(Grid().Page().topMargin, 0.0f);
  EXPECT_EQ(Grid().Page().leftMargin, static_cast<float>(0.3));
}

// What prints follows the box when Print or Preview is pressed, not when the side was laid. The
// hidden row 36 and the layout follow the last laying.
TEST_F(ListariPane, PrintableMarkingFollowsTheBoxAtPrintTime) {
  PreviewScript preview;
  SetComplete(Qt::Checked);
  w->cmdFisaFata->click();
  SetComplete(Qt::Unchecked);  // a complete front printed data-only
  w->cmdPrintPreview->click();
  EXPECT_TRUE(OnlyDataCellsPrint(Grid()));
  EXPECT_EQ(Grid().RowHeight(36), 0);
  EXPECT_EQ(Grid().Cell(35, 1).Text(), "ATENTIE!");  // the layout stays as laid

  // Ticking the box again makes every cell printable, but row 36 stays hidden until the front is
  // laid anew, which gives it height 12.
  SetComplete(Qt::Checked);  // ticked again without laying anew: all prints, row 36 stays hidden
  w->cmdPrintPreview->click();
  EXPECT_TRUE(AllPrint(Grid()));
  EXPECT_EQ(Grid().RowHeight(36), 0);
  w->cmdFisaFata->click();  // laying it again shows the row
  EXPECT_EQ(Grid().RowHeight(36), 12);

  // A letter laid after a front printed data-only prints whole: it marks nothing, and
  // its layout leaves every cell printable.
  SetComplete(Qt::Unchecked);
  w->cmdPrintPreview->click();
  EXPECT_TRUE(OnlyDataCellsPrint(Grid()));
  // The letter lays a grid of its own, 32 rows, all printable, with paper 9, so the data-only
  // marking left from the front does not reach it.
  w->cmdCV->click();
  w->cmdPrintPreview->click();
  EXPECT_EQ(Grid().Rows(), 32);
  EXPECT_TRUE(AllPrint(Grid()));
  EXPECT_EQ(Grid().Page().paperSize, 9);
}

// Onto the pre-printed sheet only texts print: either side laid complete and printed with
// the box unticked or greyed puts out its data and not one line; printed with the box
// ticked, the same layout puts out its frames and lines.
TEST_F(ListariPane, ASheetLaidCompleteAndPrintedDataOnlyPutsOutNoLine) {
  FillVehicle();
  w->txtVerso[1]->setText(QStringLiteral("DETINATORB"));
  struct Case {
    const char* name;
    void (frmVelorast::*side)();
    Qt::CheckState printed;
    const char* word;  // a value the side prints
    bool lines;
  } cases[] = {
      {"front, unticked", &frmVelorast::cmdFisaFata_Click, Qt::Unchecked, "C5", false},
      {"front, greyed", &frmVelorast::cmdFisaFata_Click, Qt::PartiallyChecked, "Spec", false},
      {"front, ticked", &frmVelorast::cmdFisaFata_Click, Qt::Checked, "C5", true},
      {"back, unticked", &frmVelorast::cmdFisaVerso_Click, Qt::Unchecked, "DETINATORB", false},
      {"back, greyed", &frmVelorast::cmdFisaVerso_Click, Qt::PartiallyChecked, "DETINATORB", false},
      {"back, ticked", &frmVelorast::cmdFisaVerso_Click, Qt::Checked, "DETINATORB", true},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetComplete(Qt::Checked);
    (w->*c.side)();
    SetComplete(c.printed);
    // Each case prints to its own PDF in the temporary directory, named after the case.
    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(c.name));
    const PdfPage page = PrintedPage(pdf);
    EXPECT_TRUE(page.Find(c.word)) << c.word;
    const QList<QList<testsupport::PdfStroke>> strokes = testsupport::ReadPdfStrokes(pdf);
    // Each side fits on one page. With lines, that page must hold more than 50 strokes; without
    // them, none.
    ASSERT_EQ(strokes.size(), 1);
    if (c.lines) EXPECT_GT(strokes[0].size(), 50);
    else EXPECT_TRUE(strokes[0].isEmpty()) << strokes[0].size() << " strokes";
  }
}

// A printer becomes current only when its device name matches the setting letter for letter.
// Otherwise the printer made current by the previous step stays, so the steps depend on their
// order. The back of the sheet uses Fisa, while the letter and Evidenta use Acte.
TEST_F(ListariPane, PrinterIsChosenByItsExactDeviceName) {
  platform::PrintersScript printers({"Velorast_Acte", "Velorast_Fisa", "Alta"}, "Velorast_Acte");
  PreviewScript preview;
  struct Step {
    const char* name;
    QString fisa, acte;
    void (frmVelorast::*document)();
    QString current;
  };
  const Step steps[] = {
      {"no setting: the default", "", "", &frmVelorast::cmdFisaFata_Click, "Velorast_Acte"},
      {"sheet printer", "Velorast_Fisa", "Alta", &frmVelorast::cmdFisaFata_Click, "Velorast_Fisa"},
      {"documents printer", "Velorast_Fisa", "Alta", &frmVelorast::cmdCV_Click, "Alta"},
      {"letter case differs: the last one stays", "velorast_fisa", "Alta", &frmVelorast::cmdFisaFata_Click, "Alta"},
      {"back of the sheet", "Velorast_Fisa", "Alta", &frmVelorast::cmdFisaVerso_Click, "Velorast_Fisa"},
      {"a name no printer has", "Velorast_Fisa", "Nimeni", &frmVelorast::cmdEvidenta_Click, "Velorast_Fisa"},
      {"both the same", "Alta", "Alta", &frmVelorast::cmdFisaFata_Click, "Alta"},
  };
  for (const Step& s : steps) {
    core::settings::Fisa = s.fisa;
    core::settings::Acte = s.acte;
    (w->*s.document)();
    w->cmdPrintPreview->click();
    EXPECT_EQ(platform::CurrentPrinter().DeviceName(), s.current) << s.name;
  }
}

// Three failures, each in its own scope so its scripts end with it: no printer at all, a print
// service that does not answer (run only where it can be stopped), and a margin the page cannot
// take.
TEST_F(ListariPane, PrintShowsNumberDescriptionAndSourceOfAnError) {
  w->cmdFisaFata->click();
  {
    platform::PrintersScript none;  // no printer at all
    platform::MessageBoxScript messages;
    w->cmdPrint->click();
    ASSERT_EQ(messages.Shown().size(), 1);
    const platform::ShownMessage& m = messages.Shown()[0];
    EXPECT_TRUE(m.prompt.startsWith("482 ")) << m.prompt.toStdString();
    EXPECT_EQ(m.style, platform::vbOKOnly);
    EXPECT_EQ(m.title, platform::kAppTitle);
  }
  if (testsupport::StoppedPrintService::Available()) {
    testsupport::StoppedPrintService stopped;  // the service itself does not answer
    platform::MessageBoxScript messages;
    w->cmdPrint->click();
    ASSERT_EQ(messages.Shown().size(), 1);
    EXPECT_TRUE(messages.Shown()[0].prompt.startsWith("482 Serviciul de tiparire al calculatorului nu raspunde"))
        << messages.Shown()[0].prompt.toStdString();
  }
  {
    // An offset the page cannot take: the grid's error, with its source; the printer
    // already made current stays so.
    platform::PrintersScript printers({"Velorast_Acte", "Velorast_Fisa"}, "Velorast_Acte");
    core::settings::Fisa = "Velorast_Fisa";
    // Top 30000 tenths gives a margin of 3000 cm, the figure the message quotes.
    core::settings::Top = 30000;
    SetComplete(Qt::Unchecked);
    platform::MessageBoxScript messages;
    w->cmdPrint->click();
    ASSERT_EQ(messages.Shown().size(), 1);
    EXPECT_TRUE(messages.Shown()[0].prompt.startsWith("5 Argument nepermis: marginea de 3000 cm"))
        << messages.Shown()[0].prompt.toStdString();
    EXPECT_TRUE(messages.Shown()[0].prompt.endsWith(" Velorast.Grila"));
    EXPECT_EQ(platform::CurrentPrinter().DeviceName(), "Velorast_Fisa");
    // The printer and the paper size set before the margin failed are kept.
    EXPECT_EQ(Grid().Page().paperSize, 11);  // what was written before the error stays

    // Preview reports its error too, and the window goes on.
    PreviewScript preview;
    // Preview of the same layout fails the same way: a second message and no preview.
    w->cmdPrintPreview->click();
    EXPECT_EQ(messages.Shown().size(), 2);
    EXPECT_TRUE(preview.Shown().isEmpty());
  }
}

TEST_F(ListariPane, DataOnlyFrontLandsWhereTheOffsetsPutIt) {
  FillVehicle();
  SetComplete(Qt::Unchecked);
  QTemporaryDir dir;
  // Sets both offsets, lays the front again with them and prints it to a PDF named after them.
  auto printWith = [&](qint16 top, qint16 left) {
    core::settings::Top = top;
    core::settings::Left = left;
    w->cmdFisaFata->click();
    return PrintedPage(dir.filePath(QStringLiteral("front-%1-%2.pdf").arg(top).arg(left)));
  };
  const PdfPage origin = printWith(0, 0);
  EXPECT_NEAR(origin.sizeMm.width(), 148, 0.5);  // A5
  EXPECT_NEAR(origin.sizeMm.height(), 210, 0.5);
  EXPECT_FALSE(origin.Find("Categoria"));  // labels do not print on pre-printed paper
  EXPECT_FALSE(origin.Find("FISA"));

  // Spec and C0 to C44 are the data words the front prints. Each must move by exactly the offsets
  // in millimetres: Top 10 gives a top margin of 1.0 cm, so the word lies 10 mm lower.
  QStringList texts{"Spec"};
  for (int i = 0; i < 45; ++i) texts << QStringLiteral("C%1").arg(i);
  struct Offset {
    qint16 top, left;
  };
  for (const Offset& o : {Offset{10, 10}, Offset{-10, -4}, Offset{10, 5}, Offset{-5, 0}}) {
    SCOPED_TRACE(testing::Message() << "Top " << o.top << ", Left " << o.left);
    const PdfPage moved = printWith(o.top, o.left);
    for (const QString& text : texts) {
      const testsupport::PdfWord *a = origin.Find(text), *b = moved.Find(text);
      ASSERT_TRUE(a && b) << text.toStdString();
      EXPECT_NEAR(b->xMin - a->xMin, o.left, kToleranceMm) << text.toStdString();
      EXPECT_NEAR(b->yMin - a->yMin, o.top, kToleranceMm) << text.toStdString();
    }
  }
}

// Uses real test print queues when present. The current printer is reset before and after, so no
// choice leaks into other tests.
TEST_F(ListariPane, PrintsOnTheQueueNamedByTheSettings) {
  const testsupport::PrintQueues queues = testsupport::TestPrintQueues();
  if (!queues.Available()) GTEST_SKIP() << "no test print queues (scripts/test.sh starts them)";
  platform::ResetCurrentPrinter();
  core::settings::Fisa = queues.fisa;
  core::settings::Acte = queues.acte;
  core::settings::Top = 10;
  core::settings::Left = 5;
  FillVehicle();
  w->txtCamp[5]->setText("SERIESASIU1");
  SetComplete(Qt::Unchecked);
  w->cmdFisaFata->click();

  // The data-only front on the sheet printer, where the offsets put it.
  QTemporaryDir dir;
  // The expected page is the same grid printed straight to a PDF after PreparePrint, so the job on
  // the queue is compared with what the grid itself puts out.
  w->PreparePrint();
  report_grid::PrintGridToPdf(Grid(), dir.filePath("expected.pdf"));
  const PdfPage expected = testsupport::ReadPdfPages(dir.filePath("expected.pdf")).value(0);
  // The jobs already on the queues are listed first, so WaitForNewJob waits for a new job that
  // holds the marker text.
  QStringList before = testsupport::CapturedJobs(queues);
  platform::MessageBoxScript noMessage;
  w->cmdPrint->click();
  EXPECT_TRUE(noMessage.Shown().isEmpty());
  QString job = testsupport::WaitForNewJob(queues, queues.fisa, before, "SERIESASIU1");
  ASSERT_FALSE(job.isEmpty()) << "no job on " << queues.fisa.toStdString();
  const PdfPage printed = testsupport::ReadPdfPages(job).value(0);
  EXPECT_NEAR(printed.sizeMm.width(), 148, 0.5);
  const testsupport::PdfWord *want = expected.Find("SERIESASIU1"), *got = printed.Find("SERIESASIU1");
  ASSERT_TRUE(want && got);
  EXPECT_NEAR(got->xMin, want->xMin, kToleranceMm);
  EXPECT_NEAR(got->yMin, want->yMin, kToleranceMm);
  EXPECT_FALSE(printed.Find("Categoria"));

  // Another document goes to the documents printer, on A4.
  w->txtCamp[5]->setText("SERIEACTE2");
  // The front is laid again with the new marker before the letter, so the letter is the current
  // document and goes to the Acte queue on a page 210 mm wide.
  w->cmdFisaFata->click();
  w->cmdCV->click();
  before = testsupport::CapturedJobs(queues);
  w->cmdPrint->click();
  job = testsupport::WaitForNewJob(queues, queues.acte, before, "SERIEACTE2");
  ASSERT_FALSE(job.isEmpty()) << "no job on " << queues.acte.toStdString();
  EXPECT_NEAR(testsupport::ReadPdfPages(job).value(0).sizeMm.width(), 210, 0.5);
  platform::ResetCurrentPrinter();
}
