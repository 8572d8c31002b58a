#pragma once

// Where the pictures and the font of the skin live once they are built into the program, the names
// of the sound files, and the few colours that the window code must agree on with the painted
// pictures. Plain C++: nothing here needs a Qt header. The pictures come from the library target
// quibbix_skin; the sounds are files beside the program (quibbix_place_sounds in
// assets/CMakeLists.txt puts them there). This is the one list of both: assets/CMakeLists.txt reads
// the ":/skin/....png" paths and the "....wav" names below to build and install them.
namespace quibbix::skin {

struct Rgb {
    int red;
    int green;
    int blue;
};

// The table the buttons stand on; every button picture's background is exactly this colour.
inline constexpr Rgb FeltGreen{0, 102, 0};
// Pixel (0, 0) of the board: everything of this colour is cut out of the window.
inline constexpr Rgb BoardKey{153, 102, 153};
// Pixel (0, 0) of every die face and of the banner: the corners of a die, the banner's background
// and the holes inside its letters.
inline constexpr Rgb DieKey{0, 0, 0};
inline constexpr Rgb BannerKey{0, 0, 0};
// The ink of the scorecard: the painted category names, and the score digits, box frames and
// divider drawn over the white card. Fixed here, so a dark desktop theme cannot turn them light.
inline constexpr Rgb ScoreInk{0, 0, 0};
// The focus mark of the keyboard: the amber of the lit Reset button, edged in the dark of its
// letters, so that it stands out on the felt, on the white card and on a red die alike.
inline constexpr Rgb FocusGlow{255, 200, 20};
inline constexpr Rgb FocusEdge{10, 8, 0};

inline constexpr const char* Board = ":/skin/board.png";
// The picture of a die showing `pips` (1 to 6).
constexpr const char* DieFace(int pips) {
    constexpr const char* faces[] = {
        ":/skin/die1.png", ":/skin/die2.png", ":/skin/die3.png",
        ":/skin/die4.png", ":/skin/die5.png", ":/skin/die6.png",
    };
    return faces[pips - 1];
}
// The size of every die face, in pixels of the board.
inline constexpr int DieFaceWidth = 70;
inline constexpr int DieFaceHeight = 67;
inline constexpr const char* Banner = ":/skin/banner.png";
inline constexpr const char* Roll = ":/skin/roll.png";
inline constexpr const char* RollHover = ":/skin/roll_hover.png";
inline constexpr const char* Reset = ":/skin/reset.png";
inline constexpr const char* ResetHover = ":/skin/reset_hover.png";
inline constexpr const char* Quit = ":/skin/quit.png";
inline constexpr const char* QuitHover = ":/skin/quit_hover.png";
inline constexpr const char* Icon = ":/skin/icon.png";
inline constexpr const char* NoEntry = ":/skin/noentry.png";
inline constexpr int NoEntryHotSpotX = 16;
inline constexpr int NoEntryHotSpotY = 15;

// The pictures that carry words: the board (the card's captions, the emblem's motto) and the Reset
// and Quit buttons.
struct WordedPictures {
    const char* board;
    const char* reset;
    const char* resetHover;
    const char* quit;
    const char* quitHover;
};
inline constexpr WordedPictures EnglishWords{Board, Reset, ResetHover, Quit, QuitHover};
// The same in each language the game speaks besides English, named as its catalogue in
// translations/ is; each word with no translation there stays English.
struct TranslatedPictures {
    const char* language;
    WordedPictures pictures;
};
// Written out in full: the build lists the pictures from this file's text.
inline constexpr TranslatedPictures Translations[] = {
    {"de",
     {":/skin/board_de.png", ":/skin/reset_de.png", ":/skin/reset_hover_de.png",
      ":/skin/quit_de.png", ":/skin/quit_hover_de.png"}},
    {"es",
     {":/skin/board_es.png", ":/skin/reset_es.png", ":/skin/reset_hover_es.png",
      ":/skin/quit_es.png", ":/skin/quit_hover_es.png"}},
    {"fr",
     {":/skin/board_fr.png", ":/skin/reset_fr.png", ":/skin/reset_hover_fr.png",
      ":/skin/quit_fr.png", ":/skin/quit_hover_fr.png"}},
    {"it",
     {":/skin/board_it.png", ":/skin/reset_it.png", ":/skin/reset_hover_it.png",
      ":/skin/quit_it.png", ":/skin/quit_hover_it.png"}},
    {"pt_BR",
     {":/skin/board_pt_BR.png", ":/skin/reset_pt_BR.png", ":/skin/reset_hover_pt_BR.png",
      ":/skin/quit_pt_BR.png", ":/skin/quit_hover_pt_BR.png"}},
};

// The heavy free font built into the program for the score boxes, used where the preferred face
// is missing. The family is the name the font database reports after loading ScoreFontFile.
inline constexpr const char* ScoreFontFile = ":/fonts/Lato-Black.ttf";
inline constexpr const char* ScoreFontFamily = "Lato Black";

// Every picture above, for code that loads or checks them all.
inline constexpr const char* AllPictures[] = {
    Board,
    DieFace(1),
    DieFace(2),
    DieFace(3),
    DieFace(4),
    DieFace(5),
    DieFace(6),
    Banner,
    Roll,
    RollHover,
    Reset,
    ResetHover,
    Quit,
    QuitHover,
    Icon,
    NoEntry,
    Translations[0].pictures.board,
    Translations[0].pictures.reset,
    Translations[0].pictures.resetHover,
    Translations[0].pictures.quit,
    Translations[0].pictures.quitHover,
    Translations[1].pictures.board,
    Translations[1].pictures.reset,
    Translations[1].pictures.resetHover,
    Translations[1].pictures.quit,
    Translations[1].pictures.quitHover,
    Translations[2].pictures.board,
    Translations[2].pictures.reset,
    Translations[2].pictures.resetHover,
    Translations[2].pictures.quit,
    Translations[2].pictures.quitHover,
    Translations[3].pictures.board,
    Translations[3].pictures.reset,
    Translations[3].pictures.resetHover,
    Translations[3].pictures.quit,
    Translations[3].pictures.quitHover,
    Translations[4].pictures.board,
    Translations[4].pictures.reset,
    Translations[4].pictures.resetHover,
    Translations[4].pictures.quit,
    Translations[4].pictures.quitHover,
};

// The file of each cue's sound (the case matters).
inline constexpr const char* RollSound = "rolldice.wav";
inline constexpr const char* ShakeSound = "Shakedice.wav";
inline constexpr const char* DieClickSound = "softplop.wav";
inline constexpr const char* CheerSound = "cheer.wav";
inline constexpr const char* ResetSound = "pop2.wav";

}  // namespace quibbix::skin
