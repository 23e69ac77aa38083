#pragma once
// What a rich-text box lays out quickly, and the count of a document against it: the
// document that a read of RTF makes (RtfReader.h refuses one past these limits before any
// of it is inserted), or that typing makes of it.
//
// A box showing a document within them lays it out, and a keystroke in it, within a
// fraction of a second, even when the box is made as narrow as a letter and its text
// given the largest size the clerk may pick: Qt's layout slows with the square of a
// paragraph's runs and of a word's length (a narrow box breaks a long word anywhere, all
// the more slowly), and stops for good, never ending, once the laid-out height passes
// 2^23 pixels. bench/rtf_reader_bench.cpp measures them.

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QTextCharFormat>
#include <QtGlobal>

class QTextCursor;

namespace platform::rtf {

// Paragraphs, characters (paragraph marks included), and runs of differing character
// formats, in the document and in one paragraph.
inline constexpr int kMaxParagraphs = 10000;
inline constexpr qsizetype kMaxTextLength = 256 * 1024;
inline constexpr int kMaxRuns = 10000;
inline constexpr int kMaxRunsInParagraph = 500;
// Characters of a word, between two places where Qt's layout may break a line (after a
// space or a tab, between two ideographs, where a dictionary of Thai ends a word; Korean
// only at spaces, as the layout breaks it); and the changes of writing system between
// its letters (Latin to Greek and back is two), each of which the layout shapes and
// breaks as a word of its own.
inline constexpr int kMaxWordLength = 512;
inline constexpr int kMaxScriptChangesInWord = 8;
// Distinct fonts that the layout resolves: a face, weight, slant and size together, once
// for the text set in it and once more for each writing system other than Latin in that
// text (digits, punctuation and marks go with the letters around them). Qt resolves each
// in 0.3 to 4 ms, and again for each font that a size or face picked later makes.
inline constexpr int kMaxFonts = 128;
// The text's height in layout pixels if the box were so narrow that each character
// stood on a line of its own, as it does in a box as narrow as a letter: the sum of the
// heights of the lines of its characters and paragraph marks, each the height of a line
// of its font (LineHeight). Half the height where the layout stops: text that a face
// picked later makes up to twice as tall, or that a taller face of another writing
// system shows, still stays below it. In a box whose text the clerk may give another
// size, each character counts at no less than the largest size offered (`pickedPoints`
// below), so that no size picked later takes the text past it.
inline constexpr double kMaxTextHeight = 1 << 22;
// The tabs of each paragraph times its characters, summed over the paragraphs: every tab
// that goes to a paragraph's own stop (the hanging line's, RtfReader.h) has the layout
// look at the paragraph's text after it, on screen and on paper alike.
inline constexpr qint64 kMaxTabWork = qint64(1) << 29;
// Text in a writing system that Qt shapes only with a font made for it (Syriac, Thaana,
// the scripts of India and Sri Lanka, Khmer, N'Ko) is refused when no installed font
// supports it: Qt would try every installed face for it, tens to hundreds of milliseconds
// for each font of the text, and still show it as empty boxes.
//
// Entries of the colour table.
inline constexpr int kMaxColours = 1024;

// The limit a document passed, for the clerk to be told what was too large.
enum class Past {
  Nothing,
  Input,      // the RTF itself (kMaxRtfBytes)
  Text,       // characters, paragraphs, height
  Formats,    // runs in the text, fonts, colours
  Paragraph,  // runs in a paragraph
  Word,       // a word's length or its changes of writing system
  Tabs,       // tabs in long paragraphs
};

// The height, in layout pixels, that a line of text in the font counts for in
// kMaxTextHeight: the height of a line of its face at its size, and no less than its
// size (one em), in whole pixels as the layout lays lines out.
double LineHeight(const QFont& font);

// Whether the document keeps within the limits above with `text` typed in place of the
// cursor's selection, in the cursor's format (a paragraph mark for each line break): a
// letter in a format of its own is a new run.
bool TypingFits(const QTextCursor& cursor, const QString& text, double pickedPoints = 0);

// A font that the layout resolves: a face, weight, slant and size, and the writing
// system it is resolved for (0 for the face itself, which serves Latin text too).
struct FontKey {
  QString family;  // empty: the document's own face
  int weight = 0;
  bool italic = false;
  qint64 centiPoints = 0;
  int script = 0;
  bool operator==(const FontKey&) const = default;
};
size_t qHash(const FontKey& k, size_t seed = 0);

// What the document keeps outside a cursor's selection, which the text put in its place
// joins.
struct Around {
  double pickedPoints = 0;  // every character counts in the height at no less than this
  QFont base;               // the document's own font
  qsizetype length = 0;     // characters, paragraph marks included
  int paragraphs = 1;       // the paragraph the text starts in counted
  double height = 0;        // see kMaxTextHeight
  int runs = 0;
  int runsBefore = 0, runsAfter = 0;  // runs of the paragraph before and after the selection
  QString before, after;    // its text before and after the selection
  qint64 tabWork = 0;       // see kMaxTabWork, of the paragraphs the selection leaves whole
  QSet<FontKey> fonts;      // see kMaxFonts
};
Around Surroundings(const QTextCursor& cursor, double pickedPoints);

// The document a read makes, counted as the text comes: it starts from what the
// document keeps around the selection and takes runs of text and paragraph marks, and
// says which limit the document passed first.
class LayoutCount {
 public:
  explicit LayoutCount(Around around);

  // A run of text in the format: a run of its own unless it goes on in the format of the
  // run before it in its paragraph.
  void Run(QStringView text, const QTextCharFormat& format);
  // A paragraph mark in the format; `empty`: nothing came in its paragraph, which is as
  // high as the font of its mark.
  void ParagraphMark(const QTextCharFormat& format, bool empty);
  // The text ends: its last paragraph and word go on in the text after the selection.
  void End();
  void Exceeds(bool over, Past limit);

  // The first limit passed; Nothing while within them.
  Past Passed() const { return past_; }
  // Letters of a writing system that no installed font draws came.
  bool Unshown() const { return unshown_; }
  qsizetype Length() const { return length_; }

 private:
  void Paragraph(QStringView text);

  Around around_;
  qsizetype length_;
  double height_;
  int paragraphs_;
  int runs_;
  int runsInParagraph_;
  bool paragraphStarts_ = true;  // no run in it yet: the next is a run of its own
  QTextCharFormat lastRun_;
  qint64 tabWork_;
  QString paragraph_;  // the text of the current paragraph, from its start before the selection
  QSet<FontKey> fonts_;
  Past past_ = Past::Nothing;
  bool unshown_ = false;
};

}  // namespace platform::rtf
