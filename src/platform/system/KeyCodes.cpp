/*
 * Maps Qt's two Enter keys and the four arrows to the program's fixed key codes; any other key
 * passes through unchanged.
 */
#include "platform/system/KeyCodes.h"

#include <Qt>

namespace platform {

int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    default: return qtKey;
  }
}

}  // namespace platform
