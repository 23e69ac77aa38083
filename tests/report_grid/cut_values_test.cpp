// A value too long for its grid cell or form box even at the smallest size and half its
// width, as the paper prints it and the screen shows it: wrapped at its words where the
// room is high enough for two lines, else its start up to a whole word followed by the
// mark, so that what is left never reads as another value; read back from PDF files drawn
// at the printer's and at the screen's resolution.

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/controls/PageControls.h"
#include "platform/system/Twips.h"
#include "platform/text/FittedText.h"
#include "platform/text/LaidText.h"
#include "platform/text/TextLayoutDevice.h"
#include "report_grid/PageRenderer.h"
#include "support/PdfText.h"

using testsupport::PdfWord;

namespace {

const QString kMark(platform::kCutMark);

QFont Times10() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(10);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// How wide `text` is at the smallest size and `stretch`, in inches: as the fit measures it.
double InchesAtTheFloor(const QString& text, int stretch) {
  const double floor = platform::SmallestTextSize(Times10().pointSizeF());
  return platform::laid::Layout(text, platform::laid::LaidFont(Times10(), floor, stretch))->Width() /
         platform::kTextLayoutDpi;
}

// The lines of a page read back, top to bottom, each its words left to right without the
// blanks between them, joined by "|".
std::string Read(const QString& pdf) {
  const QList<testsupport::PdfPage> pages = testsupport::ReadPdfPages(pdf);
  QStringList lines;
  if (pages.isEmpty()) return {};
  QList<PdfWord> words = pages.front().words;
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    if (std::abs(a.yMin - b.yMin) > (a.yMax - a.yMin) / 2) return a.yMin < b.yMin;
    return a.xMin < b.xMin;
  });
  double lineTop = -1e9;
  for (const PdfWord& w : words) {
    if (lines.isEmpty() || std::abs(w.yMin - lineTop) > (w.yMax - w.yMin) / 2) {
      lines.append(QString());
      lineTop = w.yMin;
    }
    lines.last() += w.text;
  }
  return lines.join(QLatin1Char('|')).toStdString();
}

// Draws onto a PDF page at `dpi` and reads it back.
template <class Draw>
std::string Drawn(const QString& pdf, int dpi, const Draw& draw) {
  {
    QPdfWriter writer(pdf);
    writer.setResolution(dpi);
    QPainter painter(&writer);
    draw(painter, dpi);
  }
  return Read(pdf);
}

// Where the rightmost column with ink of a page drawn at 600 dpi begins, in inches; -1
// where there is none.
template <class Draw>
double InkRightInches(const Draw& draw) {
  constexpr int kDpi = 600;
  QImage paper(3 * kDpi, kDpi, QImage::Format_Grayscale8);
  paper.setDotsPerMeterX(qRound(kDpi / 0.0254));
  paper.setDotsPerMeterY(qRound(kDpi / 0.0254));
  paper.fill(Qt::white);
  {
    QPainter painter(&paper);
    draw(painter, kDpi);
  }
  for (int x = paper.width() - 1; x >= 0; --x)
    for (int y = 0; y < paper.height(); ++y)
      if (qGray(paper.pixel(x, y)) < 192) return static_cast<double>(x) / kDpi;
  return -1;
}

constexpr double kLeftInches = 0.5, kTopInches = 0.25;  // where the cell or box stands on the page

TEST(CutValues, AWholeWordThenTheMarkOnAFormAndAGridCellOnPaperAndScreenAlike) {
  struct Case {
    const char* what;
    QString value;
    QStringList shown;  // the lines shown
    // A room one line high is made halfway between as wide as the line shown and as wide
    // as this (its next whole word or letter) at the smallest size and half their width;
    // none: the room is two lines high, and a twentieth wider than its widest line shown.
    QString longer;
  };
  const Case cases[] = {
      {"an apartment number", QStringLiteral("ET. 7, AP. 114, SECTOR 1"), {QStringLiteral("ET. 7, AP. 114,") + kMark},
       QStringLiteral("ET. 7, AP. 114, SECTOR") + kMark},
      {"a hyphenated family name", QStringLiteral("POPESCU-DUMITRESCU ALEXANDRU"), {QStringLiteral("POPESCU-") + kMark},
       QStringLiteral("POPESCU-DUMITRESCU") + kMark},
      {"a first word longer than the room", QStringLiteral("WVWZZZ1JZ3W386752"), {QStringLiteral("WVWZZZ1JZ3") + kMark},
       QStringLiteral("WVWZZZ1JZ3W") + kMark},
      {"a value that just fits", QStringLiteral("ET. 10, AP. 171"), {QStringLiteral("ET. 10, AP. 171")},
       QStringLiteral("ET. 10, AP. 171 X")},
      {"two lines high: wrapped whole", QStringLiteral("MUNICIPIUL BUCURESTI"),
       {QStringLiteral("MUNICIPIUL"), QStringLiteral("BUCURESTI")}, {}},
      {"two lines high: the second marked", QStringLiteral("MUNICIPIUL BUCURESTI SECTORUL"),
       {QStringLiteral("MUNICIPIUL"), QStringLiteral("BUCURESTI") + kMark}, {}},
  };
  // Heights: one line at the set size, but two at the smallest size (6 points) do not
  // fit; or two lines at the smallest size, but three do not.
  constexpr double kOneLinePoints = 12, kTwoLinesPoints = 15.75;
  QWidget page;
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool twoLines = c.longer.isEmpty();
    double inches = 0;
    for (const QString& line : c.shown) inches = std::max(inches, InchesAtTheFloor(line, platform::kMinTextStretch));
    inches = twoLines ? inches * 1.05 : (inches + InchesAtTheFloor(c.longer, platform::kMinTextStretch)) / 2;
    const double points = twoLines ? kTwoLinesPoints : kOneLinePoints;
    const std::string want = c.shown.join(QLatin1Char('|')).remove(QLatin1Char(' ')).toStdString();

    // A grid cell: its text a unit in from either side.
    report_grid::ReportGrid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.Column(0).SetWidth(0);
    grid.Column(1).SetWidth(static_cast<int>(std::ceil(inches * report_grid::kUnitsPerInch +
                                                       2 * report_grid::kTextInsetUnits)));
    grid.SetRowHeight(1, static_cast<int>(points / 72 * report_grid::kUnitsPerInch));
    grid.DefaultFont().SetName(QStringLiteral("Times New Roman"));
    grid.DefaultFont().SetSize(10);
    grid.Cell(1, 1).SetText(c.value);
    // A form's box: its text two pixels in from either side.
    platform::FormTextBox box(&page);
    box.setFont(Times10());
    box.SetTwips(QRectF(kLeftInches * platform::kTwipsPerInch, kTopInches * platform::kTwipsPerInch,
                        inches * platform::kTwipsPerInch + 2 * platform::FormTextBox::kTextMargin * platform::kTwipsPerPixel,
                        points / 72 * platform::kTwipsPerInch));
    box.SetText(c.value);

    const auto paintCell = [&](QPainter& painter, int dpi) {
      painter.translate(kLeftInches * dpi, kTopInches * dpi);
      report_grid::PaintGrid(painter, grid, dpi, dpi,
                             dpi == 96 ? report_grid::RenderTarget::kScreen : report_grid::RenderTarget::kPaper);
    };
    const auto paintBox = [&](QPainter& painter, int dpi) { box.PaintOnPaper(painter, dpi / platform::kTwipsPerInch); };
    for (const int dpi : {96, 1200}) {  // the screen's resolution, and a printer's
      SCOPED_TRACE(dpi);
      EXPECT_EQ(Drawn(dir.filePath(QStringLiteral("cell.pdf")), dpi, paintCell), want) << "in the grid cell";
      EXPECT_EQ(Drawn(dir.filePath(QStringLiteral("box.pdf")), dpi, paintBox), want) << "in the form's box";
    }
    // The mark stands inside the room, as the letters do.
    EXPECT_LE(InkRightInches(paintCell),
              kLeftInches + (grid.ColumnWidth(1) - report_grid::kTextInsetUnits) / report_grid::kUnitsPerInch)
        << "in the grid cell";
    EXPECT_LE(InkRightInches(paintBox),
              (box.Left() + box.Width() - platform::FormTextBox::kTextMargin * platform::kTwipsPerPixel) /
                  platform::kTwipsPerInch)
        << "in the form's box";
  }
}

}  // namespace
