#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/Translatable.h"

namespace quibbix {

// The thirteen boxes of the score card, top to bottom.
enum class Box {
    Ones,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    ThreeOfAKind,
    FourOfAKind,
    FullHouse,
    SmallStraight,
    LargeStraight,
    Chance,
    FiveOfAKind,  // filled by the award of a roll, never by a click
};

inline constexpr int BoxCount = 13;

// Every box, top to bottom.
inline constexpr std::array<Box, BoxCount> AllBoxes{
    Box::Ones,          Box::Twos,         Box::Threes,      Box::Fours,     Box::Fives,
    Box::Sixes,         Box::ThreeOfAKind, Box::FourOfAKind, Box::FullHouse, Box::SmallStraight,
    Box::LargeStraight, Box::Chance,       Box::FiveOfAKind};

// Its row on the card, 0 at the top.
constexpr std::size_t rowOf(Box box) {
    return static_cast<std::size_t>(box);
}

// One value for each box, indexed by the box (or by its row).
template <typename T>
struct PerBox : std::array<T, BoxCount> {
    using std::array<T, BoxCount>::operator[];
    constexpr T& operator[](Box box) { return (*this)[rowOf(box)]; }
    constexpr const T& operator[](Box box) const { return (*this)[rowOf(box)]; }
};

// Ones to Sixes: each counts the dice of one face.
constexpr bool isUpper(Box box) {
    return box <= Box::Sixes;
}

// The pips an upper box counts.
constexpr int pipsCountedBy(Box box) {
    return static_cast<int>(box) + 1;
}

// What a box is called: `name` when it is spoken, `label` as printed on the card; in English, which
// the window translates.
struct BoxCaption {
    std::string_view name;
    std::string_view label;
};

inline constexpr std::array<BoxCaption, BoxCount> BoxCaptions{{
    {QUIBBIX_TEXT("Box", "Ones"), QUIBBIX_TEXT("Card", "1's")},
    {QUIBBIX_TEXT("Box", "Twos"), QUIBBIX_TEXT("Card", "2's")},
    {QUIBBIX_TEXT("Box", "Threes"), QUIBBIX_TEXT("Card", "3's")},
    {QUIBBIX_TEXT("Box", "Fours"), QUIBBIX_TEXT("Card", "4's")},
    {QUIBBIX_TEXT("Box", "Fives"), QUIBBIX_TEXT("Card", "5's")},
    {QUIBBIX_TEXT("Box", "Sixes"), QUIBBIX_TEXT("Card", "6's")},
    {QUIBBIX_TEXT("Box", "Three of a kind"), QUIBBIX_TEXT("Card", "3 of a kind")},
    {QUIBBIX_TEXT("Box", "Four of a kind"), QUIBBIX_TEXT("Card", "4 of a kind")},
    {QUIBBIX_TEXT("Box", "Full house"), QUIBBIX_TEXT("Card", "Full House")},
    {QUIBBIX_TEXT("Box", "Small straight"), QUIBBIX_TEXT("Card", "Small Straight")},
    {QUIBBIX_TEXT("Box", "Large straight"), QUIBBIX_TEXT("Card", "Large Straight")},
    {QUIBBIX_TEXT("Box", "Chance"), QUIBBIX_TEXT("Card", "Chance")},
    {QUIBBIX_TEXT("Box", "Quibbix!!"), QUIBBIX_TEXT("Card", "QUIBBIX!!")},
}};

constexpr const BoxCaption& captionOf(Box box) {
    return BoxCaptions[rowOf(box)];
}

// The two sums below the boxes.
inline constexpr BoxCaption BonusCaption{QUIBBIX_TEXT("Box", "Bonus"),
                                         QUIBBIX_TEXT("Card", "Bonus")};
inline constexpr BoxCaption TotalCaption{QUIBBIX_TEXT("Box", "Total"),
                                         QUIBBIX_TEXT("Card", "Total:")};

}  // namespace quibbix
