#include "platform/rtf/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rtf/RtfTokenizer.h"
#include "platform/rtf/RtfUnits.h"
#include "platform/system/CodePage.h"

namespace platform::rtf {
namespace {

// Bounds that keep malformed or hostile input from making the document unusable.
constexpr int kMaxDepth = 256;           // deeper groups are read as if they were flat
constexpr int kMaxHalfPoints = 3276;     // 1638 points, the largest size editors offer
constexpr int kMaxIndentTwips = 31680;   // 22 inches
constexpr int kMaxFontNameLength = 256;
constexpr int kMaxFallbackSkip = 64;     // \ucN beyond this is taken as this
constexpr int kMaxFontEntries = 1024;    // further entries of the font table are ignored

constexpr int kMaxInstructionLength = 2048;  // a field's instruction is read this far

// The whole characters of a text, as many as `units` UTF-16 units hold: a half of a pair
// of surrogates without its other half stands for no character and is left out.
QString WholeCharacters(const QString& text, qsizetype units) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (!pair && text[i].isSurrogate()) continue;
    if (out.size() + (pair ? 2 : 1) > units) break;
    out += text[i];
    if (pair) out += text[++i];
  }
  return out;
}

// The character at which a hanging line's tab stop would align the text: a noncharacter,
// which no text read holds (BlockFormat).
constexpr char16_t kNoDelimiter = 0xFFFF;

enum class Destination { Body, FontTable, ColourTable, FieldInstruction, Skip };

struct CharState {
  int font = -1;  // -1: the document's default font (\deff)
  int halfPoints = kDefaultHalfPoints;
  bool bold = false, italic = false, underline = false, strike = false;
  QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;  // \super, \sub
  int raised = 0;  // half points, \up; \dn lowers
  bool hidden = false;   // \v: not shown
  bool deleted = false;  // a change tracked as deleted, read accepted: not shown either
  int colour = 0;  // 0: automatic
  QString link;    // the target of the hyperlink field whose result this is
  bool operator==(const CharState&) const = default;
};

struct ParaState {
  Alignment alignment = Alignment::Left;
  int leftTwips = 0, rightTwips = 0, firstTwips = 0;
  bool pageBreakBefore = false;  // \pagebb
};

struct GroupState {
  CharState ch;
  ParaState para;
  int uc = 1;  // fallback characters that follow \uN
  Destination destination = Destination::Body;
  bool instruction = false;  // the group that holds a field's instruction (\fldinst)
  bool listLabel = false;    // a list item's bullet or number, as written for readers without lists
};

struct FontEntry {
  QString name;
  int codePage = 0;  // 0: the document's
  bool symbol = false;  // \fcharset2: its bytes name pictures of the font, not letters
};

// The bullet that a symbol font's picture stands for, as word processors write a list's
// bullet: the font's byte, or the character of the private use area it is mapped to
// (from U+F000 for the byte's picture; from U+E000 the bullets of another program's own
// symbol font). The font's space is a space.
char16_t ShownBullet(char16_t c) {
  if (c < 0xE000 || c > 0xF8FF) return c;
  switch (c) {
    case 0xE006: return 0x2794;  // arrow
    case 0xE007: return 0x2714;  // tick
    case 0xE008: return 0x25CF;  // large dot
    case 0xE00A: return 0x25A0;  // square
    case 0xE00B: return 0x2751;  // shadowed square
    case 0xE00C: return 0x25C6;  // diamond
    case 0xE00D: return 0x2756;  // diamond of four
    case 0xF020: return ' ';
    case 0xF0A7: return 0x25AA;  // small square
    case 0xF06E: return 0x25A0;  // square
    case 0xF071: return 0x2751;  // shadowed square
    case 0xF06C: return 0x25CF;  // large dot
    case 0xF076: return 0x2756;  // diamond of four
    case 0xF0D8: return 0x27A2;  // arrowhead
    case 0xF0FC: return 0x2714;  // tick
    case 0xF02D: return 0x2212;  // dash
    default: return 0x2022;      // the dot of most lists
  }
}

// The target of a HYPERLINK field's instruction ("HYPERLINK "http://x" \o "tip"", or
// with \l "place" for a place in the document); empty for any other field.
QString HyperlinkTarget(const QString& instruction) {
  QStringList words;
  for (qsizetype i = 0; i < instruction.size();) {
    const QChar c = instruction[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == '"') {
      const qsizetype end = instruction.indexOf('"', i + 1);
      const qsizetype stop = end < 0 ? instruction.size() : end;
      words << instruction.sliced(i + 1, stop - i - 1);
      i = stop + 1;
    } else {
      qsizetype end = i;
      while (end < instruction.size() && !instruction[end].isSpace() && instruction[end] != '"') ++end;
      words << instruction.sliced(i, end - i);
      i = end;
    }
  }
  if (words.isEmpty() || words[0].compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) return {};
  QString target, place;
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString& w = words[i];
    if (w == QLatin1String("\\l") && i + 1 < words.size()) {
      place = words[++i];
    } else if ((w == QLatin1String("\\o") || w == QLatin1String("\\t")) && i + 1 < words.size()) {
      ++i;  // a tooltip or a target frame
    } else if (!w.startsWith('\\') && target.isEmpty()) {
      target = w;
    }
  }
  if (!place.isEmpty()) target += QLatin1Char('#') + place;
  return target;
}

enum class Word {
  // document
  rtf, ansi, ansicpg, deff, deftab, uc, u,
  // destinations
  fonttbl, colortbl, skip,
  // font table
  f, fcharset, cpg,
  // colour table
  red, green, blue,
  // characters
  plain, b, i, ul, ulnone, strike, super, sub, nosupersub, up, dn, v, deleted, fs, cf,
  // paragraphs
  pard, ql, qc, qr, qj, li, ri, fi, pagebb,
  // fields: the instruction, and the result shown in the text
  fldinst, fldrslt,
  // a list item's label
  listtext,
  // breaks and special characters
  par, page, line, tab, cell, emdash, endash, bullet, lquote, rquote, ldblquote, rdblquote,
  emspace, enspace, qmspace,
};

const std::unordered_map<std::string_view, Word>& Words() {
  static const std::unordered_map<std::string_view, Word> words = [] {
    std::unordered_map<std::string_view, Word> w = {
        {"rtf", Word::rtf}, {"ansi", Word::ansi}, {"ansicpg", Word::ansicpg},
        {"deff", Word::deff}, {"deftab", Word::deftab}, {"uc", Word::uc}, {"u", Word::u},
        {"fonttbl", Word::fonttbl}, {"colortbl", Word::colortbl},
        {"f", Word::f}, {"fcharset", Word::fcharset}, {"cpg", Word::cpg},
        {"red", Word::red}, {"green", Word::green}, {"blue", Word::blue},
        {"plain", Word::plain}, {"b", Word::b}, {"i", Word::i}, {"ul", Word::ul},
        {"ulnone", Word::ulnone}, {"strike", Word::strike}, {"striked", Word::strike},
        {"strikedl", Word::strike}, {"super", Word::super}, {"sub", Word::sub},
        {"nosupersub", Word::nosupersub}, {"up", Word::up}, {"dn", Word::dn}, {"v", Word::v},
        {"deleted", Word::deleted}, {"fs", Word::fs}, {"cf", Word::cf},
        {"pard", Word::pard}, {"ql", Word::ql}, {"qc", Word::qc}, {"qr", Word::qr},
        {"qj", Word::qj}, {"li", Word::li}, {"ri", Word::ri}, {"fi", Word::fi}, {"pagebb", Word::pagebb},
        {"fldinst", Word::fldinst}, {"fldrslt", Word::fldrslt},
        {"listtext", Word::listtext}, {"pntext", Word::listtext},
        {"par", Word::par}, {"sect", Word::par}, {"page", Word::page}, {"row", Word::par},
        {"nestrow", Word::par}, {"line", Word::line}, {"tab", Word::tab}, {"cell", Word::cell},
        {"nestcell", Word::cell},
        {"emdash", Word::emdash}, {"endash", Word::endash}, {"bullet", Word::bullet},
        {"lquote", Word::lquote}, {"rquote", Word::rquote}, {"ldblquote", Word::ldblquote},
        {"rdblquote", Word::rdblquote}, {"emspace", Word::emspace},
        {"enspace", Word::enspace}, {"qmspace", Word::qmspace},
    };
    // Every kind of underline is shown as underline.
    for (std::string_view u : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                               "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                               "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
      w.emplace(u, Word::ul);
    // Destinations whose content is not part of the visible text.
    for (std::string_view d :
         {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
          "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid",
          "atnauthor", "xe", "tc", "txe", "bkmkstart", "bkmkend", "falt",
          "panose", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl",
          "generator", "themedata", "colorschememapping", "latentstyles", "datastore",
          "xmlnstbl", "mmathPr", "pgdsctbl", "fchars", "lchars", "nonshppict",
          "shppict", "shp", "shpinst", "sp", "sn", "sv", "template", "userprops",
          "docvar", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
          "comment", "author", "operator", "title", "subject", "keywords", "doccomm",
          "company", "category", "hlinkbase", "buptim", "creatim", "printim", "revtim"})
      w.emplace(d, Word::skip);
    return w;
  }();
  return words;
}

class Reader {
 public:
  // `whole`: the input is the whole document, so that its last paragraph takes the
  // format in force at the end even without a paragraph mark of its own. With `measure`
  // the reader inserts nothing and only measures the text with what the document keeps
  // around it, to refuse it before any of it is laid out; without it, the text read
  // goes in at the cursor.
  Reader(QTextCursor* cursor, bool whole, const Around* measure = nullptr)
      : cursor_(measure ? nullptr : cursor),
        whole_(whole),
        baseFamily_(cursor && cursor->document() ? cursor->document()->defaultFont().family() : QString()),
        baseFace_(cursor && cursor->document() ? ActualFamily(cursor->document()->defaultFont()) : QString()) {
    if (measure) count_.emplace(*measure);
  }

  ReadResult Read(QByteArrayView input);
  int DefaultTabTwips() const { return defaultTabTwips_; }

 private:
  GroupState& State() { return stack_.back(); }

  void OpenGroup();
  void CloseGroup();
  void ControlWord(const Token& t);
  void ControlSymbol(char symbol);
  void TextBytes(QByteArrayView bytes);
  void Byte(unsigned char byte);
  void CommitFontName();
  QString FontNameBytesText() const;
  bool FontNameHasRoom() const;
  void Unicode(int value);
  void Instruction(QChar c);

  // Text of the body, gathered into runs of one format.
  void Append(QChar c);
  void Append(char32_t codePoint);
  void Flush();
  void EndParagraph();
  void PageBreak();
  void Finish();
  QTextCharFormat CharFormat() const;
  QTextCharFormat MarkFormat() const;  // a paragraph mark's: a link holds no mark
  QTextBlockFormat BlockFormat() const;
  const FontEntry* Font() const;  // the font table's entry of the font in force, if any
  int CodePage() const;
  bool SymbolFont() const;

  bool Shown() const;   // text in force now is shown: in the body, neither hidden nor deleted
  bool SkipFallback();  // true when the token was a fallback character of \u
  void Exceeds(bool over, Past limit) {
    if (count_) count_->Exceeds(over, limit);
  }
  bool Refused() const { return count_ && (count_->Passed() != Past::Nothing || count_->Unshown()); }

  QTextCursor* const cursor_;
  const bool whole_;
  const QString baseFamily_;  // the face of text that names none, as the document names it
  const QString baseFace_;    // and as it is shown
  std::vector<GroupState> stack_;
  int flatDepth_ = 0;  // groups opened beyond kMaxDepth, read as part of their parent
  bool ignorableNext_ = false;  // \* seen: an unknown destination that follows is skipped
  int fallbackToSkip_ = 0;
  char16_t highSurrogate_ = 0;

  int documentCodePage_ = 1252;
  int defaultFont_ = 0;
  int defaultTabTwips_ = 720;  // tab stops every half inch unless \deftab says otherwise
  QHash<int, FontEntry> fonts_;
  static constexpr int kNoFont = std::numeric_limits<int>::min();  // an entry beyond kMaxFontEntries
  int fontEntry_ = 0;        // the entry that the font table's text names
  QByteArray fontName_;      // bytes of that entry's name not yet decoded
  QString fontNameText_;     // the name before them, decoded (a \\u in it decodes them)
  QList<QColor> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colourGiven_ = false;
  QString instruction_;      // the instruction of the field being read

  QString run_;
  bool markEnded_ = false;  // a paragraph mark came last: no text or paragraph format since
  bool paragraphEmpty_ = true;  // no text since the last paragraph mark
  bool pageBreakNext_ = false;  // \page: the next paragraph starts a page
  bool labelShown_ = false;     // a list label's bullet or number has come

  // Measuring only: what the document would take to lay out, with what it keeps around
  // the text read.
  std::optional<LayoutCount> count_;
};

ReadResult Reader::Read(QByteArrayView input) {
  ReadResult result;
  qsizetype start = 0;
  while (start < input.size() && QChar::isSpace(uchar(input[start]))) ++start;
  if (!input.sliced(start).startsWith("{\\rtf")) return result;
  result.rtf = true;

  Tokenizer tokens(input.sliced(start));
  qsizetype passedOver = 0;  // bytes of the destinations skipped, which count for nothing
  if (cursor_) {
    cursor_->beginEditBlock();
    cursor_->removeSelectedText();  // even a document without text takes the selection's place
  }
  while (!Refused()) {
    Exceeds(tokens.Position() - passedOver > kMaxRtfBytes, Past::Input);
    // A destination that shows nothing is passed over to its end, however long.
    if (!stack_.empty() && State().destination == Destination::Skip) {
      const qsizetype from = tokens.Position();
      const bool closed = tokens.SkipGroup();
      passedOver += tokens.Position() - from;
      if (!closed) break;
      CloseGroup();
      if (stack_.empty()) {
        result.complete = true;
        break;
      }
      continue;
    }
    const Token t = tokens.Next();
    if (t.kind == Token::End) break;
    if (t.kind == Token::GroupOpen) {
      OpenGroup();
      continue;
    }
    if (t.kind == Token::GroupClose) {
      CloseGroup();
      if (stack_.empty()) {  // the outer group is closed: the document ends here
        result.complete = true;
        break;
      }
      continue;
    }
    if (stack_.empty()) continue;  // nothing outside the outer group can be reached
    if (t.kind != Token::ControlWord && t.kind != Token::ControlSymbol) ignorableNext_ = false;
    if (SkipFallback()) {
      if (t.kind == Token::Text && t.text.size() > 1) {
        // Only the run's first characters are fallback; the rest is text.
        qsizetype skipped = 1;
        while (fallbackToSkip_ > 0 && skipped < t.text.size()) --fallbackToSkip_, ++skipped;
        TextBytes(t.text.sliced(skipped));
      }
      continue;
    }
    switch (t.kind) {
      case Token::ControlWord: ControlWord(t); break;
      case Token::ControlSymbol: ControlSymbol(t.symbol); break;
      case Token::HexByte: Byte(t.byte); break;
      case Token::Text: TextBytes(t.text); break;
      default: break;  // binary data shows nothing
    }
  }
  if (!stack_.empty() && !Refused()) Finish();  // cut off: keep what came
  if (cursor_) cursor_->endEditBlock();
  // The last paragraph goes on in the text after the selection.
  if (count_ && !Refused()) count_->End();
  if (Refused())
    result = ReadResult{.rtf = false, .tooLarge = true, .unshown = count_->Unshown(), .past = count_->Passed()};
  return result;
}

bool Reader::SkipFallback() {
  if (fallbackToSkip_ <= 0) return false;
  --fallbackToSkip_;
  return true;
}

void Reader::OpenGroup() {
  fallbackToSkip_ = 0;
  ignorableNext_ = false;
  Flush();
  if (stack_.empty()) {
    stack_.push_back(GroupState{});
  } else if (static_cast<int>(stack_.size()) < kMaxDepth) {
    stack_.push_back(State());
    State().instruction = false;
  } else {
    ++flatDepth_;
  }
}

void Reader::CloseGroup() {
  fallbackToSkip_ = 0;
  ignorableNext_ = false;
  if (stack_.empty()) return;
  Flush();
  if (flatDepth_ > 0) {
    --flatDepth_;
    return;
  }
  if (stack_.size() == 1) Finish();
  // A font entry may end with its group instead of its ";".
  if (State().destination == Destination::FontTable && (!fontName_.isEmpty() || !fontNameText_.isEmpty()))
    CommitFontName();
  // A hyperlink's instruction gives its field's result the link's target.
  if (State().instruction && stack_.size() > 1)
    if (const QString target = HyperlinkTarget(instruction_); !target.isEmpty())
      stack_[stack_.size() - 2].ch.link = target;
  stack_.pop_back();
}

const FontEntry* Reader::Font() const {
  const int font = stack_.back().ch.font;
  const auto entry = fonts_.constFind(font < 0 ? defaultFont_ : font);
  return entry != fonts_.cend() ? &*entry : nullptr;
}

int Reader::CodePage() const {
  const FontEntry* font = Font();
  return font && font->codePage != 0 ? font->codePage : documentCodePage_;
}

bool Reader::SymbolFont() const {
  const FontEntry* font = Font();
  return font && font->symbol;
}

void Reader::ControlWord(const Token& t) {
  const std::string_view name(t.text.data(), static_cast<size_t>(t.text.size()));
  const auto found = Words().find(name);
  const bool ignorable = ignorableNext_;
  ignorableNext_ = false;
  GroupState& s = State();

  if (found == Words().end()) {
    // An unknown word is ignored; an unknown destination marked \* is skipped whole.
    if (ignorable) s.destination = Destination::Skip;
    return;
  }
  const Word word = found->second;
  const int n = t.param;
  const bool on = !t.hasParam || n != 0;

  // Words that apply wherever they stand.
  switch (word) {
    case Word::fonttbl:
      Flush();
      s.destination = s.destination == Destination::Skip ? Destination::Skip : Destination::FontTable;
      return;
    case Word::colortbl:
      Flush();
      s.destination = s.destination == Destination::Skip ? Destination::Skip : Destination::ColourTable;
      return;
    case Word::skip:
      Flush();
      s.destination = Destination::Skip;
      return;
    case Word::fldinst:
      Flush();
      if (s.destination == Destination::Body) {
        s.destination = Destination::FieldInstruction;
        s.instruction = true;
        instruction_.clear();
      } else {
        s.destination = Destination::Skip;
      }
      return;
    case Word::uc:
      s.uc = qBound(0, t.hasParam ? n : 1, kMaxFallbackSkip);
      return;
    default: break;
  }
  if (s.destination == Destination::Skip) return;

  if (s.destination == Destination::FontTable) {
    switch (word) {
      case Word::f:
        fontEntry_ = fonts_.contains(n) || fonts_.size() < kMaxFontEntries ? n : kNoFont;
        fontName_.clear();
        fontNameText_.clear();
        break;
      case Word::fcharset:
        if (int cp = CodePageOfCharset(n); cp != 0 && fontEntry_ != kNoFont) fonts_[fontEntry_].codePage = cp;
        if (fontEntry_ != kNoFont) fonts_[fontEntry_].symbol = n == 2;
        break;
      case Word::cpg:
        if (IsSupportedCodePage(n) && fontEntry_ != kNoFont) fonts_[fontEntry_].codePage = n;
        break;
      case Word::u: Unicode(n); break;  // a character of the font's name
      default: break;
    }
    return;
  }
  if (s.destination == Destination::FieldInstruction) {
    if (word == Word::u) Unicode(n);
    return;
  }
  if (s.destination == Destination::ColourTable) {
    const int value = qBound(0, n, 255);
    switch (word) {
      case Word::red: red_ = value, colourGiven_ = true; break;
      case Word::green: green_ = value, colourGiven_ = true; break;
      case Word::blue: blue_ = value, colourGiven_ = true; break;
      default: break;
    }
    return;
  }

  // A paragraph format given after a paragraph mark (\pard to \pagebb) belongs to a
  // paragraph of its own, even an empty last one.
  if (word >= Word::pard && word <= Word::pagebb) markEnded_ = false;
  switch (word) {
    case Word::ansi: documentCodePage_ = 1252; break;
    case Word::ansicpg:
      if (IsSupportedCodePage(n)) documentCodePage_ = n;
      break;
    case Word::deff: defaultFont_ = n; break;
    case Word::deftab:
      if (n > 0) defaultTabTwips_ = qMin(n, kMaxIndentTwips);
      break;
    case Word::u: Unicode(n); break;

    case Word::plain: Flush(); s.ch = CharState{}; break;
    case Word::b: Flush(); s.ch.bold = on; break;
    case Word::i: Flush(); s.ch.italic = on; break;
    case Word::ul: Flush(); s.ch.underline = on; break;
    case Word::ulnone: Flush(); s.ch.underline = false; break;
    // A double strike (\striked1) shows as a single one.
    case Word::strike: Flush(); s.ch.strike = on; break;
    case Word::super: Flush(); s.ch.vertical = on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal; break;
    case Word::sub: Flush(); s.ch.vertical = on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal; break;
    case Word::nosupersub: Flush(); s.ch.vertical = QTextCharFormat::AlignNormal; break;
    case Word::up:
    case Word::dn: {
      Flush();
      const int raise = t.hasParam ? qBound(0, n, kMaxHalfPoints) : 6;  // 3 points unless it says
      s.ch.raised = word == Word::up ? raise : -raise;
      break;
    }
    case Word::v: Flush(); s.ch.hidden = on; break;
    // Text inserted under tracked changes (\revised) is read as any other.
    case Word::deleted: Flush(); s.ch.deleted = on; break;
    case Word::f: Flush(); s.ch.font = n; break;
    case Word::fs:
      Flush();
      s.ch.halfPoints = t.hasParam && n > 0 ? qMin(n, kMaxHalfPoints) : kDefaultHalfPoints;
      break;
    case Word::cf: Flush(); s.ch.colour = n; break;

    case Word::pard: s.para = ParaState{}; break;
    case Word::ql: s.para.alignment = Alignment::Left; break;
    case Word::qc: s.para.alignment = Alignment::Centre; break;
    case Word::qr: s.para.alignment = Alignment::Right; break;
    case Word::qj: s.para.alignment = Alignment::Justify; break;
    case Word::li: s.para.leftTwips = qBound(-kMaxIndentTwips, n, kMaxIndentTwips); break;
    case Word::ri: s.para.rightTwips = qBound(-kMaxIndentTwips, n, kMaxIndentTwips); break;
    case Word::fi: s.para.firstTwips = qBound(-kMaxIndentTwips, n, kMaxIndentTwips); break;
    case Word::pagebb: s.para.pageBreakBefore = on; break;
    case Word::listtext:
      Flush();
      s.listLabel = true;
      labelShown_ = false;
      break;

    case Word::par: EndParagraph(); break;
    case Word::page: PageBreak(); break;
    case Word::line: Append(QChar(QChar::LineSeparator)); break;
    case Word::tab:
    case Word::cell: Append(QChar('\t')); break;
    case Word::emdash: Append(QChar(0x2014)); break;
    case Word::endash: Append(QChar(0x2013)); break;
    case Word::bullet: Append(QChar(0x2022)); break;
    case Word::lquote: Append(QChar(0x2018)); break;
    case Word::rquote: Append(QChar(0x2019)); break;
    case Word::ldblquote: Append(QChar(0x201C)); break;
    case Word::rdblquote: Append(QChar(0x201D)); break;
    case Word::emspace: Append(QChar(0x2003)); break;
    case Word::enspace: Append(QChar(0x2002)); break;
    case Word::qmspace: Append(QChar(0x2005)); break;
    default: break;
  }
}

void Reader::ControlSymbol(char symbol) {
  ignorableNext_ = false;
  switch (symbol) {
    case '*': ignorableNext_ = true; return;
    case '\\':
    case '{':
    case '}': TextBytes(QByteArrayView(&symbol, 1)); return;
    default: break;
  }
  if (State().destination != Destination::Body) return;
  switch (symbol) {
    case '~': Append(QChar(0x00A0)); break;   // non-breaking space
    case '_': Append(QChar(0x2011)); break;   // non-breaking hyphen
    case '-': Append(QChar(0x00AD)); break;   // optional hyphen
    case '\n': EndParagraph(); break;
    default: break;
  }
}

void Reader::TextBytes(QByteArrayView bytes) {
  GroupState& s = State();
  switch (s.destination) {
    case Destination::Skip: return;
    case Destination::ColourTable:
      for (char c : bytes) {
        if (c != ';') continue;
        if (colours_.size() >= kMaxColours) {  // no document needs more: refused when measured
          Exceeds(true, Past::Formats);
          return;
        }
        colours_.append(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
      }
      return;
    case Destination::FontTable:
      for (char c : bytes) {
        if (c == ';')
          CommitFontName();
        else if (FontNameHasRoom()) {
          fontName_.append(c);
        }
      }
      return;
    case Destination::FieldInstruction:
    case Destination::Body:
      // A run of text may be as long as the input: it is read no further once refused.
      for (char c : bytes) {
        if (Refused()) return;
        Byte(static_cast<unsigned char>(c));
      }
      return;
  }
}

void Reader::Instruction(QChar c) {
  if (c.unicode() >= 0x20 && instruction_.size() < kMaxInstructionLength) instruction_.append(c);
}

QString Reader::FontNameBytesText() const {
  const auto entry = fonts_.constFind(fontEntry_);
  const int cp = entry != fonts_.cend() && entry->codePage != 0 ? entry->codePage : documentCodePage_;
  QString text;
  for (char b : fontName_) text.append(CodePageToUnicode(cp, static_cast<unsigned char>(b)));
  return text;
}

// A font's name is read a character past its length, so that a character of two halves
// (written as two \u) that would end it comes whole, to be cut as a whole.
bool Reader::FontNameHasRoom() const { return fontName_.size() + fontNameText_.size() <= kMaxFontNameLength; }

void Reader::CommitFontName() {
  if (fontEntry_ != kNoFont)
    fonts_[fontEntry_].name = WholeCharacters(fontNameText_ + FontNameBytesText(), kMaxFontNameLength).trimmed();
  fontName_.clear();
  fontNameText_.clear();
}

void Reader::Byte(unsigned char byte) {
  if (State().destination == Destination::FontTable) {
    const char c = static_cast<char>(byte);
    if (c != ';' && FontNameHasRoom()) fontName_.append(c);
    return;
  }
  if (State().destination == Destination::FieldInstruction) return Instruction(CodePageToUnicode(CodePage(), byte));
  if (State().destination != Destination::Body) return;
  if (byte == '\t') {
    Append(QChar('\t'));
    return;
  }
  if (byte < 0x20) return;  // other control characters show nothing
  // A list's bullet in a symbol font: the picture its byte names.
  if (State().listLabel && SymbolFont()) return Append(QChar(ShownBullet(0xF000 + byte)));
  Append(CodePageToUnicode(CodePage(), byte));
}

void Reader::Unicode(int value) {
  fallbackToSkip_ = State().uc;
  if (value < 0) value += 65536;  // written as a signed 16-bit number
  if (value <= 0 || value > 0x10FFFF) return;
  if (State().destination == Destination::FieldInstruction) {
    if (value <= 0xFFFF) Instruction(QChar(char16_t(value)));
    return;
  }
  if (State().listLabel && value <= 0xFFFF) value = ShownBullet(char16_t(value));
  if (State().destination == Destination::FontTable) {
    if (fontEntry_ != kNoFont && FontNameHasRoom()) {
      fontNameText_ += FontNameBytesText();
      fontName_.clear();
      fontNameText_ += QStringView(QChar::fromUcs4(char32_t(value)));  // a lone U+FEFF too
    }
    return;
  }
  // Characters that would break the paragraph or stand for a frame of the document
  // show nothing, as control bytes and noncharacters do; a paragraph separator is a
  // paragraph mark.
  if (value == QChar::ParagraphSeparator) return EndParagraph();
  if ((value < 0x20 && value != '\t') || value == 0xFDD0 || value == 0xFDD1 || value == 0xFFFE || value == kNoDelimiter)
    return;
  if (QChar::isHighSurrogate(char32_t(value))) {
    if (highSurrogate_) Append(QChar(QChar::ReplacementCharacter));
    highSurrogate_ = static_cast<char16_t>(value);
    return;
  }
  if (QChar::isLowSurrogate(char32_t(value))) {
    if (highSurrogate_) {
      const char16_t high = highSurrogate_;
      highSurrogate_ = 0;
      Append(QChar::surrogateToUcs4(high, static_cast<char16_t>(value)));
    } else {
      Append(QChar(QChar::ReplacementCharacter));
    }
    return;
  }
  Append(static_cast<char32_t>(value));
}

bool Reader::Shown() const {
  const GroupState& s = stack_.back();
  return s.destination == Destination::Body && !s.ch.hidden && !s.ch.deleted;
}

void Reader::Append(char32_t codePoint) {
  if (QChar::requiresSurrogates(codePoint)) {
    if (!Shown()) return;
    if (highSurrogate_) {
      highSurrogate_ = 0;
      run_.append(QChar(QChar::ReplacementCharacter));
    }
    run_.append(QChar(QChar::highSurrogate(codePoint)));
    run_.append(QChar(QChar::lowSurrogate(codePoint)));
    if (count_) Exceeds(count_->Length() + run_.size() > kMaxTextLength, Past::Text);
  } else {
    Append(QChar(char16_t(codePoint)));
  }
}

void Reader::Append(QChar c) {
  if (!Shown()) return;
  // A label starts at its bullet or number: the space that some programs write before
  // it is no part of it.
  if (State().listLabel && !labelShown_) {
    if (c == ' ') return;
    labelShown_ = true;
  }
  if (highSurrogate_) {  // a high surrogate not followed by its low half
    highSurrogate_ = 0;
    run_.append(QChar(QChar::ReplacementCharacter));
  }
  run_.append(c);
  if (count_) Exceeds(count_->Length() + run_.size() > kMaxTextLength, Past::Text);
}

void Reader::Flush() {
  if (run_.isEmpty() || stack_.empty()) return;
  const QTextCharFormat format = CharFormat();
  if (count_) count_->Run(run_, format);
  markEnded_ = false;
  paragraphEmpty_ = false;
  if (cursor_) cursor_->insertText(run_, format);
  run_.clear();
}

void Reader::Finish() {
  Flush();
  if (!whole_ || !cursor_) return;
  // A whole document's last paragraph mark ends its last paragraph: no empty paragraph
  // follows it unless a paragraph format given after the mark starts one.
  if (markEnded_ && cursor_->block().length() == 1 && cursor_->block().previous().isValid()) {
    const QTextBlock last = cursor_->block().previous();
    const QTextBlockFormat format = last.blockFormat();
    const QTextCharFormat mark = last.charFormat();
    cursor_->deletePreviousChar();
    cursor_->setBlockFormat(format);
    cursor_->setBlockCharFormat(mark);
    return;
  }
  // The last paragraph takes the format in force at the end, with or without a \par of
  // its own. Inserted text leaves the format of the paragraph it ends in alone: a
  // paragraph's format belongs to its mark.
  cursor_->setBlockFormat(BlockFormat());
  cursor_->setBlockCharFormat(MarkFormat());
}

void Reader::EndParagraph() {
  if (!Shown()) return;  // a mark hidden or deleted joins its paragraph to the next
  if (highSurrogate_) Append(QChar(QChar::ReplacementCharacter));
  Flush();
  if (count_) count_->ParagraphMark(MarkFormat(), paragraphEmpty_);
  markEnded_ = true;
  if (cursor_) {
    // The paragraph takes the formats in force at its mark: its alignment and indents,
    // and the character format that gives an empty paragraph its height.
    cursor_->setBlockFormat(BlockFormat());
    cursor_->setBlockCharFormat(MarkFormat());
  }
  pageBreakNext_ = false;
  paragraphEmpty_ = true;
  // The new paragraph starts in the current character format, so that an empty one
  // has the height of its font.
  if (cursor_) cursor_->insertBlock(BlockFormat(), MarkFormat());
}

// A page break ends the paragraph it stands in, unless nothing came in it yet, and starts
// the next paragraph on a new page: "A\par\page B" and "A\page B" both break before B.
void Reader::PageBreak() {
  if (!Shown()) return;
  Flush();
  if (!paragraphEmpty_) EndParagraph();
  pageBreakNext_ = true;
  markEnded_ = false;  // the paragraph it starts is one of its own, even an empty last one
}

QTextCharFormat Reader::CharFormat() const {
  const CharState& ch = stack_.back().ch;
  QTextCharFormat format;
  const FontEntry* font = Font();
  // Text in the document's own face names none, so that it follows that face.
  if (font && !font->name.isEmpty() && font->name != baseFamily_ && font->name != baseFace_)
    format.setFontFamilies({font->name});
  format.setFontPointSize(HalfPointsToPoints(ch.halfPoints));
  format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(ch.italic);
  format.setFontUnderline(ch.underline);
  format.setFontStrikeOut(ch.strike);
  if (ch.vertical != QTextCharFormat::AlignNormal) format.setVerticalAlignment(ch.vertical);
  if (ch.raised != 0) format.setBaselineOffset(RaiseToOffset(ch.raised, HalfPointsToPoints(ch.halfPoints)));
  if (ch.colour > 0 && ch.colour < colours_.size() && colours_[ch.colour].isValid())
    format.setForeground(colours_[ch.colour]);
  if (!ch.link.isEmpty()) {
    format.setAnchor(true);
    format.setAnchorHref(ch.link);
  }
  return format;
}

QTextCharFormat Reader::MarkFormat() const {
  QTextCharFormat format = CharFormat();
  format.clearProperty(QTextFormat::IsAnchor);
  format.clearProperty(QTextFormat::AnchorHref);
  return format;
}

QTextBlockFormat Reader::BlockFormat() const {
  const ParaState& p = stack_.back().para;
  QTextBlockFormat format;
  format.setAlignment(ToQt(p.alignment));
  format.setLeftMargin(TwipsToLayout(p.leftTwips));
  format.setRightMargin(TwipsToLayout(p.rightTwips));
  format.setTextIndent(TwipsToLayout(p.firstTwips));
  // A hanging first line has a tab stop of its own at the left indent, so that a bullet
  // and a tab line the text up with the lines below. Qt's layout adds up the widths of
  // the paragraph's text after every tab that goes to a left stop of a paragraph's own,
  // for nothing, each time it lays the tab out: a paragraph of thousands of tabs took
  // seconds. A stop that aligns the text at a character that no text holds is a left stop
  // that it looks up in the text instead, as quickly as a search for a letter.
  if (p.firstTwips < 0 && p.leftTwips > 0)
    format.setTabPositions(
        {QTextOption::Tab(TwipsToLayout(p.leftTwips), QTextOption::DelimiterTab, QChar(kNoDelimiter))});
  if (p.pageBreakBefore || pageBreakNext_) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return format;
}

// Measures the input first, as the document it makes: text that would hang its window is
// refused before any of it takes the selection's place.
bool Acceptable(QByteArrayView rtf, QTextCursor& cursor, bool whole, double pickedPoints, ReadResult& refused) {
  // Around a whole document, the empty paragraph of the cleared document it starts in.
  const Around around = Surroundings(cursor, pickedPoints);
  Reader measure(&cursor, whole, &around);
  refused = measure.Read(rtf);
  return refused.rtf;
}

}  // namespace

ReadResult InsertRtf(QByteArrayView rtf, QTextCursor& cursor, double pickedPoints) {
  if (cursor.isNull()) return {};
  if (ReadResult refused; !Acceptable(rtf, cursor, false, pickedPoints, refused)) {
    // Whether the text is too large in itself or only with the document around it: the
    // clerk is told what helps.
    if (refused.tooLarge && !refused.unshown && refused.past != Past::Input) {
      QTextDocument empty;
      empty.setDefaultFont(cursor.document()->defaultFont());
      QTextCursor alone(&empty);
      ReadResult read;
      refused.fitsAlone = Acceptable(rtf, alone, false, pickedPoints, read);
    }
    return refused;
  }
  Reader reader(&cursor, false);
  return reader.Read(rtf);
}

ReadResult ReadRtf(QByteArrayView rtf, QTextDocument& document, double pickedPoints) {
  document.clear();
  QTextCursor cursor(&document);
  if (ReadResult refused; !Acceptable(rtf, cursor, true, pickedPoints, refused)) return refused;
  Reader reader(&cursor, true);
  const ReadResult result = reader.Read(rtf);
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(TwipsToLayout(reader.DefaultTabTwips()));
  document.setDefaultTextOption(option);
  return result;
}

}  // namespace platform::rtf
