#pragma once

#include <Qt>

// The order of the board's own work posted within one pass of the event loop: the frame first (Qt
// posts a window's repaint at Qt::LowEventPriority), then its sound, then the record's write, so
// that neither the frame nor its sound waits for the disk. A sound asked for before its repaint
// still comes after it, as a roll's does.
namespace quibbix::priority {

inline constexpr int AfterRepaints = Qt::LowEventPriority - 1;
inline constexpr int AfterFrameAndSound = Qt::LowEventPriority - 2;

}  // namespace quibbix::priority
