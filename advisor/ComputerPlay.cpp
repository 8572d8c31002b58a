/*
 * Turns best play's ranked choices into a computer opponent's moves. `strengthOf` gives each level
 * a carelessness. `ComputerChooser` draws one choice with weight e^(-loss/carelessness), or takes
 * the best outright at zero. `ComputerPlayer` draws once per roll, caching the choice with the
 * card, faces and roll count it was made at. Each later call returns a single move: one die
 * toggled, then a roll or the entry.
 */
#include "advisor/ComputerPlay.h"

#include <cmath>
#include <stdexcept>

#include "advisor/TurnStart.h"

namespace quibbix::advisor {

const LevelStrength& strengthOf(ComputerLevel level) {
    static constexpr std::array<LevelStrength, ComputerLevels.size()> Strengths{{
        {ComputerLevel::Beginner, 2.2, 200},
        {ComputerLevel::Casual, 1.2, 230},
        {ComputerLevel::Strong, 0.6, 250},
        {ComputerLevel::Perfect, 0.0, 258.18},
    }};
    // The table is indexed by the level's underlying value, so its rows must stay in the enum's
    // order.
    return Strengths[static_cast<size_t>(level)];
}

ComputerChooser::ComputerChooser(ComputerLevel level, uint64_t seed)
    : carelessness_(strengthOf(level).carelessness), draws_(seed) {}

const Choice& ComputerChooser::choose(const std::vector<Choice>& choices) {
    if (choices.empty()) {
        throw std::invalid_argument("a computer player was offered no choice");
    }
    // At zero carelessness, or with a single choice, nothing is drawn and `draws_` does not
    // advance.
    if (carelessness_ <= 0 || choices.size() == 1) {
        return choices.front();
    }
    const double best = choices.front().expected;
    weights_.clear();
    double sum = 0;
    for (const Choice& choice : choices) {
        // Losses are measured against the first, largest value, so every exponent is at most zero
        // and the best weighs 1. With carelessness 1.2, a choice 2.4 points worse weighs e^-2,
        // about 0.135. `weights_` holds running sums.
        sum += std::exp((choice.expected - best) / carelessness_);
        weights_.push_back(sum);
    }
    // A draw in [0, sum) falls into the span of the first running sum above it.
    const double drawn = std::uniform_real_distribution<double>(0, sum)(draws_);
    for (size_t i = 0; i < choices.size(); ++i) {
        if (drawn < weights_[i]) {
            return choices[i];
        }
    }
    // Reached only if rounding leaves the draw at or above the last running sum.
    return choices.back();
}

ComputerPlayer::ComputerPlayer(Advisor& advisor, ComputerLevel level, uint64_t seed)
    : advisor_(advisor), chooser_(level, seed) {}

ComputerMove ComputerPlayer::nextMove(const GameState& game) {
    if (game.card.full()) {
        throw std::invalid_argument("a computer player has no move on a full card");
    }
    // No roll yet this turn, so the previous turn's choice is dropped.
    if (game.rollsTaken == 0) {
        chosen_.reset();
        return {.kind = ComputerMove::Kind::Roll};
    }
    const std::array<int, DieCount> faces = game.faces();
    // The choice is redrawn only when the roll, faces or card changed. Otherwise the toggles
    // spread over several calls would follow different draws.
    if (!chosen_ || chosenAt_ != game.rollsTaken || chosenFaces_ != faces ||
        chosenOn_ != game.card) {
        chosen_ = chooser_.choose(
            advisor_.choicesAfterRoll(turnStartOf(game.card.boxes), faces, game.rollsLeft()));
        chosenOn_ = game.card;
        chosenFaces_ = faces;
        chosenAt_ = game.rollsTaken;
    }
    if (chosen_->box) {
        return {.kind = ComputerMove::Kind::Score, .box = *chosen_->box};
    }
    const std::array<bool, DieCount> held = game.held();
    // Only the leftmost die that differs from the choice is toggled per call. The roll comes once
    // all five match.
    for (int die = 0; die < DieCount; ++die) {
        if (held[static_cast<size_t>(die)] != chosen_->held[static_cast<size_t>(die)]) {
            return {.kind = ComputerMove::Kind::ToggleDie, .die = die};
        }
    }
    return {.kind = ComputerMove::Kind::Roll};
}

}  // namespace quibbix::advisor
