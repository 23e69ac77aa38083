/*
 * Compares two PDFs as printed. First it compares their pages, sizes and words with boxes, read
 * through pdftotext. Then it compares every pixel of their pages, drawn by pdftoppm into a
 * temporary folder. A word difference is reported with the word and both boxes; a pixel difference
 * with the count of differing pixels, the first place they differ and the resolution.
 */
#include "support/SamePrint.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/Waiting.h"

namespace testsupport {
namespace {

// The pages of `pdf` as pictures at `dpi`, in order.
QList<QImage> Pictures(const QString& pdf, int dpi, const QTemporaryDir& dir, const QString& name) {
  // pdftoppm writes one file per page, named after the given prefix; the prefix keeps the two
  // PDFs' pages apart in the shared folder.
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), pdf, dir.filePath(name)});
  if (!Finished(pdftoppm)) return {};
  if (pdftoppm.exitCode() != 0) {
    ADD_FAILURE() << "pdftoppm could not read " << pdf.toStdString();
    return {};
  }
  QList<QImage> pictures;
  // Sorting by name keeps the pages in order.
  const QStringList files =
      QDir(dir.path()).entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
  // Converting to RGB32 makes every pixel one QRgb, so the scan lines below can be compared pixel
  // by pixel.
  for (const QString& file : files) pictures.append(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
  return pictures;
}

}  // namespace

void ExpectSamePrint(const QString& actual, const QString& expected, int dpi) {
  const QList<PdfPage> got = ReadPdfPages(actual), want = ReadPdfPages(expected);
  // With a different page count the pages cannot be paired, so the comparison stops here.
  ASSERT_EQ(got.size(), want.size()) << "pages";
  for (qsizetype p = 0; p < got.size(); ++p) {
    SCOPED_TRACE(testing::Message() << "page " << p + 1);
    // Page sizes may differ only by the rounding of the millimetre conversion.
    EXPECT_NEAR(got[p].sizeMm.width(), want[p].sizeMm.width(), 1e-6);
    EXPECT_NEAR(got[p].sizeMm.height(), want[p].sizeMm.height(), 1e-6);
    EXPECT_EQ(got[p].words.size(), want[p].words.size()) << "words";
    // Words are paired by position, up to the shorter list, so a missing word also shows as
    // mismatches for the words after it.
    for (qsizetype w = 0; w < std::min(got[p].words.size(), want[p].words.size()); ++w) {
      const PdfWord &a = got[p].words[w], &b = want[p].words[w];
      EXPECT_EQ(a.text.toStdString(), b.text.toStdString()) << "word " << w;
      // Boxes must match exactly, not within a tolerance.
      EXPECT_TRUE(a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax)
          << a.text.toStdString() << " at " << a.xMin << ", " << a.yMin << " to " << a.xMax << ", " << a.yMax
          << " mm, expected at " << b.xMin << ", " << b.yMin << " to " << b.xMax << ", " << b.yMax;
    }
  }
  // The folder and its pictures are removed when it goes out of scope.
  QTemporaryDir dir;
  const QList<QImage> a = Pictures(actual, dpi, dir, QStringLiteral("actual"));
  const QList<QImage> b = Pictures(expected, dpi, dir, QStringLiteral("expected"));
  ASSERT_EQ(a.size(), b.size()) << "pictures";
  for (qsizetype p = 0; p < a.size(); ++p) {
    // An ASSERT returns from the whole function, so once one page differs in size, no later page
    // is compared.
    ASSERT_EQ(a[p].size(), b[p].size()) << "page " << p + 1;
    qsizetype differ = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a[p].height(); ++y) {
      const QRgb* ra = reinterpret_cast<const QRgb*>(a[p].constScanLine(y));
      const QRgb* rb = reinterpret_cast<const QRgb*>(b[p].constScanLine(y));
      for (int x = 0; x < a[p].width(); ++x) {
        if (ra[x] == rb[x]) continue;
        // Only the first differing pixel's place is kept; the count goes on over the whole page.
        if (differ++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differ, 0) << "pixels of page " << p + 1 << " differ, the first at " << first.x() << ", " << first.y()
                         << " (" << dpi << " dpi)";
  }
}

}  // namespace testsupport
