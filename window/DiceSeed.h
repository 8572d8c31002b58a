#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quibbix {

// The environment variable that seeds the dice for a test or a replay: the same seed rolls the same
// dice for the same moves. Without it the dice are seeded from the time of day.
inline constexpr const char* DiceSeedVariable = "QUIBBIX_DICE_SEED";

// The seed `text` gives: a decimal number from 0 to 4294967295, digits only; none for anything
// else.
std::optional<uint32_t> diceSeedFrom(std::string_view text);

}  // namespace quibbix
