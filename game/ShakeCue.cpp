/*
 * Plays the shake cue on the first pointer pass after arming, then disarms.
 */
#include "game/ShakeCue.h"

namespace quibbix {

void ShakeCue::pointerOverRoll() {
    if (armed_) {
        armed_ = false;
        sounds_.play(Cue::Shake);
    }
}

}  // namespace quibbix
