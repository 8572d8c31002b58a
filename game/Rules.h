#pragma once

// The numbers the game is played by, stated once: the scorecard keeps score by them, and best
// play's solver solves for them. Its solution's file carries them in its fingerprint, so that a
// solution for other numbers is never trusted.
namespace quibbix {

struct GameRules {
    int upperBonusThreshold;  // the upper boxes must sum to more than this for the bonus
    int upperBonus;
    int firstFiveOfAKindAward;  // the first five of a kind of a game
    int laterFiveOfAKindAward;  // each one after it
};

inline constexpr GameRules Rules{
    .upperBonusThreshold = 62,
    .upperBonus = 35,
    .firstFiveOfAKindAward = 50,
    .laterFiveOfAKindAward = 100,
};

}  // namespace quibbix
