/*
 * Sets up the shared fixed dialog frame, places windows over the active window or the screen's
 * work area, and gives picture buttons one picture for every state.
 */
#include "core/DialogParts.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include "platform/system/Twips.h"

namespace core {

using platform::TwipsToPixels;

void SetFixedDialog(QDialog* dialog, const QString& caption, double widthTwips, double heightTwips) {
  dialog->setWindowTitle(caption);
  // Leaving out the minimise and maximise hints keeps only the system menu and the close button on
  // the title bar; the fixed-size hint gives a non-resizable border on Windows.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  dialog->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
}

void CentreOnOwner(QWidget* window) {
  QWidget* owner = QApplication::activeWindow();
  // When nothing is active, or the window is itself the active one and would centre on itself, the
  // screen is used instead.
  if (!owner || owner == window) {
    CentreOnScreen(window);
    return;
  }
  QRect frame = window->frameGeometry();
  frame.moveCenter(owner->frameGeometry().center());
  window->move(frame.topLeft());
}

void CentreOnScreen(QWidget* window) {
  // A window not yet placed may report no screen, so the primary screen is used; with no screen at
  // all the window is left where it is.
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void SetButtonPicture(platform::PictureButton* button, const QString& path) {
  if (path.isEmpty()) return;
  button->SetPicture(path);
  button->SetPictureOver(path);
  button->SetPictureDown(path);
}

}  // namespace core
