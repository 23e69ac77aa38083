/*
 * Keeps the button's icon in step with its state. The pressed and released signals, the mouse's
 * Enter and Leave events and every picture setter all call ShowState. ShowState asks ShownPicture
 * for the down picture while the button is pressed, the over picture while hovered, and otherwise
 * the normal one. A null picture for a state falls back to the next one in that order, and when
 * none is left the icon is cleared.
 */
#include "platform/controls/PictureButton.h"

#include <QEvent>

namespace platform {
namespace {

QPixmap Load(const QString& path) {
  // A missing or unreadable file gives a null picture: the state shows none.
  return path.isEmpty() ? QPixmap() : QPixmap(path);
}

}  // namespace

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  connect(this, &QAbstractButton::pressed, this, &PictureButton::ShowState);
  connect(this, &QAbstractButton::released, this, &PictureButton::ShowState);
}

void PictureButton::SetPicture(const QPixmap& picture) { normal_ = picture; ShowState(); }
void PictureButton::SetPicture(const QString& path) { SetPicture(Load(path)); }
void PictureButton::SetPictureOver(const QPixmap& picture) { over_ = picture; ShowState(); }
void PictureButton::SetPictureOver(const QString& path) { SetPictureOver(Load(path)); }
void PictureButton::SetPictureDown(const QPixmap& picture) { down_ = picture; ShowState(); }
void PictureButton::SetPictureDown(const QString& path) { SetPictureDown(Load(path)); }

const QPixmap& PictureButton::ShownPicture() const {
  if (isDown() && !down_.isNull()) return down_;
  if (hovered_ && !over_.isNull()) return over_;
  return normal_;
}

bool PictureButton::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Enter: hovered_ = true; ShowState(); break;
    case QEvent::Leave: hovered_ = false; ShowState(); break;
    default: break;
  }
  // Every event, Enter and Leave included, still reaches QPushButton after hovered_ is updated.
  return QPushButton::event(e);
}

void PictureButton::ShowState() {
  const QPixmap& shown = ShownPicture();
  if (shown.isNull()) {
    setIcon(QIcon());
    return;
  }
  setIcon(QIcon(shown));
  // The icon takes the picture's own size in device-independent pixels rather than the button's
  // default icon size.
  setIconSize(shown.deviceIndependentSize().toSize());
}

}  // namespace platform
