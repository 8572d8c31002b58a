#include "window/PlayerLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quibbix {

namespace {

// Qt's own texts that the game shows, carried in the game's catalogue too and found there first:
// Qt's catalogues are only recommended, and some of Qt's lack a line of --help. Named here, under
// the contexts Qt looks them up in, so that lupdate keeps them in the catalogue.
[[maybe_unused]] constexpr const char* ToolkitTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

// The game's catalogue for `locale`, built into the program; false where there is none.
bool loadGameCatalogue(QTranslator& catalogue, const QLocale& locale) {
    return catalogue.load(locale, QStringLiteral("quibbix"), QStringLiteral("_"),
                          QStringLiteral(":/translations"));
}

}  // namespace

PlayerLanguage::PlayerLanguage(const QLocale& locale) {
    if (toolkit_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkit_);
    }
    if (loadGameCatalogue(game_, locale)) {
        QCoreApplication::installTranslator(&game_);
    }
}

QString translatedEarly(const char* context, const char* text, const QLocale& locale) {
    QTranslator game;
    if (loadGameCatalogue(game, locale)) {
        if (QString translated = game.translate(context, text); !translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

PlayerLanguage::~PlayerLanguage() {
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&toolkit_);
}

}  // namespace quibbix
