/*
 * Types a formatted paragraph into the contract annex editor through its toolbar, as a clerk
 * would, then saves a picture of the window and prints the text through the toolbar into a PDF
 * file. The print dialog is answered by a script that chooses a PDF printer with the given path.
 * Both file paths go to the standard output, and failures go to the standard error. The form is
 * unloaded at the end, and the result is true only when both files were made.
 */
#include "AnexaPrints.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextCursor>
#include <QToolButton>
#include <cstdio>

#include "document_forms/frmAnexa.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/Toolbar.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/system/Forms.h"

namespace snapshot {

bool WriteAnexaPrints(const QDir& folder) {
  using document_forms::frmAnexa;
  frmAnexa* anexa = platform::Forms::Get<frmAnexa>();
  anexa->show();
  QApplication::processEvents();

  // A paragraph typed and formatted as the clerk would: a bold, a italic and an
  // underlined word, in Times New Roman 12, the paragraph aligned left.
  platform::RichTextBox* text = anexa->rtfAnunt;
  text->moveCursor(QTextCursor::End);
  QTextCharFormat body;
  body.setFontFamilies({QStringLiteral("Times New Roman")});
  body.setFontPointSize(12);
  text->mergeCurrentCharFormat(body);
  text->insertPlainText(QString::fromUtf8("Părțile convin ca autovehiculul să fie predat "));
  // The same toolbar button is clicked before and after the word, so the format it sets covers
  // only that word's text.
  const auto word = [&](const QString& w, int button) {
    anexa->tlbAnunt->Button(button)->click();
    text->insertPlainText(w);
    anexa->tlbAnunt->Button(button)->click();
  };
  word(QStringLiteral("cumparatorului"), frmAnexa::kBold);
  text->insertPlainText(QString::fromUtf8(" la data semnării, "));
  word(QStringLiteral("impreuna cu actele sale"), frmAnexa::kItalic);
  text->insertPlainText(QString::fromUtf8(", iar prețul se achită "));
  word(QStringLiteral("integral"), frmAnexa::kUnderline);
  text->insertPlainText(QString::fromUtf8(" în numerar."));
  // Right alignment is clicked first and left last, so the alignment buttons are both exercised
  // and the paragraph ends aligned left.
  anexa->tlbAnunt->Button(frmAnexa::kRight)->click();
  anexa->tlbAnunt->Button(frmAnexa::kLeft)->click();
  QApplication::processEvents();

  // A failed picture does not stop the PDF print; ok only records that something failed.
  bool ok = true;
  const QString png = folder.filePath(QStringLiteral("frmAnexa.png"));
  if (anexa->grab().save(png)) {
    std::printf("%s\n", qPrintable(png));
  } else {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
    ok = false;
  }

  // Printed through the toolbar, the dialog answered with a PDF file.
  const QString pdf = folder.filePath(QStringLiteral("frmAnexa.pdf"));
  {
    // The scripted answer lives only in this block, so it covers just the dialog opened by the
    // print click.
    platform::CommonDialogScript dialog;
    dialog.ChoosePrinterPdf({pdf});
    anexa->tlbAnunt->Button(frmAnexa::kPrint)->click();
  }
  // Success is judged only by the PDF file being there after the click.
  if (QFileInfo::exists(pdf)) {
    std::printf("%s\n", qPrintable(pdf));
  } else {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(pdf));
    ok = false;
  }
  // The form is unloaded whether or not either file was written.
  platform::Forms::Unload<frmAnexa>();
  return ok;
}

}  // namespace snapshot
