#pragma once

#include <QVariant>
#include <optional>

// How the board's controls show themselves to assistive technology: their roles, names, states and
// values, and their click as the press action.
namespace quibbix {

// Gives Qt the accessibility of the board's controls, once before any window shows.
void installBoardAccessibility();

// A control's number as the value interface gives it: an absent one as NaN, not as 0.
QVariant accessibleValue(std::optional<double> value);

}  // namespace quibbix
