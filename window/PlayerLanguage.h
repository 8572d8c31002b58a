#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "window/EnglishPlurals.h"

// The player's language, as the desktop's locale names it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
// the game's own texts from its catalogues, built into the program, which also carry the few of
// Qt's texts the game shows (the questions' buttons, --help's lines); Qt's other texts from Qt's
// own catalogues, where they are installed. Each text with no translation stays English; nothing
// is saved.
namespace quibbix {

class PlayerLanguage {
  public:
    // Installs both catalogues for `locale` into the running application, for as long as this
    // lives.
    explicit PlayerLanguage(const QLocale& locale = QLocale());
    PlayerLanguage(const PlayerLanguage&) = delete;
    PlayerLanguage& operator=(const PlayerLanguage&) = delete;
    ~PlayerLanguage();

  private:
    // First, so that English, with its plural forms, stands wherever a text has no translation.
    EnglishPlurals englishPlurals_;
    QTranslator toolkit_;
    QTranslator game_;
};

// `text`, under `context`, in the locale's language, read from the game's catalogue here and now:
// for what must be said while the application object, which holds the installed catalogues, is
// still being made.
QString translatedEarly(const char* context, const char* text, const QLocale& locale = QLocale());

}  // namespace quibbix
