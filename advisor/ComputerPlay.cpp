#include "advisor/ComputerPlay.h"

#include <cmath>
#include <stdexcept>

namespace quibbix::advisor {

const LevelStrength& strengthOf(ComputerLevel level) {
    static constexpr std::array<LevelStrength, ComputerLevels.size()> Strengths{{
        {ComputerLevel::Beginner, 2.2, 200},
        {ComputerLevel::Casual, 1.2, 230},
        {ComputerLevel::Strong, 0.6, 250},
        {ComputerLevel::Perfect, 0.0, 258.18},
    }};
    return Strengths[static_cast<size_t>(level)];
}

ComputerChooser::ComputerChooser(ComputerLevel level, uint64_t seed)
    : carelessness_(strengthOf(level).carelessness), draws_(seed) {}

const Choice& ComputerChooser::choose(const std::vector<Choice>& choices) {
    if (choices.empty()) {
        throw std::invalid_argument("a computer player was offered no choice");
    }
    if (carelessness_ <= 0 || choices.size() == 1) {
        return choices.front();
    }
    const double best = choices.front().expected;
    weights_.clear();
    double sum = 0;
    for (const Choice& choice : choices) {
        sum += std::exp((choice.expected - best) / carelessness_);
        weights_.push_back(sum);
    }
    const double drawn = std::uniform_real_distribution<double>(0, sum)(draws_);
    for (size_t i = 0; i < choices.size(); ++i) {
        if (drawn < weights_[i]) {
            return choices[i];
        }
    }
    return choices.back();
}

}  // namespace quibbix::advisor
