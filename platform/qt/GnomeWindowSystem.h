#pragma once

#include "platform/qt/PlainWindowSystem.h"

namespace quibbix {

// mutter on Wayland, which centres a question over its parent only once GNOME's own extension has
// made it a dialog of that parent.
class GnomeWindowSystem : public PlainWindowSystem {
  public:
    GnomeWindowSystem() : PlainWindowSystem(true) {}

    void keepCentredOver(QWidget* window, const QWidget* over) override;
};

}  // namespace quibbix
