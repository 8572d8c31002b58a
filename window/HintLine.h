#pragma once

#include <QFont>
#include <QRect>

// Best play's expected final score as the felt shows it, between the card and the holder row.
namespace quibbix {

// Where it is written, in pixels of the board; a text wider than this would run over the dice.
QRect hintLineRect();
// The letters it is written in: the board's own font, bold, 15 pixels high.
QFont hintLineFont(QFont boardFont);

}  // namespace quibbix
