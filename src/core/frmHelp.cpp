/*
 * Shows the usage guide: the help.rtf file next to the program is read into a read-only rich text
 * box, with a Print and an Exit button on a strip along the bottom. The constructor builds the
 * widgets, wires the buttons, loads the guide, then lays everything out. Sizes are worked in twips
 * and turned into pixels. Every resize lays the text and strip out again. Printing borrows the
 * shared common dialog of the MDIVelorast main window.
 */
#include "core/frmHelp.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTextCursor>

#include "core/AppState.h"
#include "core/ErrorGuard.h"
#include "core/ImagePaths.h"
#include "core/MDIVelorast.h"
#include "platform/controls/RichTextBox.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/rtf/RtfReader.h"
#include "platform/system/Forms.h"
#include "platform/system/Twips.h"

namespace core {

using platform::PixelsToTwips;
using platform::TwipsRect;

namespace {

// The text takes the window's height less this strip and kMargin: a window 6540 twips high gives
// text 6540 - 915 - 100 = 5525 twips high, with the strip's top at 5625.
constexpr double kStripHeight = 915;  // picJos
constexpr double kMargin = 100;       // right of the text, and between it and the strip
constexpr double kButtonWidth = 1485, kButtonHeight = 795;

QFont ButtonFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(9.75);
  f.setBold(true);
  return f;
}

}  // namespace

frmHelp::frmHelp() {
  // Closing, through cmdExit or the frame, destroys the window and its widgets.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Informatii despre utilizarea aplicatiei"));
  resize(platform::TwipsToPixels(7290), platform::TwipsToPixels(6540));

  rtfHelp = new platform::RichTextBox(this);
  rtfHelp->setObjectName("rtfHelp");
  rtfHelp->move(0, platform::TwipsToPixels(30));
  rtfHelp->setReadOnly(true);  // nothing typed here could be kept
  rtfHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  picJos = new QFrame(this);
  picJos->setObjectName("picJos");
  cmdPrint = new platform::PictureButton(QStringLiteral("Print"), picJos);
  cmdPrint->setObjectName("cmdPrint");
  cmdPrint->setGeometry(TwipsRect(30, 30, kButtonWidth, kButtonHeight));
  cmdExit = new platform::PictureButton(QStringLiteral("Exit"), picJos);
  cmdExit->setObjectName("cmdExit");
  // This x only holds until Form_Resize, which moves Exit against the right edge.
  cmdExit->setGeometry(TwipsRect(4860, 30, kButtonWidth, kButtonHeight));
  for (platform::PictureButton* b : {cmdPrint, cmdExit}) b->setFont(ButtonFont());
  setTabOrder(rtfHelp, cmdPrint);
  setTabOrder(cmdPrint, cmdExit);

  connect(cmdPrint, &platform::PictureButton::clicked, this, &frmHelp::cmdPrint_Click);
  connect(cmdExit, &platform::PictureButton::clicked, this, &frmHelp::cmdExit_Click);
  // Gives the first layout for the size set above; later sizes come through resizeEvent.
  Form_Load();
  Form_Resize();
}

void frmHelp::Form_Load() {
  const QString path = AppPath + QStringLiteral("/help.rtf");
  QFile file(path);
  const bool opened = file.open(QIODevice::ReadOnly);
  // The file is read only if it opened. Success is judged by the reader's rtf result, not by the
  // open alone.
  const bool read = opened && platform::rtf::ReadRtf(file.readAll(), *rtfHelp->document()).rtf;
  rtfHelp->moveCursor(QTextCursor::Start);  // the guide opens at its beginning
  if (!read) {
    // Drops whatever a failed read may have left in the document, so the box stays empty behind
    // the message.
    rtfHelp->clear();
    const QString why = opened ? QStringLiteral("nu este un text RTF sau este deteriorat")
                               : QStringLiteral("lipseste sau nu poate fi deschis");
    platform::MsgBox(QStringLiteral("Ghidul de utilizare nu poate fi afisat: fisierul \"%1\" %2. Reinstalati "
                                    "programul (sau cereti administratorului sa o faca).")
                         .arg(QDir::toNativeSeparators(path), why),
                     platform::vbExclamation);
  }
  // The button pictures are loaded whether or not the guide could be shown.
  LoadButtonPictures();
}

void frmHelp::LoadButtonPictures() {
  SetButtonPicture(cmdPrint, images::ImgPrint);
  SetButtonPicture(cmdExit, images::ImgExit);
}

void frmHelp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmHelp::Form_Resize() {
  // A minimized window has no useful size, so the last layout is kept.
  if (isMinimized()) return;
  const double width = PixelsToTwips(this->width()), height = PixelsToTwips(this->height());
  // The text never gets a negative size, however small the window.
  rtfHelp->resize(platform::TwipsToPixels(qMax(0.0, width - kMargin)),
                  platform::TwipsToPixels(qMax(0.0, height - kStripHeight - kMargin)));
  picJos->setGeometry(TwipsRect(0, height - kStripHeight, width, kStripHeight));
  // Exit's left is the width less its own width, in twips, less the margin: at 7290 twips wide and
  // 1485 twips of button, 7290 - 1485 - 100 = 5705. Its height stays as the constructor set it.
  cmdExit->move(platform::TwipsToPixels(width - cmdExit->width() * platform::kTwipsPerPixel - kMargin),
                cmdExit->y());
}

void frmHelp::cmdExit_Click() { close(); }

void frmHelp::cmdPrint_Click() {
  // Only a No answer stops here; any other answer goes on to print.
  if (platform::MsgBox(QStringLiteral("Sigur doriti sa tipariti textul de mai sus"), platform::vbYesNo) == platform::vbNo)
    return;
  try {
    platform::CommonDialog& cdgOpen = platform::Forms::Get<MDIVelorast>()->cdgOpen;
    // frmSetPage's colour choice also uses this shared dialog, so the orientation is set before
    // every print.
    cdgOpen.Orientation = platform::cdlPortrait;
    rtfHelp->PrintThroughDialog(cdgOpen, platform::cdlPDReturnDC);
  } catch (const std::exception& error) {
    // A cancelled dialog prints nothing and says nothing; a printer that did not take the
    // text says so.
    ReportFailedPrint(error);
  }
}

// Prints through the text box.
void frmHelp::SelPrint(QPrinter& printer) { rtfHelp->SelPrint(printer); }

}  // namespace core
