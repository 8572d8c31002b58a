#pragma once

#include <QtGlobal>

// The platform's messages while the application object comes up, held until the outcome is known.
// A display that cannot be opened ends the program with one plain line, in the player's language,
// instead of a core dump; any other failure shows everything the platform said; after a good start
// the held messages follow on standard error as they would have without holding them.
namespace quibbix {

// Holds the messages from now on; returns the handler that was installed before.
QtMessageHandler holdStartupMessages();
// Puts `previous` back and prints the messages held meanwhile.
void releaseStartupMessages(QtMessageHandler previous);

}  // namespace quibbix
