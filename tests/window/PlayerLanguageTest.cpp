#include <gtest/gtest.h>

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <optional>
#include <utility>

#include "platform/qt/PlainWindowSystem.h"
#include "platform/qt/QtServices.h"
#include "tests/window/WindowFixture.h"
#include "window/PlayerLanguage.h"
#include "window/Skin.h"
#include "window/Spoken.h"

namespace quibbix {
namespace {

// The locale decides the language of every question and of everything a screen reader is told;
// the game's texts come from its catalogues, the questions' buttons from Qt's. A language with no
// catalogue of the game's (Portugal's Portuguese: only Brazil's is there) stays English.
TEST(PlayerLanguage, QuestionsAndWhatIsSpokenFollowTheLocale) {
    struct Case {
        const char* locale;
        const char* question;
        const char* yes;
        const char* roll;
        const char* openBox;
    };
    const Case cases[] = {
        {"de_DE", "Möchten Sie das Spiel wirklich beenden?", "&Ja", "Würfeln, noch 2 Würfe",
         "Kleine Straße, offen, 30 mit diesen Würfeln"},
        {"de_AT", "Möchten Sie das Spiel wirklich beenden?", "&Ja", "Würfeln, noch 2 Würfe",
         "Kleine Straße, offen, 30 mit diesen Würfeln"},
        {"fr_FR", "Voulez-vous vraiment quitter\u00a0?", "&Oui", "Lancer, encore 2 lancers",
         "Petite suite, libre, 30 avec ces dés"},
        {"es_ES", "¿Seguro que quiere salir?", "&Sí", "Tirar, quedan 2 tiradas",
         "Escalera corta, sin anotar, 30 con estos dados"},
        {"it_IT", "Vuoi davvero uscire?", "&Sì", "Lancia, ancora 2 lanci",
         "Scala minore, disponibile, 30 con questi dadi"},
        {"pt_BR", "Tem certeza de que deseja sair?", "&Sim", "Lançar, restam 2 lançamentos",
         "Sequência menor, livre, 30 com estes dados"},
        {"en_US", "Are you sure you want to quit?", "&Yes", "Roll, 2 rolls left",
         "Small straight, open, 30 with these dice"},
        {"C", "Are you sure you want to quit?", "&Yes", "Roll, 2 rolls left",
         "Small straight, open, 30 with these dice"},
        {"pt_PT", "Are you sure you want to quit?", "&Yes", "Roll, 2 rolls left",
         "Small straight, open, 30 with these dice"},
    };
    for (const Case& c : cases) {
        const PlayerLanguage language{QLocale(QString::fromLatin1(c.locale))};
        QString asked;
        QString yes;
        WhenAQuestionOpens question([&](QWidget* box) {
            auto* const messageBox = static_cast<QMessageBox*>(box);
            asked = messageBox->text();
            yes = messageBox->button(QMessageBox::Yes)->text();
        });
        PlainWindowSystem offscreen;
        MessageBoxQuestions questions(nullptr, offscreen);
        questions.ask("Are you sure you want to quit?", "Quibbix!");
        EXPECT_EQ(asked.toStdString(), c.question) << c.locale;
        EXPECT_EQ(yes.toStdString(), c.yes) << c.locale;
        EXPECT_EQ(spoken::roll(2, false), c.roll) << c.locale;
        EXPECT_EQ(spoken::box(Box::SmallStraight, std::nullopt, 30), c.openBox) << c.locale;
    }
}

// Qt's catalogues are only recommended by the package: the game's own catalogue carries a
// question's buttons, so that they are in the player's language, and answer to its letters, without
// Qt's.
TEST(PlayerLanguage, TheGamesCatalogueAloneGivesAQuestionsButtonsInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {"de", "&Ja", "&Nein"}, {"fr", "&Oui", "&Non"},    {"es", "&Sí", "&No"},
        {"it", "&Sì", "&No"},   {"pt_BR", "&Sim", "&Não"},
    };
    for (const Case& c : cases) {
        QTranslator game;
        ASSERT_TRUE(game.load(QLocale(QString::fromLatin1(c.language)), QStringLiteral("quibbix"),
                              QStringLiteral("_"), QStringLiteral(":/translations")))
            << c.language;
        QCoreApplication::installTranslator(&game);
        QString yes;
        QString no;
        WhenAQuestionOpens question([&](QWidget* box) {
            auto* const messageBox = static_cast<QMessageBox*>(box);
            yes = messageBox->button(QMessageBox::Yes)->text();
            no = messageBox->button(QMessageBox::No)->text();
        });
        PlainWindowSystem offscreen;
        MessageBoxQuestions questions(nullptr, offscreen);
        questions.ask("Are you sure you want to quit?", "Quibbix!");
        QCoreApplication::removeTranslator(&game);
        EXPECT_EQ(yes.toStdString(), c.yes) << c.language;
        EXPECT_EQ(no.toStdString(), c.no) << c.language;
    }
}

// The words on the board and the buttons are in the locale's language, by the same rule that picks
// its catalogue: the language and country, then the language alone; English where the game has
// neither.
TEST(PlayerLanguage, ThePaintedWordsFollowTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"},    {"de_AT", "de"},    {"fr_CA", "fr"},
        {"es_MX", "es"},    {"it_IT", "it"},    {"pt_BR", "pt_BR"},
        {"pt_PT", nullptr}, {"en_GB", nullptr}, {"C", nullptr},
    };
    for (const auto& [locale, language] : cases) {
        const skin::WordedPictures& worded =
            wordedPicturesFor(QLocale(QString::fromLatin1(locale)));
        if (language == nullptr) {
            EXPECT_EQ(&worded, &skin::EnglishWords) << locale;
            continue;
        }
        const QString suffix = QStringLiteral("_%1.png").arg(QString::fromLatin1(language));
        for (const char* picture :
             {worded.board, worded.reset, worded.resetHover, worded.quit, worded.quitHover}) {
            EXPECT_TRUE(QString::fromLatin1(picture).endsWith(suffix)) << locale << " " << picture;
        }
    }
}

}  // namespace
}  // namespace quibbix
