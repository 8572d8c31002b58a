/*
 * Loads the built-in English catalogue and installs it only if loading succeeds; the destructor
 * removes it again.
 */
#include "window/EnglishPlurals.h"

#include <QCoreApplication>

namespace quibbix {

EnglishPlurals::EnglishPlurals() {
    if (catalogue_.load(QStringLiteral("quibbix_en"), QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(&catalogue_);
    }
}

EnglishPlurals::~EnglishPlurals() {
    QCoreApplication::removeTranslator(&catalogue_);
}

}  // namespace quibbix
