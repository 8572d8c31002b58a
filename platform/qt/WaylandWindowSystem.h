#pragma once

#include "platform/qt/WindowSystem.h"

namespace quibbix {

// A Wayland compositor: it blends by alpha, tells no program where the pointer's buttons are, and
// moves a program's window for it. Where it offers GNOME's own extension (mutter), a question is
// made a dialog of the board through it, which mutter then centres over the board.
class WaylandWindowSystem : public WindowSystem {
  public:
    bool leftButtonDownNow() const override { return true; }
    bool composites() const override { return true; }
    bool minimises() const override { return true; }
    bool moveForTheProgram(QWidget* window) override;
    void keepCentredOver(QWidget* window, const QWidget* over) override;
};

}  // namespace quibbix
