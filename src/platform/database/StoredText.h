#pragma once
// A text as the engine stores it (UTF-8), read back every character kept.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace platform::db_detail {

// The text of `utf8`, a broken sequence read as U+FFFD. QString::fromUtf8 drops a U+FEFF
// at the start, which is a character of the text here (a value pasted from a file saved
// with a byte-order mark begins with it).
inline QString StoredText(QByteArrayView utf8) {
  static constexpr char kMark[] = "\xEF\xBB\xBF";
  if (!utf8.startsWith(QByteArrayView(kMark, 3))) return QString::fromUtf8(utf8);
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(utf8);
}

}  // namespace platform::db_detail
