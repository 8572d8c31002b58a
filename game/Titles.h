#pragma once

// The titles the player sees on the board's window and on the boxes the game asks its questions
// in: the game's name, the same in every language. The end-to-end tests find the windows by them
// (tools/geometry writes them out for the scripts).
namespace quibbix {

inline constexpr char BoardTitle[] = "QuibBix!";
inline constexpr char ScoreZeroTitle[] = "Quibbix!!";
inline constexpr char ResetTitle[] = "Quibbix!!";
inline constexpr char QuitTitle[] = "Quibbix!";

}  // namespace quibbix
