#pragma once

#include <QString>

class QWidget;

namespace quibbix {

// What the program is: its version, its licences and where the player's records are kept.
QString aboutText();
// Shows it over the board, until the player closes it.
void showAbout(QWidget* board);

}  // namespace quibbix
