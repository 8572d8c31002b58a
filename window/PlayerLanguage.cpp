#include "window/PlayerLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quibbix {

PlayerLanguage::PlayerLanguage(const QLocale& locale) {
    if (toolkit_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkit_);
    }
    if (game_.load(locale, QStringLiteral("quibbix"), QStringLiteral("_"),
                   QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(&game_);
    }
}

QString translatedEarly(const char* context, const char* text, const QLocale& locale) {
    QTranslator game;
    if (game.load(locale, QStringLiteral("quibbix"), QStringLiteral("_"),
                  QStringLiteral(":/translations"))) {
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
