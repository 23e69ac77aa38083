/*
 * Runs SQLite prepared statements and turns every engine failure into the layer's RuntimeError
 * family, with a Romanian message for the clerk. A Statement is prepared once. Each use then calls
 * Bind, which resets it and checks the parameter count, calls Step until it returns false, and
 * reads columns through Value or Int64 while a row is current. RaiseEngineError sorts each failure
 * by its primary code and by the phase the statement was made for, and always throws. QuoteName
 * doubles any double quote inside a name, so the name stands in SQL text as a single identifier.
 */
#include "platform/database/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/database/Database.h"
#include "platform/database/Like.h"
#include "platform/database/StoredText.h"

namespace platform::db_detail {

void Raise(int number, const QString& description) {
  throw RuntimeError(number, description, kDatabaseErrorSource);
}

void RaiseFileError(int number, const QString& description) {
  throw DatabaseFileError(number, description, kDatabaseErrorSource);
}

// Busy and full both carry kDbWriteFailed; callers tell them apart only by the type thrown.
void RaiseBusy(const QString& description) {
  throw DatabaseBusyError(kDbWriteFailed, description, kDatabaseErrorSource);
}

void RaiseFull(const QString& description) {
  throw DatabaseFullError(kDbWriteFailed, description, kDatabaseErrorSource);
}

namespace {

// The file of the connection's main database, as the clerk knows it.
QString FileOf(sqlite3* db) {
  // Gives an empty QString when there is no connection or the engine reports no file name.
  const char* name = db ? sqlite3_db_filename(db, "main") : nullptr;
  return name ? QDir::toNativeSeparators(QFile::decodeName(name)) : QString();
}

// Asks whether this process may write the path. For a folder, that is the right to create and
// remove files in it.
bool Writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// A write that a desk began and never ended (its program stopped in the middle) leaves
// its journal beside the file; the next reader must put the file back from it and then
// remove it, which needs the right to write both the file and its folder. Told as what
// it is, and what the administrator can do, when that right is missing.
void RaiseIfLeftoverJournal(sqlite3* db, int rc) {
  // The low byte of an extended result code is its primary code: SQLITE_IOERR_READ reduces to
  // SQLITE_IOERR.
  const int primary = rc & 0xff;
  // SQLITE_READONLY_ROLLBACK is compared whole, because a plain read-only refusal does not point
  // at a journal.
  if (!db || (rc != SQLITE_READONLY_ROLLBACK && primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)) return;
  const char* name = sqlite3_db_filename(db, "main");
  if (!name || !*name) return;
  const QFileInfo file(QFile::decodeName(name));
  const QString journal = file.filePath() + QStringLiteral("-journal");
  // When there is no journal beside the file, the failure has another cause, and the later checks
  // in RaiseEngineError sort it.
  if (!QFileInfo::exists(journal)) return;
  const QString start =
      QStringLiteral("Citirea din baza de date \"%1\" a esuat: o scriere neterminata (a unui post de lucru oprit in "
                     "timpul ei) a lasat langa ea fisierul \"%2\", din care programul trebuie sa refaca baza de "
                     "date, ")
          .arg(QDir::toNativeSeparators(file.filePath()), QDir::toNativeSeparators(journal));
  // The file is checked before its folder, so a clerk who lacks both rights is told about the file
  // first. When both may be written, nothing is raised here.
  if (!Writable(file.filePath()))
    RaiseFileError(kDbWriteFailed, start + QStringLiteral("dar fisierul bazei de date este doar pentru citire. Cereti "
                                                          "administratorului dreptul de scriere in el."));
  if (!Writable(file.path()))
    RaiseFileError(kDbWriteFailed,
                   start + QStringLiteral("apoi sa-l stearga, dar dosarul \"%1\" este doar pentru citire. Cereti "
                                          "administratorului dreptul de scriere in dosar.")
                               .arg(QDir::toNativeSeparators(file.path())));
}

// Why a write was refused, when the file or its folder may not be written: the file
// itself read-only, or a folder in which the engine cannot make its journal file.
void RaiseIfReadOnly(sqlite3* db, int rc, Phase phase) {
  const int primary = rc & 0xff;
  // SQLITE_CANTOPEN counts as a refusal to write only in the write phase; during a read it falls
  // through to the disk failure below.
  const bool refused = primary == SQLITE_READONLY || (primary == SQLITE_CANTOPEN && phase == Phase::Write);
  if (!db || !refused) return;
  const char* name = sqlite3_db_filename(db, "main");
  if (!name || !*name) return;
  const QFileInfo file(QFile::decodeName(name));
  if (!Writable(file.filePath()))
    RaiseFileError(kDbWriteFailed,
                   QStringLiteral("Baza de date nu poate fi modificata: fisierul \"%1\" este doar pentru citire. "
                                  "Cereti administratorului dreptul de scriere in el.")
                       .arg(QDir::toNativeSeparators(file.filePath())));
  if (!Writable(file.path()))
    RaiseFileError(kDbWriteFailed,
                   QStringLiteral("Baza de date nu poate fi modificata: dosarul \"%1\" este doar pentru citire, "
                                  "iar programul trebuie sa poata crea in el fisierele sale de lucru. Cereti "
                                  "administratorului dreptul de scriere in dosar.")
                       .arg(QDir::toNativeSeparators(file.path())));
}

}  // namespace

void RaiseEngineError(sqlite3* db, int rc, Phase phase) {
  const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  const QString file = FileOf(db);
  // A statement is made from the schema, which is read from the file when it has not
  // been read yet or has changed: the file's failures met then are those of a read.
  if (phase == Phase::Prepare && (rc & 0xff) != SQLITE_ERROR) phase = Phase::Read;
  // A damaged file, or one that is not a database, is reported first in every phase, as a
  // DatabaseFileError that the start-up can tell from the error of one query.
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      RaiseFileError(kDbUnrecognizedFormat, UnrecognizedFile(file));
    default: break;
  }
  // The journal is looked for before the read-only checks, so a read that a leftover journal
  // blocks is reported as the journal rather than as a read-only file. Each check returns without
  // raising when its case does not apply.
  RaiseIfLeftoverJournal(db, rc);
  RaiseIfReadOnly(db, rc, phase);
  // A bad LIKE pattern reaches the code only as engine message text. It is recognised by that text
  // and reported as a pattern error in any phase.
  if (message.contains(QLatin1String(kInvalidLikePatternMessage))) RaiseInvalidPattern();
  // Every Prepare failure left at this point is SQLITE_ERROR, since the rest were turned into
  // reads above: either a missing table or SQL the engine refuses.
  if (phase == Phase::Prepare) {
    static const QLatin1String noSuchTable("no such table: ");
    if (message.startsWith(noSuchTable))
      Raise(kDbTableNotFound, QStringLiteral("Tabelul \"%1\" nu exista in baza de date \"%2\": fisierul nu este o baza "
                                             "de date completa a programului. %3")
                                  .arg(message.mid(noSuchTable.size()).section(QLatin1Char('.'), -1), file,
                                       kRestoreAdvice));
    Raise(kDbSyntax, QStringLiteral("Interogarea nu este corecta (%1).").arg(message));
  }
  const QString failed = phase == Phase::Write
                             ? QStringLiteral("Scrierea in baza de date \"%1\" a esuat: ").arg(file)
                             : QStringLiteral("Citirea din baza de date \"%1\" a esuat: ").arg(file);
  switch (rc & 0xff) {
    // Both codes mean another connection holds the database. They are raised as DatabaseBusyError
    // so the caller may try the same work again.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      RaiseBusy(failed + QStringLiteral("baza de date este folosita chiar acum de alt post de lucru. "
                                        "Incercati din nou peste cateva momente."));
    case SQLITE_FULL:
      RaiseFull(failed + QStringLiteral("discul pe care se afla este plin. Eliberati spatiu pe disc "
                                        "si incercati din nou."));
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      RaiseFileError(kDbWriteFailed,
                     failed + QStringLiteral("discul pe care se afla nu poate fi citit sau scris. Verificati "
                                             "discul (sau legatura cu calculatorul pe care se afla baza de "
                                             "date) si incercati din nou."));
    case SQLITE_NOMEM:
      Raise(kDbWriteFailed, failed + QStringLiteral("memoria calculatorului nu ajunge. Inchideti alte "
                                                    "programe si incercati din nou."));
    // The whole result code is printed, extended part included, so the administrator sees the
    // exact failure.
    default:
      Raise(kDbWriteFailed, failed + QStringLiteral("motorul bazei de date a raspuns cu codul %1. Incercati din "
                                                    "nou; daca se repeta, cereti ajutorul administratorului.")
                                         .arg(rc));
  }
}

QString UnrecognizedFile(const QString& path) {
  return QStringLiteral("Fisierul \"%1\" nu este o baza de date recunoscuta sau este deteriorat. %2")
      .arg(QDir::toNativeSeparators(path), kRestoreAdvice);
}

void RaiseInvalidPattern() { Raise(kDbSyntax, QStringLiteral("Sablonul de cautare nu este valid.")); }

// a"b becomes "a""b".
QString QuoteName(const QString& name) {
  QString inner = name;
  inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

Statement::Statement(sqlite3* db, const QString& sql, Phase phase) : db_(db), phase_(phase) {
  const QByteArray text = sql.toUtf8();
  // Only the first statement in the text is prepared; any text after it is never run.
  const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    // The engine accepts a null statement here, so finalizing is correct whether or not prepare
    // left one.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    RaiseEngineError(db_, rc, Phase::Prepare);
  }
  // Text made only of whitespace or comments prepares with SQLITE_OK but gives no statement.
  if (!stmt_) Raise(kDbSyntax, QStringLiteral("Interogarea este goala."));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
  // An invalid QVariant and a null one both bind SQL NULL.
  if (!value.isValid() || value.isNull()) {
    sqlite3_bind_null(stmt, index);
    return;
  }
  // Every integer type, Bool included, binds as a 64-bit integer, so true is stored as 1.
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
      sqlite3_bind_int64(stmt, index, value.toLongLong());
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_bind_double(stmt, index, value.toDouble());
      return;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      // SQLITE_TRANSIENT makes the engine copy the bytes, because the local QByteArray is gone
      // once this returns.
      sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
      return;
    }
    // Every other type, QString included, binds as its toString() text.
    default: {
      // The empty text is bound as a text of length 0, never as Null.
      const QByteArray text = value.toString().toUtf8();
      // The engine binds NULL for a null text pointer, so the text of a null QByteArray is passed
      // as "".
      sqlite3_bind_text(stmt, index, text.isNull() ? "" : text.constData(), int(text.size()),
                        SQLITE_TRANSIENT);
      return;
    }
  }
}

void Statement::Bind(const QVariantList& params) {
  // Resetting and clearing the bindings means a reused statement starts from its first row, and no
  // value of the previous call stays bound.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  const int expected = sqlite3_bind_parameter_count(stmt_);
  // "a = ? AND b = ?" expects 2 values. Passing 1 raises kDbSyntax before anything runs.
  if (expected != params.size())
    Raise(kDbSyntax, QStringLiteral("Interogarea asteapta %1 valori si a primit %2.")
                         .arg(expected)
                         .arg(params.size()));
  for (int i = 0; i < params.size(); ++i) BindValue(stmt_, i + 1, params[i]);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The statement is reset before raising so it can be bound and stepped again. The error is
  // classed by the phase the statement was made for. RaiseEngineError always throws, so Step never
  // falls off its end.
  sqlite3_reset(stmt_);
  RaiseEngineError(db_, rc, phase_);
}

void Statement::Reset() { sqlite3_reset(stmt_); }

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::ColumnName(int column) const {
  return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::OriginTable(int column) const {
  return QString::fromUtf8(sqlite3_column_table_name(stmt_, column));
}

QString Statement::OriginColumn(int column) const {
  return QString::fromUtf8(sqlite3_column_origin_name(stmt_, column));
}

QVariant Statement::Value(int column) const {
  // Decided by the storage class of the value in this row, not by the column's declared type, so
  // one column may give different types on different rows.
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_BLOB: {
      const void* data = sqlite3_column_blob(stmt_, column);
      return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt_, column)));
    }
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of
      // the UTF-8 form just fetched. The bytes go through StoredText before the caller sees them.
      return QVariant(StoredText(QByteArrayView(text, sqlite3_column_bytes(stmt_, column))));
    }
  }
}

// The engine converts the value: NULL reads as 0 and text is converted to a number.
qint64 Statement::Int64(int column) const { return sqlite3_column_int64(stmt_, column); }

}  // namespace platform::db_detail
