#pragma once

#include "advisor/Hint.h"

namespace quibbix::bench {

// The costliest moment for a hint: the first roll of a game, every box open, so the whole turn is
// worked out.
inline advisor::Moment costliestHint() {
    advisor::Moment moment;
    moment.faces = {2, 3, 3, 5, 6};
    moment.rollsLeft = 2;
    return moment;
}

}  // namespace quibbix::bench
