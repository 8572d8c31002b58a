#pragma once

#include <memory>

#include "platform/qt/WindowSystem.h"

namespace quibbix {

// sway, whichever protocol the program speaks to it (its own Wayland, or X11 through Xwayland),
// which answers the pointer and compositing questions. sway has no minimised windows and ignores
// the request, from Wayland and X11 programs alike; it centres every new floating window on the
// output, not over its parent, but carries out its clients' commands to move one.
class SwayWindowSystem : public WindowSystem {
  public:
    explicit SwayWindowSystem(std::unique_ptr<WindowSystem> protocol)
        : protocol_(std::move(protocol)) {}

    bool leftButtonDownNow() const override { return protocol_->leftButtonDownNow(); }
    bool composites() const override { return protocol_->composites(); }
    bool minimises() const override { return false; }
    bool moveForTheProgram(QWidget* window) override {
        return protocol_->moveForTheProgram(window);
    }
    void keepCentredOver(QWidget* window, const QWidget* over) override;
    // sway turns a program's own request for the focus into a mark of urgency (its default
    // focus_on_window_activation), so the window is focused through sway's own command.
    void bringToFront(QWidget* window) override;

  private:
    std::unique_ptr<WindowSystem> protocol_;
};

}  // namespace quibbix
