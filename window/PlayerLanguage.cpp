#include "window/PlayerLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quibbix {

namespace {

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
