#include "platform/rtf/LayoutLimits.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "platform/system/Twips.h"

namespace platform::rtf {

size_t qHash(const FontKey& k, size_t seed) {
  return qHashMulti(seed, k.family, k.weight, k.italic, k.centiPoints, k.script);
}

namespace {

// Spaces that a line break may follow, which the layout lets hang past the line's end:
// no part of a word.
bool Blank(char32_t c) {
  return c == ' ' || c == '\t' || c == QChar::LineSeparator || c == 0x200B || c == 0x3000 ||
         (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

// Korean letters, between which the layout breaks no line: Korean breaks at spaces.
bool Hangul(char16_t c) { return QChar::script(c) == QChar::Script_Hangul || (c >= 0x3130 && c <= 0x318F); }

// The writing system of a character, as the layout breaks text into items of one
// script; 0 for those that go with the letters around them (digits, punctuation, spaces,
// combining marks).
int ScriptOf(char32_t c) {
  const QChar::Script script = QChar::script(c);
  return script == QChar::Script_Common || script == QChar::Script_Inherited ? 0 : int(script);
}

// The writing system of the font database that Qt needs a font of its own for, to shape
// text of the script; Any for a script that any face with its letters shapes.
QFontDatabase::WritingSystem ShapedWritingSystem(int script) {
  switch (script) {
    case QChar::Script_Syriac: return QFontDatabase::Syriac;
    case QChar::Script_Thaana: return QFontDatabase::Thaana;
    case QChar::Script_Devanagari: return QFontDatabase::Devanagari;
    case QChar::Script_Bengali: return QFontDatabase::Bengali;
    case QChar::Script_Gurmukhi: return QFontDatabase::Gurmukhi;
    case QChar::Script_Gujarati: return QFontDatabase::Gujarati;
    case QChar::Script_Oriya: return QFontDatabase::Oriya;
    case QChar::Script_Tamil: return QFontDatabase::Tamil;
    case QChar::Script_Telugu: return QFontDatabase::Telugu;
    case QChar::Script_Kannada: return QFontDatabase::Kannada;
    case QChar::Script_Malayalam: return QFontDatabase::Malayalam;
    case QChar::Script_Sinhala: return QFontDatabase::Sinhala;
    case QChar::Script_Khmer: return QFontDatabase::Khmer;
    case QChar::Script_Nko: return QFontDatabase::Nko;
    default: return QFontDatabase::Any;
  }
}

// Whether installed fonts shape every letter of the text, as far as the layout needs one.
bool Shown(QStringView text) {
  static const QList<QFontDatabase::WritingSystem> installed = QFontDatabase::writingSystems();
  for (const char32_t c : text.toUcs4()) {
    const QFontDatabase::WritingSystem system = ShapedWritingSystem(ScriptOf(c));
    if (system != QFontDatabase::Any && !installed.contains(system)) return false;
  }
  return true;
}

// A word as the layout breaks it: its characters and the changes of writing system
// between its letters.
struct WordCount {
  int length = 0;
  int changes = 0;
  int last = 0;  // the writing system of its last letter; 0: none yet

  void Add(char32_t c) {
    ++length;
    if (const int script = ScriptOf(c)) {
      if (last != 0 && script != last) ++changes;
      last = script;
    }
  }
  bool Fits() const { return length <= kMaxWordLength && changes <= kMaxScriptChangesInWord; }
};

// Whether every word of a paragraph keeps within kMaxWordLength and
// kMaxScriptChangesInWord: a word runs between two places where the layout may break the
// line, found as the layout finds them (it keeps Korean letters together as well), and
// the spaces a break follows are no part of it.
bool WordsFit(QStringView paragraph) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
  qsizetype next = breaks.toNextBoundary();
  WordCount word;
  for (qsizetype i = 0; i < paragraph.size();) {
    if (i == next) {
      const char16_t before = paragraph[i - 1].unicode(), after = paragraph[i].unicode();
      if (Blank(before) || !(Hangul(before) || Hangul(after))) word = {};
      next = breaks.toNextBoundary();
    }
    char32_t c = paragraph[i].unicode();
    qsizetype size = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < paragraph.size() && paragraph[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(paragraph[i], paragraph[i + 1]);
      size = 2;
    }
    i += size;
    if (Blank(c)) continue;
    word.Add(c);
    if (!word.Fits()) return false;
  }
  return true;
}

FontKey FontOf(const QTextCharFormat& format, const QFont& base) {
  FontKey key;
  if (const QStringList families = format.fontFamilies().toStringList(); !families.isEmpty())
    key.family = families.first();
  else if (format.hasProperty(QTextFormat::FontFamily))
    key.family = format.stringProperty(QTextFormat::FontFamily);
  key.weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : base.weight();
  key.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : base.italic();
  const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base.pointSizeF();
  key.centiPoints = std::llround(points * 100);
  return key;
}

// Adds the fonts that text in `face` makes the layout resolve: the face, and the face for
// each writing system of the text other than Latin.
void AddFonts(QSet<FontKey>& fonts, FontKey face, QStringView text) {
  fonts.insert(face);
  int last = 0;
  for (const char32_t c : text.toUcs4()) {
    const int script = ScriptOf(c);
    if (script == 0 || script == QChar::Script_Latin || script == last) continue;
    last = script;
    face.script = script;
    fonts.insert(face);
  }
}

// The line height of text in the face (LineHeight) at its size, and no less than the
// largest size the clerk may pick; each face and size looked up once.
double LinePixels(FontKey face, const QFont& base, double pickedPoints) {
  if (face.family.isEmpty()) face.family = base.family();
  face.centiPoints = qMax(face.centiPoints, std::llround(pickedPoints * 100));
  if (face.centiPoints <= 0) face.centiPoints = 1200;
  face.script = 0;
  static QHash<FontKey, double> known;
  if (const auto found = known.constFind(face); found != known.cend()) return *found;
  QFont font(base);
  if (face.family != base.family()) font.setFamilies({face.family});
  font.setWeight(QFont::Weight(face.weight));
  font.setItalic(face.italic);
  font.setPointSizeF(face.centiPoints / 100.0);
  return *known.insert(face, LineHeight(font));
}

// The paragraph text of a block before and after a position.
QString TextBefore(const QTextBlock& block, int position) { return block.text().left(position - block.position()); }
QString TextAfter(const QTextBlock& block, int position) { return block.text().mid(position - block.position()); }

// What a paragraph costs in kMaxTabWork.
qint64 TabWork(QStringView paragraph) { return qint64(paragraph.count(u'\t')) * paragraph.size(); }

// The run of `block` that holds the character at `position`; an invalid one past its text.
QTextFragment RunAt(const QTextBlock& block, int position) {
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (const QTextFragment f = it.fragment(); position >= f.position() && position < f.position() + f.length())
      return f;
  return {};
}

// The runs that text typed in `format` in place of the selection adds, in its paragraph
// and in the document, for the counts of Surroundings: none where it takes the format of
// the text it joins, one where it starts a run of its own between two, two where it
// splits a run in two around it. Text that breaks the paragraph adds no run to either
// part (TypingFits counts none in the paragraph), but may split the run it is typed in.
struct TypedRuns {
  int inParagraph = 0, inText = 0;
};
TypedRuns RunsTyped(const QTextCursor& cursor, const QTextCharFormat& format, bool breaks) {
  const QTextDocument& doc = *cursor.document();
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  const QTextBlock first = doc.findBlock(start), last = doc.findBlock(end);
  const QTextFragment before = start > first.position() ? RunAt(first, start - 1) : QTextFragment();
  const QTextFragment after = RunAt(last, end);
  // One run on both sides, counted in the paragraph's runs before and after the selection.
  const bool around = before.isValid() && after.isValid() && before.position() == after.position();
  if (breaks) return {0, around ? 1 : 0};
  const bool joins = (before.isValid() && before.charFormat() == format) ||
                     (after.isValid() && after.charFormat() == format);
  if (around) return joins ? TypedRuns{-1, 0} : TypedRuns{1, 2};
  return joins ? TypedRuns{} : TypedRuns{1, 1};
}

}  // namespace

double LineHeight(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double em = font.pointSizeF() > 0 ? font.pointSizeF() / 72 * (kTwipsPerInch / kTwipsPerPixel) : metrics.height();
  return std::ceil(qMax(qMax(metrics.height(), metrics.lineSpacing()), em));  // in whole pixels, as laid out
}

Around Surroundings(const QTextCursor& cursor, double pickedPoints) {
  Around a;
  a.pickedPoints = pickedPoints;
  const QTextDocument& doc = *cursor.document();
  a.base = doc.defaultFont();
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  const QTextBlock first = doc.findBlock(start), last = doc.findBlock(end);
  a.paragraphs = doc.blockCount() - (last.blockNumber() - first.blockNumber());
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // The paragraph marks that the selection covers go with it.
    const int mark = b.position() + b.length() - 1;
    if (mark < start || mark >= end) {
      a.length += 1;
      a.height += LinePixels(FontOf(b.charFormat(), a.base), a.base, pickedPoints);
      // An empty paragraph is as high as the font of its mark; the text read fills the
      // one it goes into.
      if (b.length() == 1 && b != first && b != last) AddFonts(a.fonts, FontOf(b.charFormat(), a.base), {});
    }
    // The paragraphs before and after the selection's stay as they are; the text put in
    // its place joins the two it starts and ends in.
    if (b.blockNumber() < first.blockNumber() || b.blockNumber() > last.blockNumber()) a.tabWork += TabWork(b.text());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int from = f.position(), to = f.position() + f.length();
      const int kept = (to - from) - qMax(0, qMin(to, end) - qMax(from, start));
      if (kept <= 0) continue;
      const FontKey face = FontOf(f.charFormat(), a.base);
      a.length += kept;
      a.height += kept * LinePixels(face, a.base, pickedPoints);
      const QString text = f.text();
      if (kept == f.length()) {
        AddFonts(a.fonts, face, text);
      } else {  // the part of the run outside the selection
        const qsizetype cut = qMax(0, start - from), resume = qMin(f.length(), end - from);
        AddFonts(a.fonts, face, QString(text.left(cut) + text.mid(resume)));
      }
      ++a.runs;
      if (b == first && from < start) ++a.runsBefore;
      if (b == last && to > end) ++a.runsAfter;
    }
  }
  a.before = TextBefore(first, start);
  a.after = TextAfter(last, end);
  return a;
}

bool TypingFits(const QTextCursor& cursor, const QString& text, double pickedPoints) {
  if (cursor.isNull()) return false;
  const Around a = Surroundings(cursor, pickedPoints);
  QTextCharFormat format = cursor.charFormat();  // as QTextCursor::insertText takes it
  format.clearProperty(QTextFormat::ObjectType);
  const FontKey face = FontOf(format, a.base);
  if (!Shown(text)) return false;
  // The paragraphs that the typed text makes with the text around it.
  QString joined = a.before + text + a.after;
  joined.replace(u'\r', u'\n').replace(QChar::ParagraphSeparator, u'\n');
  const QStringList paragraphs = joined.split(u'\n');
  qint64 tabWork = a.tabWork;
  for (const QString& p : paragraphs) {
    if (!WordsFit(p)) return false;
    tabWork += TabWork(p);
  }
  QSet<FontKey> fonts = a.fonts;
  AddFonts(fonts, face, text);
  if (fonts.size() > a.fonts.size() && fonts.size() > kMaxFonts) return false;
  // A paragraph broken in two leaves each part with fewer runs than it had.
  const bool breaks = paragraphs.size() > 1;
  const TypedRuns runs = RunsTyped(cursor, format, breaks);
  return a.length + text.size() <= kMaxTextLength && a.paragraphs + paragraphs.size() - 1 <= kMaxParagraphs &&
         a.height + text.size() * LinePixels(face, a.base, pickedPoints) <= kMaxTextHeight &&
         a.runs + runs.inText <= kMaxRuns &&
         (breaks || a.runsBefore + a.runsAfter + runs.inParagraph <= kMaxRunsInParagraph) && tabWork <= kMaxTabWork;
}

LayoutCount::LayoutCount(Around around)
    : around_(std::move(around)),
      length_(around_.length),
      height_(around_.height),
      paragraphs_(around_.paragraphs),
      runs_(around_.runs),
      runsInParagraph_(around_.runsBefore),
      tabWork_(around_.tabWork),
      paragraph_(around_.before),
      fonts_(around_.fonts) {}

void LayoutCount::Exceeds(bool over, Past limit) {
  if (over && past_ == Past::Nothing) past_ = limit;
}

void LayoutCount::Run(QStringView text, const QTextCharFormat& format) {
  if (text.isEmpty()) return;
  const FontKey face = FontOf(format, around_.base);
  length_ += text.size();
  height_ += text.size() * LinePixels(face, around_.base, around_.pickedPoints);
  if (paragraphStarts_ || format != lastRun_) {
    ++runsInParagraph_;
    ++runs_;
    lastRun_ = format;
    paragraphStarts_ = false;
  }
  paragraph_ += text;
  unshown_ = unshown_ || !Shown(text);
  // A font that the text adds counts only past the limit: a document given more by the
  // clerk's picks still takes text in the fonts it has.
  const qsizetype fonts = fonts_.size();
  AddFonts(fonts_, face, text);
  Exceeds(fonts_.size() > fonts && fonts_.size() > kMaxFonts, Past::Formats);
  Exceeds(runsInParagraph_ > kMaxRunsInParagraph, Past::Paragraph);
  Exceeds(runs_ > kMaxRuns, Past::Formats);
  Exceeds(length_ > kMaxTextLength || height_ > kMaxTextHeight, Past::Text);
}

void LayoutCount::ParagraphMark(const QTextCharFormat& format, bool empty) {
  Paragraph(paragraph_);
  paragraph_.clear();
  length_ += 1;
  height_ += LinePixels(FontOf(format, around_.base), around_.base, around_.pickedPoints);
  ++paragraphs_;
  runsInParagraph_ = 0;
  paragraphStarts_ = true;
  if (empty) {
    const qsizetype fonts = fonts_.size();
    AddFonts(fonts_, FontOf(format, around_.base), {});
    Exceeds(fonts_.size() > fonts && fonts_.size() > kMaxFonts, Past::Formats);
  }
  Exceeds(length_ > kMaxTextLength || paragraphs_ > kMaxParagraphs || height_ > kMaxTextHeight, Past::Text);
}

void LayoutCount::End() {
  Paragraph(QString(paragraph_ + around_.after));
  Exceeds(runsInParagraph_ + around_.runsAfter > kMaxRunsInParagraph, Past::Paragraph);
}

void LayoutCount::Paragraph(QStringView text) {
  tabWork_ += TabWork(text);
  Exceeds(tabWork_ > kMaxTabWork, Past::Tabs);
  Exceeds(!WordsFit(text), Past::Word);
}

}  // namespace platform::rtf
