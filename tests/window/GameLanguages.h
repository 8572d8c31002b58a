#pragma once

#include <array>

// A locale of each language the game speaks, English included: for the checks that a language's
// words fit where they are shown.
namespace quibbix::test {

inline constexpr std::array<const char*, 6> GameLanguages{"en_GB", "de_DE", "fr_FR",
                                                          "es_ES", "it_IT", "pt_BR"};

}  // namespace quibbix::test
