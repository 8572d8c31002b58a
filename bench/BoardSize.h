#pragma once

// The board's size in pixels, from the window's own layout, converted as the window converts it.

#include "window/Layout.h"

namespace bench {

inline const int BoardWidth = quibbix::pixelsFromTwips(quibbix::layout::WindowWidth);
inline const int BoardHeight = quibbix::pixelsFromTwips(quibbix::layout::WindowHeight);

}  // namespace bench
