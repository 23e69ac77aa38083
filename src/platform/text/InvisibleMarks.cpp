#include "platform/text/InvisibleMarks.h"

#include <algorithm>

namespace platform {

const QList<QChar>& InvisibleMarks() {
  static const QList<QChar> marks = [] {
    QList<QChar> out;
    const std::pair<char16_t, char16_t> ranges[] = {
        {0x00AD, 0x00AD},  // soft hyphen
        {0x200B, 0x200F},  // zero-width space, non-joiner, joiner; left-to-right and right-to-left marks
        {0x202A, 0x202E},  // direction embeddings and overrides
        {0x2060, 0x2060},  // word joiner
        {0x2066, 0x2069},  // direction isolates
        {0xFEFF, 0xFEFF},  // byte-order mark (zero-width no-break space)
    };
    for (const auto& [first, last] : ranges)
      for (char16_t c = first; c <= last; ++c) out.append(QChar(c));
    return out;
  }();
  return marks;
}

bool IsInvisibleMark(QChar c) {
  const QList<QChar>& marks = InvisibleMarks();
  return std::binary_search(marks.begin(), marks.end(), c);
}

QString WithoutInvisibleMarks(const QString& text) {
  if (std::none_of(text.begin(), text.end(), IsInvisibleMark)) return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!IsInvisibleMark(c)) out.append(c);
  return out;
}

namespace {

// Where the start that shows `length` characters ends; with `length` past the text's
// characters, its size, and the characters it shows in `shown`.
qsizetype EndOfShown(const QString& text, int length, int& shown) {
  shown = 0;
  qsizetype at = 0;
  while (at < text.size()) {
    const QChar c = text.at(at);
    if (IsInvisibleMark(c)) {
      ++at;
      continue;
    }
    if (shown == length) break;
    ++shown;
    at += c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
  }
  return at;
}

}  // namespace

int ShownLength(const QString& text) {
  int shown = 0;
  EndOfShown(text, -1, shown);
  return shown;
}

QString ShownStart(const QString& text, int length) {
  int shown = 0;
  return text.left(EndOfShown(text, std::max(0, length), shown));
}

}  // namespace platform
