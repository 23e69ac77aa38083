// A text laid out in a font as the fit lays it out (LaidFont, whose face is scaled to each
// size) comes out as the font system lays it out in that very font, at every size and
// stretch: its width, where each letter ends, its line's height, its letters' extent, the
// family it is drawn in, and the font's overhang. Texts with a letter the face lacks, with
// combining marks, or with line breaks of their own included.

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/text/LaidText.h"
#include "platform/text/TextLayoutDevice.h"

namespace {

using platform::laid::LaidFont;
using platform::laid::LaidLine;
using platform::laid::LayoutFont;

QFont Face(const char* family, bool bold = false, bool italic = false) {
  QFont font(QString::fromLatin1(family));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// What a line laid out in the font itself shows.
struct Shown {
  double width, ascent, descent, height;
  std::vector<double> ends;
  QList<quint32> glyphs;
  QList<QPointF> at;
  QString families;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(QTextLayout& layout, const QString& text) {
  layout.setTextOption(platform::laid::LayoutOption(QTextOption::NoWrap));
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  Shown shown{line.naturalTextWidth(), line.ascent(), line.descent(), line.height(), {}, {}, {}, {}};
  for (int i = 0; i <= text.size(); ++i) shown.ends.push_back(line.cursorToX(i));
  for (const QGlyphRun& run : layout.glyphRuns()) {
    shown.glyphs += run.glyphIndexes();
    shown.at += run.positions();
    shown.families += run.rawFont().familyName() + QLatin1Char(';');
  }
  return shown;
}

Shown InTheFont(const QString& text, const QFont& font) {
  QTextLayout layout(text, font, const_cast<QPaintDevice*>(platform::TextLayoutDevice()));
  return ShownBy(layout, text);
}

Shown AsLaid(const QString& text, const LayoutFont& font) {
  const std::unique_ptr<QTextLayout> layout = font.NewLayout(text, QTextOption());
  return ShownBy(*layout, text);
}

const QStringList kTexts = {
    QStringLiteral("Declaratie de impunere AVATAR WAVE Ty. LT-VA, \"Yo\" 1.250,00"),
    QString::fromUtf8("\u0218tefan \u021Aar\u0103, B\u0103ile, jude\u021Bul Cara\u0219 \u201ETransauto\u201D \u2026"),
    QStringLiteral("affiffl efficacy officer   "),
    QString::fromUtf8("S\u0326tefan T\u0326a\u0306ranu"),                      // combining marks
    QString::fromUtf8("a sign the face lacks \u2042, \u05E9\u05DC\u05D5\u05DD"),  // and another script
    QStringLiteral("Carlig remorcare\u2028Jante aliaj"),
};

TEST(LayoutFont, LaysOutAsTheFontItself) {
  const QFont faces[] = {Face("Times New Roman", true), Face("Arial"), Face("Arial", false, true),
                         Face("Courier New"), Face("MS Sans Serif"),
                         // a family with a condensed face of its own, taken for the narrower stretches
                         Face("DejaVu Sans")};
  struct Try {
    double points;
    int stretch;
  };
  std::vector<Try> tries;
  for (double points = 4.5; points < 15; points += 0.0731) tries.push_back({points, 100});
  for (int stretch = 50; stretch < 100; stretch += 3) tries.push_back({8.25, stretch});
  for (int stretch = 51; stretch < 100; stretch += 7) tries.push_back({6.3, stretch});
  int compared = 0, differing = 0;
  std::ostringstream report;
  for (const QFont& face : faces) {
    for (const Try& t : tries) {
      const LayoutFont font = LaidFont(face, t.points, t.stretch);
      const QFontMetricsF metrics(font.Font(), platform::TextLayoutDevice());
      const auto differs = [&](const std::string& what) {
        if (++differing <= 10)
          report << "\n" << face.family().toStdString() << " at " << t.points << " pt, " << t.stretch << "%: " << what;
      };
      ++compared;
      if (font.Points() != t.points) differs("its size");
      if (font.Family() != QFontInfo(font.Font()).family()) differs("its family");
      if (font.Overhang() != std::max(0.0, -metrics.minRightBearing())) differs("its overhang");
      for (const QString& text : kTexts) {
        ++compared;
        if (!(AsLaid(text, font) == InTheFont(text, font.Font()))) differs("\"" + text.toStdString() + "\"");
      }
    }
  }
  EXPECT_EQ(differing, 0) << "of " << compared << ":" << report.str();
}

// The lines drawn are the same pixels as the font itself draws, at the scale of the screen.
TEST(LayoutFont, DrawsAsTheFontItself) {
  for (const QFont& face : {Face("Times New Roman"), Face("Arial", true), Face("DejaVu Sans")}) {
    for (const int stretch : {100, 73}) {
      for (const QString& text : kTexts) {
        const LayoutFont font = LaidFont(face, 9.7, stretch);
        const auto drawn = [&](QTextLayout& layout) {
          layout.setTextOption(platform::laid::LayoutOption(QTextOption::NoWrap));
          layout.beginLayout();
          layout.createLine().setLineWidth(1e6);
          layout.endLayout();
          QImage image(1200, 40, QImage::Format_ARGB32_Premultiplied);
          image.fill(Qt::white);
          QPainter painter(&image);
          painter.scale(96 / platform::kTextLayoutDpi, 96 / platform::kTextLayoutDpi);
          layout.draw(&painter, QPointF(40, 40));
          return image;
        };
        QTextLayout inTheFont(text, font.Font(), const_cast<QPaintDevice*>(platform::TextLayoutDevice()));
        EXPECT_EQ(drawn(*font.NewLayout(text, QTextOption())), drawn(inTheFont))
            << face.family().toStdString() << " " << stretch << "% \"" << text.toStdString() << "\"";
      }
    }
  }
}

}  // namespace
