#pragma once

#include <cstdint>
#include <random>

#include "ports/Services.h"

namespace quibbix {

// Uniform numbers from a generator seeded once: from the time of day, so that every game rolls
// differently, or with a seed given for a test or a replay, which rolls the same every time.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint32_t seed);

    double nextUniform() override;

  private:
    std::mt19937_64 engine_;
};

// Seconds since local midnight, which seed a new game.
float secondsSinceMidnight();
// The seed of a game started `secondsSinceMidnight` after midnight.
uint32_t seedAt(float secondsSinceMidnight);

}  // namespace quibbix
