#pragma once

// Marks an English text of the game that a player meets translated: the core keeps, compares and
// hands on the English, and the window shows or says it in the player's language, looked up under
// `context` in the game's catalogues (Qt's lupdate finds the texts by this marker).
#define QUIBBIX_TEXT(context, text) text
