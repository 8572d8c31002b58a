#pragma once

#include "platform/qt/WindowSystem.h"

namespace quibbix {

// A window system asked nothing past the toolkit: a Wayland compositor with no extension of its
// own that the program knows, or a platform without windows of its own (offscreen). Wayland
// compositors blend by alpha and tell no program where the pointer's buttons are.
class PlainWindowSystem : public WindowSystem {
  public:
    explicit PlainWindowSystem(bool wayland) : wayland_(wayland) {}

    bool leftButtonDownNow() const override { return true; }
    bool composites() const override { return true; }
    bool minimises() const override { return true; }
    bool moveForTheProgram(QWidget* window) override;
    void keepCentredOver(QWidget*, const QWidget*) override {}

  private:
    bool wayland_;
};

}  // namespace quibbix
