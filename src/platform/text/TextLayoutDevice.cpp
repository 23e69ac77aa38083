/*
 * Builds one 1×1 image at kTextLayoutDpi, once, and hands out its address as the layout device.
 */
#include "platform/text/TextLayoutDevice.h"

#include <QImage>

namespace platform {

const QPaintDevice* TextLayoutDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    // Dots per metre is dpi over 0.0254 metres an inch, rounded: 1200 gives 47244.
    image.setDotsPerMeterX(qRound(kTextLayoutDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kTextLayoutDpi / 0.0254));
    return image;
  }();
  return &device;
}

}  // namespace platform
