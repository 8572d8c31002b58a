#pragma once

// How well a computer opponent plays: from a beginner's game to best play itself. The names are
// the ones the command lines take.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quibbix {

enum class ComputerLevel { Beginner, Casual, Strong, Perfect };

// Weakest first.
inline constexpr std::array<ComputerLevel, 4> ComputerLevels{
    ComputerLevel::Beginner, ComputerLevel::Casual, ComputerLevel::Strong, ComputerLevel::Perfect};

constexpr std::string_view nameOf(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Beginner:
            return "beginner";
        case ComputerLevel::Casual:
            return "casual";
        case ComputerLevel::Strong:
            return "strong";
        case ComputerLevel::Perfect:
            return "perfect";
    }
    return {};
}

constexpr std::optional<ComputerLevel> computerLevelNamed(std::string_view name) {
    for (ComputerLevel level : ComputerLevels) {
        if (nameOf(level) == name) {
            return level;
        }
    }
    return std::nullopt;
}

// Every level's name, weakest first: "beginner|…|perfect".
inline std::string computerLevelNames() {
    std::string names;
    for (ComputerLevel level : ComputerLevels) {
        // Appended piece by piece: GCC 12 at -O3 takes a C string put before a std::string for an
        // overlapping copy and warns (its -Wrestrict false positive).
        if (!names.empty()) {
            names += '|';
        }
        names += nameOf(level);
    }
    return names;
}

}  // namespace quibbix
