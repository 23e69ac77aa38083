#pragma once
// The resolution that texts are laid out at, whatever they are drawn on, and a device of
// that resolution to lay them out on: the fit rule measures and breaks every text there,
// so that the screen and the paper fit and break it alike.

class QPaintDevice;

namespace platform {

inline constexpr double kTextLayoutDpi = 1200;
const QPaintDevice* TextLayoutDevice();

}  // namespace platform
