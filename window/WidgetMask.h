#pragma once

#include <QRegion>

namespace quibbix {

// The mask that shows exactly `outline` of a widget. Qt reads an empty mask as "no mask", which
// shows the whole widget; an outline with no pixels must show nothing at all, so it becomes one
// pixel outside the widget.
inline QRegion maskShowingOnly(const QRegion& outline) {
    return outline.isEmpty() ? QRegion(-1, -1, 1, 1) : outline;
}

}  // namespace quibbix
