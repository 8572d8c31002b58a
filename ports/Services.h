#pragma once

#include <string>
#include <string_view>
#include <vector>

// The runtime services the game core calls, all in one place. The program provides real ones
// (over Qt and the sound server, see window/main.cpp); the tests provide scripted ones.
namespace quibbix {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A fresh uniform number r with 0 <= r < 1.
    virtual double nextUniform() = 0;
};

enum class Answer { Yes, No };

class QuestionBox {
  public:
    virtual ~QuestionBox() = default;
    // Modal yes/no question with the question-mark icon; Yes is the default button. The message is
    // English and shown in the player's language; the title is the game's name and stays as it is.
    virtual Answer ask(std::string_view message, std::string_view title) = 0;
};

class ProgramDirectory {
  public:
    virtual ~ProgramDirectory() = default;
    // The directory that holds the program file.
    virtual std::string path() const = 0;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts playing a sound file and returns at once; a file that cannot be played is passed over.
    virtual void playFile(const std::string& path) = 0;
};

enum class Cue { Roll, Shake, DieClick, Cheer, Reset };

// Plays the sound of a cue in the background; never waited for, never fails visibly. The sound
// follows the frame that shows what the same move changed (the program's output sees to that, so
// the game asks for a cue where the move asks for it).
class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    virtual void play(Cue cue) = 0;
};

struct FinishedGame;

// Keeps the players' finished games. Told once per game, the moment its last card is full, with
// every player's game in the order of play; returns at once (the program writes after the frame
// that shows the full card) and never fails visibly: a game that cannot be kept is the record's
// concern, not the game's.
class GameRecorder {
  public:
    virtual ~GameRecorder() = default;
    virtual void recordFinished(const std::vector<FinishedGame>& games) = 0;
};

// What the game reaches the world through.
struct Services {
    RandomSource& random;
    QuestionBox& questions;
    CuePlayer& sounds;
    GameRecorder& records;
};

}  // namespace quibbix
