#include "window/DiceSeed.h"

#include <algorithm>
#include <charconv>

namespace quibbix {

std::optional<uint32_t> diceSeedFrom(std::string_view text) {
    // from_chars alone would take a leading minus sign, and stop at the first other character.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace quibbix
