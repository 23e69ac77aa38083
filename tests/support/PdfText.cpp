/*
 * Reads the words of a PDF with their boxes through the pdftotext tool, and checks that printed
 * words do not overlap. ReadPdfPages turns the tool's bounding-box HTML into pages of words
 * measured in millimetres. PdfPage::Find looks a word up by its exact text. InkOf narrows a word's
 * box to the ink its font draws, and ExpectNoTwoWordsOverlap compares those ink boxes pair by
 * pair.
 */
#include "support/PdfText.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include "support/Waiting.h"

namespace testsupport {

// Returns the first word whose whole text equals `text`, in the order pdftotext gave; a word that
// only contains `text` does not count.
const PdfWord* PdfPage::Find(const QString& text) const {
  for (const PdfWord& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

QList<PdfPage> ReadPdfPages(const QString& pdfPath) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
  // When the tool fails, Finished has already failed the test, and the caller gets no pages.
  if (!Finished(pdftotext)) return {};
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  static const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
  static const QRegularExpression wordRe(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
  QList<PdfPage> pages;
  // The text after the last "</page>" holds no page tag, so the match below skips it.
  for (const QString& chunk : html.split(QStringLiteral("</page>"))) {
    const auto page = pageRe.match(chunk);
    if (!page.hasMatch()) continue;
    PdfPage out;
    out.sizeMm = QSizeF(page.captured(1).toDouble() * kMmPerPoint, page.captured(2).toDouble() * kMmPerPoint);
    for (auto it = wordRe.globalMatch(chunk); it.hasNext();) {
      const auto m = it.next();
      // Word text comes HTML-escaped (as "&amp;"), so it is turned back into plain text. Each
      // coordinate, in points, is scaled by kMmPerPoint.
      out.words.append(PdfWord{QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                               m.captured(1).toDouble() * kMmPerPoint, m.captured(2).toDouble() * kMmPerPoint,
                               m.captured(3).toDouble() * kMmPerPoint, m.captured(4).toDouble() * kMmPerPoint});
    }
    pages.append(out);
  }
  return pages;
}

QRectF InkOf(const PdfWord& word, const QFont& font) {
  QFont face = font;
  // At 1000 pixels the metrics are fine enough to scale from, and with no hinting they are not
  // rounded to the pixel grid.
  face.setPixelSize(1000);
  face.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(face);
  // pdftotext's box spans the font's ascent and descent, so the millimetres per metric unit follow
  // from its height: a 4 mm box over ascent 900 and descent 300 gives 1/300 mm per unit.
  const double perUnit = (word.yMax - word.yMin) / (metrics.ascent() + metrics.descent());
  const QRectF ink = metrics.tightBoundingRect(word.text);
  // tightBoundingRect measures from the baseline, negative upward, so ascent plus its top is the
  // ink's distance below the box top. With ink.top -700 in the example above, that is 200 units,
  // or 0.67 mm. The width stays the box's own.
  return QRectF(QPointF(word.xMin, word.yMin + (metrics.ascent() + ink.top()) * perUnit),
                QPointF(word.xMax, word.yMin + (metrics.ascent() + ink.bottom()) * perUnit));
}

void ExpectNoTwoWordsOverlap(const QList<PdfWord>& words, const std::function<QFont(const PdfWord&)>& fontOf,
                             const std::function<bool(const PdfWord&, const PdfWord&)>& compared) {
  QList<QRectF> inks;
  for (const PdfWord& w : words) inks.append(InkOf(w, fontOf(w)));
  // Boxes that touch, or share only a hairline, are not an overlap: both sides of the common
  // rectangle must exceed 0.05 mm.
  constexpr double kSliverMm = 0.05;
  for (qsizetype i = 0; i < words.size(); ++i)
    for (qsizetype j = i + 1; j < words.size(); ++j) {
      // Without a `compared`, every pair is checked.
      if (compared && !compared(words[i], words[j])) continue;
      const QRectF both = inks[i].intersected(inks[j]);
      EXPECT_FALSE(both.width() > kSliverMm && both.height() > kSliverMm)
          << words[i].text.toStdString() << " over " << words[j].text.toStdString() << " at " << words[i].xMin
          << ", " << words[i].yMin << " mm";
    }
}

}  // namespace testsupport
