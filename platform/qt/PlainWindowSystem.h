#pragma once

#include "platform/qt/WindowSystem.h"

namespace quibbix {

// A platform without a window system of its own to ask (offscreen): the toolkit's word stands.
class PlainWindowSystem : public WindowSystem {
  public:
    bool leftButtonDownNow() const override { return true; }
    bool composites() const override { return true; }
    bool minimises() const override { return true; }
    bool moveForTheProgram(QWidget*) override { return false; }
    void keepCentredOver(QWidget*, const QWidget*) override {}
};

}  // namespace quibbix
