/*
 * Does the users-table cipher's work on codes in the 8-bit code page: XOR with a stream from a
 * generator that each key reseeds, and packing into printable form and back. DecodeUserText and
 * EncodeUserText run the steps in mirror order, each with a fresh Cipher under the system key.
 */
#include "core/Cipher.h"

#include "platform/system/CodePage.h"

namespace core {
namespace {

// Every packed character is this plus a value from 0 to 63, so it lies from ";" (59) to "z" (122).
constexpr int kFirstPrintable = 59;  // ";"

QByteArray ToCodes(const QString& text) {
  QByteArray codes;
  codes.reserve(text.size());
  for (QChar c : text)
    codes.append(static_cast<char>(platform::UnicodeToCodePage(platform::kAnsiCodePage, c).value_or('?')));
  return codes;
}

QString FromCodes(const QByteArray& codes) {
  QString text;
  text.reserve(codes.size());
  for (char c : codes) text.append(platform::CodePageToUnicode(platform::kAnsiCodePage, static_cast<unsigned char>(c)));
  return text;
}

int CodeAt(const QByteArray& codes, qsizetype i) { return static_cast<unsigned char>(codes[i]); }

}  // namespace

void Cipher::KeyString(const QString& sKeyString) {
  key_ = ToCodes(sKeyString);
  Seed();
}

void Cipher::Seed() {
  // The generator is reseeded first and then once for each key code in order, so the same key
  // always gives the same stream.
  generator_.Randomize(generator_.Rnd(-1.0f));
  for (qsizetype i = 0; i < key_.size(); ++i) {
    const float r = generator_.Rnd();
    const float x = -r * static_cast<float>(CodeAt(key_, i));
    generator_.Randomize(generator_.Rnd(x));
  }
}

void Cipher::Text(const QString& sText) { text_ = ToCodes(sText); }

QString Cipher::Text() const { return FromCodes(text_); }

void Cipher::DoXor() {
  for (qsizetype i = 0; i < text_.size(); ++i) {
    // One number is drawn per character, so decoding must draw over the same length from the same
    // seed.
    const int r = static_cast<int>(generator_.Rnd() * 256.0f);
    text_[i] = static_cast<char>(CodeAt(text_, i) ^ r);
  }
}

void Cipher::Stretch() {
  const qsizetype n = text_.size();
  QByteArray out;
  // Each group of up to three codes gains one character: 5 codes give 3+1 and 2+1, which is 7, or
  // 5 + 7/3.
  out.reserve(n + (n + 2) / 3);
  for (qsizetype i = 0; i < n; i += 3) {
    const qsizetype inGroup = qMin<qsizetype>(3, n - i);
    int high = 0;
    for (qsizetype j = 0; j < inGroup; ++j) {
      const int code = CodeAt(text_, i + j);
      out.append(static_cast<char>(kFirstPrintable + (code & 63)));
      // For example, codes 200, 70 and 10 give 67, 65 and 69, then 59 + (3·16 + 1·4 + 0) = 111.
      high += (code / 64) << (4 - 2 * j);  // 16, 4 and 1 times the high bits
    }
    out.append(static_cast<char>(kFirstPrintable + high));
  }
  text_ = out;
}

void Cipher::Shrink() {
  const qsizetype a = text_.size();
  // The output length is the packed length less one high character per group. For 7 characters
  // that is 6 - 6/4 = 5.
  const qsizetype b = (a - 1) - (a - 1) / 4;
  if (b < 0) return;  // an empty text stays empty
  QByteArray out;
  out.reserve(b);
  for (qsizetype k = 0; k < b; ++k) {
    const qsizetype group = k / 3, j = k % 3;
    const qsizetype dataAt = 4 * group + j;
    // A final short group keeps its high character last, so the index is clamped to the text's
    // end.
    const qsizetype highAt = qMin(4 * group + 3, a - 1);
    const int d = CodeAt(text_, dataAt) - kFirstPrintable;
    if (d < 0) return;  // not a text that Stretch made: left as it was
    const int h = CodeAt(text_, highAt) - kFirstPrintable;
    const int divisor = j == 0 ? 16 : j == 1 ? 4 : 1;
    const int highBits = (h / divisor) & 3;
    out.append(static_cast<char>(d | (highBits * 64)));
  }
  text_ = out;
}

QString DecodeUserText(const QString& stored) {
  Cipher cipher;
  cipher.KeyString(kSystemKey);
  cipher.Text(stored);
  // Shrink comes before DoXor, the reverse of EncodeUserText's order.
  cipher.Shrink();
  cipher.DoXor();
  return cipher.Text();
}

QString EncodeUserText(const QString& plain) {
  Cipher cipher;
  cipher.KeyString(kSystemKey);
  cipher.Text(plain);
  cipher.DoXor();
  cipher.Stretch();
  return cipher.Text();
}

}  // namespace core
