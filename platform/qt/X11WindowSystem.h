#pragma once

#include "platform/qt/WindowSystem.h"

struct xcb_connection_t;

namespace quibbix {

// An X server, asked over the toolkit's own connection to it. X11 window managers place a
// transient window over its parent themselves, and let a program move its own window.
class X11WindowSystem : public WindowSystem {
  public:
    explicit X11WindowSystem(xcb_connection_t* connection) : connection_(connection) {}

    bool leftButtonDownNow() const override;
    bool composites() const override;
    bool minimises() const override { return true; }
    bool moveForTheProgram(QWidget*) override { return false; }
    void keepCentredOver(QWidget*, const QWidget*) override {}

  private:
    xcb_connection_t* connection_;
};

}  // namespace quibbix
