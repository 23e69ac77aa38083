#pragma once
// The marks that show nothing in a line of text, and a text's length as it shows.
//
// A mark that shows nothing is one of the format characters that texts carry unseen:
// the byte-order mark U+FEFF (a file saved with one carries it before its first text,
// and a value copied from there brings it along), the soft hyphen, the zero-width
// space, non-joiner and joiner, the word joiner, and the direction marks, embeddings,
// overrides and isolates (a number copied from some programs comes between them). It
// takes no place in a text's length; a character written in two UTF-16 halves is one
// character.

#include <QList>
#include <QString>

namespace platform {

// The marks, in rising order.
const QList<QChar>& InvisibleMarks();
bool IsInvisibleMark(QChar c);
QString WithoutInvisibleMarks(const QString& text);

// How many characters the text shows.
int ShownLength(const QString& text);
// The longest start of the text that shows at most `length` characters (the marks right
// after its last character go with it); never half of a character.
QString ShownStart(const QString& text, int length);

}  // namespace platform
