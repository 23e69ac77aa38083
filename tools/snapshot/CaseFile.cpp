/*
 * Reads a case as Name=value lines into a list of box names and values, checked against the case
 * box table, and stops at the first bad line with an error that names its line number.
 * ReadCaseFile opens a file, hands its bytes to ParseCase and puts the path before any error.
 * FillBoxes then types each checked pair into the matching text box of the main window. Parsing is
 * meant to come first: FillBoxes throws std::invalid_argument on a name the table does not know.
 */
#include "CaseFile.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <stdexcept>

#include "core/CaseBoxTable.h"
#include "main_window/frmVelorast.h"
#include "platform/controls/MultiLineTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/text/InvisibleMarks.h"

namespace snapshot {
namespace {

// The error reads "line N: reason", and no boxes are kept from the lines before it.
CaseFile Failed(int line, const QString& reason) {
  return {.boxes = {}, .error = QStringLiteral("line %1: %2").arg(line).arg(reason)};
}

}  // namespace

CaseFile ParseCase(const QByteArray& text) {
  CaseFile result;
  QHash<QString, int> namedOn;  // field name -> the line that named it
  // A final newline leaves an empty last line, which is skipped as blank.
  const QList<QByteArray> lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    QByteArray bytes = lines[i];
    if (bytes.endsWith('\r')) bytes.chop(1);  // a file written with CR LF line ends
    // Each line gets its own decoder, so an invalid byte sequence fails just that line's number.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = utf8.decode(bytes);
    if (utf8.hasError()) return Failed(number, QStringLiteral("not UTF-8 text"));
    const QString trimmed = line.trimmed();
    // A line counts as a comment only when '#' is its first non-blank character.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
    // Only the first '=' splits the line, so "A=b=c" gives the name "A" and the value "b=c".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) return Failed(number, QStringLiteral("not Name=value: \"%1\"").arg(line));
    const QString name = line.left(equals).trimmed();
    const std::optional<core::BoxRef> box = core::FindBox(name);
    if (!box) return Failed(number, QStringLiteral("no case box is named \"%1\"").arg(name));
    if (const auto first = namedOn.constFind(name); first != namedOn.constEnd())
      return Failed(number, QStringLiteral("%1 is named again (first on line %2)").arg(name).arg(*first));
    namedOn.insert(name, number);
    // The value is not trimmed: spaces after '=' are kept in the box.
    QString value = line.mid(equals + 1);
    // The two characters backslash and n become a CR LF line break, so "a\nb" holds two lines.
    value.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    const int limit = core::Spec(*box).maxLength;
    // A limit of zero or less means no limit. The length is measured by ShownLength after the line
    // breaks are put in.
    if (limit > 0 && platform::ShownLength(value) > limit)
      return Failed(number, QStringLiteral("%1 takes at most %2 characters, \"%3\" has %4")
                                .arg(name)
                                .arg(limit)
                                .arg(value)
                                .arg(platform::ShownLength(value)));
    result.boxes.append({name, value});
  }
  return result;
}

CaseFile ReadCaseFile(const QString& path) {
  QFile file(path);
  CaseFile result;
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return result;
  }
  result = ParseCase(file.readAll());
  if (!result.Read()) result.error = path + QStringLiteral(": ") + result.error;
  return result;
}

void FillBoxes(frmVelorast& window, const QList<std::pair<QString, QString>>& boxes) {
  for (const auto& [name, text] : boxes) {
    const std::optional<core::BoxRef> box = core::FindBox(name);
    if (!box) throw std::invalid_argument("no case box named " + name.toStdString());
    switch (box->array) {
      case core::BoxArray::txtCamp: window.txtCamp.at(box->index)->setText(text); break;
      case core::BoxArray::txtVerso: window.txtVerso.at(box->index)->setText(text); break;
      // There is one specifications box, so the box index is not used here.
      case core::BoxArray::txtSpecificatii: window.txtSpecificatii->SetText(text); break;
    }
  }
}

}  // namespace snapshot
