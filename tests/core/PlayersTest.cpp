/*
 * Tests that a comma-separated player list reads into Player values through playersFrom, that
 * listOf writes it back so it reads again the same, and that a list that cannot be played fails
 * with an exact describe text. It also tests standingsOf, which ranks card states by total, best
 * first, with equal totals sharing a place. The helpers person, computer and cardWith build the
 * expected values and the input cards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Players.h"
#include "game/Standings.h"

namespace quibbix {
namespace {

// A person has a name and no computer level; a computer has an empty name and a level.
Player person(std::string name) {
    return {.name = std::move(name), .computer = std::nullopt};
}
Player computer(ComputerLevel level) {
    return {.name = {}, .computer = level};
}

// The cases show the reading rules: spaces around a name are dropped but inner ones kept, two
// computers of one level may both play, names outside ASCII read as they are, and a bare
// "computer" without a level is a person. Six players and a 24-character name are accepted.
TEST(Players, AListReadsAsItsPlayersInOrder) {
    const struct {
        const char* list;
        std::vector<Player> players;
    } cases[] = {
        {"Ann", {person("Ann")}},
        {"Ann,Ben,computer:strong",
         {person("Ann"), person("Ben"), computer(ComputerLevel::Strong)}},
        {" Ann , Ben Lee ", {person("Ann"), person("Ben Lee")}},
        {"computer:beginner,computer:beginner",
         {computer(ComputerLevel::Beginner), computer(ComputerLevel::Beginner)}},
        {"Zoë,Ærin", {person("Zoë"), person("Ærin")}},
        {"computer", {person("computer")}},
        {"A,B,C,D,E,computer:perfect",
         {person("A"), person("B"), person("C"), person("D"), person("E"),
          computer(ComputerLevel::Perfect)}},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", {person("ABCDEFGHIJKLMNOPQRSTUVWX")}},
    };
    for (const auto& [list, players] : cases) {
        PlayersProblem problem;
        const auto read = playersFrom(list, problem);
        ASSERT_TRUE(read) << list << ": " << describe(problem);
        EXPECT_EQ(*read, players) << list;
        // Writing the players back with listOf and reading them again must give the same result,
        // so the writer and the reader agree.
        PlayersProblem again;
        EXPECT_EQ(playersFrom(listOf(*read), again), read) << list << " written back";
    }
}

TEST(Players, AListThatCannotBePlayedSaysWhy) {
    const struct {
        // A std::string rather than a const char* is used so that the case with an embedded NUL
        // keeps all four characters.
        std::string list;
        const char* problem;
    } cases[] = {
        {"", "no player is given"},
        {"  ", "no player is given"},
        {"Ann,,Ben", "a player has no name"},
        {"Ann,", "a player has no name"},
        {",Ann", "a player has no name"},
        {"A,B,C,D,E,F,G", "at most 6 players play one game"},
        {"Ann,computer:expert",
         "'expert' is not a computer level (beginner|casual|strong|perfect)"},
        {"computer:Strong", "'Strong' is not a computer level (beginner|casual|strong|perfect)"},
        {"computer:", "'' is not a computer level (beginner|casual|strong|perfect)"},
        {"computer:\x1b[2J", "that is not a computer level (beginner|casual|strong|perfect)"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "'ABCDEFGHIJKLMNOPQRSTUVWXY' is longer than 24 characters"},
        {"Ann,ann", "two players are named 'ann'"},
        {"Ann\x1b[31m", "a name must be UTF-8 text without control characters"},
        {"A\tnn", "a name must be UTF-8 text without control characters"},
        {"Ann\xff", "a name must be UTF-8 text without control characters"},
        {"Zo\xc3", "a name must be UTF-8 text without control characters"},
        {std::string("A\0nn", 4), "a name must be UTF-8 text without control characters"},
    };
    for (const auto& [list, problem] : cases) {
        PlayersProblem said;
        EXPECT_FALSE(playersFrom(list, said)) << list;
        EXPECT_EQ(describe(said), problem) << list;
    }
}

// The total is set directly, not summed from the boxes, so a standing's total can be checked
// against the card. A bonus is 35 only when asked for.
CardState cardWith(int64_t total, bool bonus = false, int64_t fiveOfAKindBox = 0) {
    CardState card;
    card.total = total;
    if (bonus) {
        card.bonus = 35;
    }
    card.boxes[Box::FiveOfAKind] = fiveOfAKindBox;
    return card;
}

// Places as players read them off a table of results: equal totals share a place, the next
// place counts them all, and the order of play breaks no tie.
TEST(Standings, BestTotalFirstAndEqualTotalsShareAPlace) {
    // For {150, 260, 260, 90}: players 1 and 2 share place 1, player 0 is third because two
    // players are ahead, and player 3 is fourth. Tied players are listed in player order.
    const struct {
        std::vector<int64_t> totals;
        std::vector<std::pair<int, int>> playerAndPlace;  // best first
    } cases[] = {
        {{180}, {{0, 1}}},
        {{180, 240}, {{1, 1}, {0, 2}}},
        {{200, 200}, {{0, 1}, {1, 1}}},
        {{150, 260, 260, 90}, {{1, 1}, {2, 1}, {0, 3}, {3, 4}}},
        {{300, 120, 120, 120, 80, 300}, {{0, 1}, {5, 1}, {1, 3}, {2, 3}, {3, 3}, {4, 6}}},
    };
    for (const auto& [totals, playerAndPlace] : cases) {
        std::vector<CardState> cards;
        for (int64_t total : totals) {
            cards.push_back(cardWith(total));
        }
        std::vector<std::pair<int, int>> read;
        for (const Standing& standing : standingsOf(cards)) {
            read.emplace_back(standing.player, standing.place);
            // Each standing's total must be the total of the card at its player index.
            EXPECT_EQ(standing.total, totals[static_cast<size_t>(standing.player)]);
        }
        EXPECT_EQ(read, playerAndPlace) << ::testing::PrintToString(totals);
    }
}

// A five-of-a-kind box of 250 counts as 3 fives (50 + 100 + 100). Players without a bonus or such
// a box keep the default fields.
TEST(Standings, EachStandingCarriesTheBonusAndTheFivesOfAKind) {
    const std::vector<Standing> standings =
        standingsOf({cardWith(120), cardWith(410, true, 250), cardWith(0)});
    EXPECT_EQ(standings,
              (std::vector<Standing>{
                  {.player = 1, .place = 1, .total = 410, .bonus = true, .fivesOfAKind = 3},
                  {.player = 0, .place = 2, .total = 120},
                  {.player = 2, .place = 3, .total = 0}}));
}

}  // namespace
}  // namespace quibbix
