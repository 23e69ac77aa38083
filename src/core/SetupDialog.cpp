/*
 * Builds the frame that set-up dialogs share, in twips: a top band in the palette's base colour
 * with a picture and a title, and a bottom band with OK and Cancel centred side by side. The
 * caption, size, title, font and title alignment come in through Frame. The button pictures are
 * set by LoadButtonPictures, apart from the constructor.
 */
#include "core/SetupDialog.h"

#include <QFrame>
#include <QLabel>

#include "core/DialogParts.h"
#include "core/ImagePaths.h"
#include "platform/system/Twips.h"

namespace core {

using platform::TwipsRect;

namespace {
// Shared by both bands, so the bottom band always starts 735 twips above the dialog's bottom edge.
constexpr double kBandHeight = 735;
}

SetupDialog::SetupDialog(const Frame& frame) {
  SetFixedDialog(this, frame.caption, frame.widthTwips, frame.heightTwips);

  picSus = new QFrame(this);
  picSus->setObjectName("picSus");
  picSus->setGeometry(TwipsRect(0, 0, frame.widthTwips, kBandHeight));
  picSus->setAutoFillBackground(true);
  QPalette window = picSus->palette();
  // The band's background takes the Base colour (that of text fields) instead of the dialog's face
  // colour.
  window.setColor(QPalette::Window, window.color(QPalette::Base));
  picSus->setPalette(window);

  imgInfo = new QLabel(picSus);
  imgInfo->setObjectName("imgInfo");
  imgInfo->setGeometry(TwipsRect(60, 30, 675, 675));
  imgInfo->setAlignment(Qt::AlignCenter);

  lblInfo = new QLabel(frame.title, picSus);
  lblInfo->setObjectName("lblInfo");
  // The title starts right of the 675-twip picture and is 1000 twips narrower than the dialog: for
  // a width of 6000 it is 5000 twips wide from x 840.
  lblInfo->setGeometry(TwipsRect(840, 150, frame.widthTwips - 1000, 435));
  QFont titleFont(frame.fontFamily);
  titleFont.setPointSizeF(13.5);
  titleFont.setBold(true);
  lblInfo->setFont(titleFont);
  // Only the horizontal alignment comes from Frame; the title is always centred vertically.
  lblInfo->setAlignment(frame.titleAlignment | Qt::AlignVCenter);
  QPalette green = lblInfo->palette();
  green.setColor(QPalette::WindowText, QColor(0, 128, 0));
  lblInfo->setPalette(green);

  picJos = new QFrame(this);
  picJos->setObjectName("picJos");
  picJos->setGeometry(TwipsRect(0, frame.heightTwips - kBandHeight, frame.widthTwips, kBandHeight));
  picJos->setFrameShape(QFrame::StyledPanel);
  QFont buttonFont(frame.fontFamily);
  buttonFont.setPointSizeF(9.75);
  buttonFont.setBold(true);
  cmdOK = new platform::PictureButton(QStringLiteral("OK"), picJos);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new platform::PictureButton(QStringLiteral("Cancel"), picJos);
  cmdCancel->setObjectName("cmdCancel");
  const double buttonWidth = 1335, gap = 240;
  // Centres the pair of buttons with their gap: for a width of 6000, left = (6000 - 2670 - 240) /
  // 2 = 1545, and Cancel starts at 1545 + 1335 + 240 = 3120.
  const double left = (frame.widthTwips - 2 * buttonWidth - gap) / 2;
  cmdOK->setGeometry(TwipsRect(left, 90, buttonWidth, 555));
  cmdCancel->setGeometry(TwipsRect(left + buttonWidth + gap, 90, buttonWidth, 555));
  for (platform::PictureButton* b : {cmdOK, cmdCancel}) {
    b->setFont(buttonFont);
    // Neither button becomes the default when it takes the focus, so Enter is not sent to
    // whichever button has the focus.
    b->setAutoDefault(false);
  }
}

void SetupDialog::LoadButtonPictures() {
  SetButtonPicture(cmdOK, images::ImgOk);
  SetButtonPicture(cmdCancel, images::ImgCancel);
}

void SetupDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred after the base show, once the window has its frame.
  CentreOnOwner(this);
}

}  // namespace core
