// quibbix-advisor: best play of the game's rules from the command line.
#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/Advice.h"
#include "advisor/BestPlay.h"
#include "advisor/ComputerPlay.h"
#include "advisor/Solution.h"
#include "advisor/SolutionFile.h"

namespace {

using namespace quibbix;
using namespace quibbix::advisor;

// A printf format: main passes the computer level names for its one %s, so a literal percent sign
// added to this text would have to be written %%.
constexpr const char* Usage = R"(Usage: quibbix-advisor COMMAND [OPTION...]
Best play of Quibbix: the expected final score of every choice, from an exact solution of the
game's rules.

Commands:
  expected            the expected final score of a new game under best play
  table FILE          solve the whole game and write the table to FILE
  advise OPTION...    every choice after a roll with its expected final score, best first:
      --filled LIST     the boxes that hold a number, by row: 0-5 Ones to Sixes, 6 three of a
                        kind, 7 four of a kind, 8 full house, 9 small straight, 10 large
                        straight, 11 chance, 12 the five-of-a-kind box (e.g. 0,3,12; default none)
      --upper N         the sum of the upper boxes (default 0)
      --award STATE     none: no five of a kind scored yet (box 12 open, or 0 when listed);
                        zero: the player entered a zero in box 12; given: five of a kind has
                        scored (box 12 holds the awards)  (default none)
      --dice A,B,C,D,E  the five dice, 1 to 6 pips each (required)
      --rolls-left N    0, 1 or 2 (required)
      --total N         the card's total so far, added to every expected score (default 0)
  play N --seed S     play N games through the game by best play and print their mean, standard
                      deviation and percentiles; --markdown prints them, and as many games at
                      each computer level, as a page of docs/
      --level LEVEL     play as a computer opponent of LEVEL does (default perfect, best play
                        itself); the levels, weakest first: %s

Options for every command:
  --table FILE        read the solved table from FILE (a table that cannot be trusted is solved
                      anew); without it the game is solved first, in about a second
  --threads N         threads to solve and play with (default: one per core)
  -h, --help          show this help and exit

A bad argument prints one line on standard error and exits with status 2.
)";

// Its own type lets main tell a bad argument, exit status 2, from any other failure, status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses all of text as a decimal integer in low..high inclusive. std::from_chars takes no leading
// '+' or space, and reports an empty text or an overflow as an error. Any character left over also
// throws, so '7x' stops at 'x' and is refused.
long long number(std::string_view text, std::string_view what, long long low, long long high) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return value;
}

// Splits at commas and parses each piece with number. An empty text gives no values, but an empty
// piece, as in '1,,2' or '1,', reaches number and throws.
std::vector<long long> numbers(std::string_view text, std::string_view what, long long low,
                               long long high) {
    std::vector<long long> values;
    if (text.empty()) {
        return values;
    }
    size_t begin = 0;
    while (true) {
        const size_t comma = text.find(',', begin);
        // On the last piece comma is npos, so comma - begin wraps to a huge length and substr
        // takes the rest of the text.
        values.push_back(number(text.substr(begin, comma - begin), what, low, high));
        if (comma == std::string_view::npos) {
            return values;
        }
        begin = comma + 1;
    }
}

// The words after the command: those that are not options, in order, and the options given
// (the last value where one is given twice).
struct Options {
    std::vector<std::string_view> positional;
    // std::less<> lets get and has look up a string_view without building a std::string. The views
    // point into argv, which lives as long as the program.
    std::map<std::string, std::string_view, std::less<>> values;
    // Long options that take no value; giving one twice keeps one entry.
    std::set<std::string, std::less<>> flags;
    bool help = false;

    std::optional<std::string_view> get(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    bool has(std::string_view flag) const { return flags.contains(flag); }
};

// A command and the long options it takes, named without their "--".
struct Command {
    std::string_view name;
    // Names as C strings, since they go straight into getopt's option table.
    std::vector<const char*> withValue;
    std::vector<const char*> flags;
    // Runs the command; what it returns becomes the exit status.
    int (*run)(const Options&);
};

// The words after argv[1], the command. getopt_long keeps quiet (the leading ':') so that a bad
// argument says one line, ours; the leading '-' hands the other words back in order wherever they
// stand, even under POSIXLY_CORRECT. A long option must be written whole: getopt's abbreviations
// (--thr for --threads) would change meaning, or turn ambiguous, as commands gain options.
Options parse(int argc, char** argv, const Command& command) {
    // Every entry has a null flag and val 0, so getopt_long returns 0 for a known long option and
    // sets index; only help returns 'h'.
    std::vector<option> longOptions;
    for (const char* name : command.withValue) {
        longOptions.push_back({name, required_argument, nullptr, 0});
    }
    for (const char* name : command.flags) {
        longOptions.push_back({name, no_argument, nullptr, 0});
    }
    longOptions.push_back({"help", no_argument, nullptr, 'h'});
    // getopt_long stops at an all-zero entry.
    longOptions.push_back({});
    // Skips the closing entry, whose name is null.
    const auto isOption = [&](std::string_view name) {
        return std::any_of(longOptions.begin(), longOptions.end() - 1,
                           [&](const option& known) { return name == known.name; });
    };

    Options options;
    const int count = argc - 1;
    char** words = argv + 1;  // getopt skips words[0], the command, as it would a program's name
    // Starts getopt's scan at words[1], the first word after the command.
    optind = 1;
    while (true) {
        const int at = optind;  // the word being read: getopt moves on past it and its value
        int index = -1;
        // The '-' returns each non-option word as code 1 with optarg set to it. The ':' after it
        // makes a missing value come back as ':' rather than '?'.
        const int found = getopt_long(count, words, "-:h", longOptions.data(), &index);
        // -1 comes at the end of the words or at a '--', whose followers are left for the loop
        // below.
        if (found == -1) {
            break;
        }
        if (found == 1) {
            options.positional.emplace_back(optarg);
            continue;
        }
        // words[at] is the word this call read, because at was taken before getopt_long moved
        // optind on.
        const std::string_view word = words[at];
        const bool isLong = word.starts_with("--");
        // The option as written, without its value; a name has a letter, so "--=x" is shown whole.
        const std::string written =
            isLong ? std::string(word.substr(0, word.find('=', 3)))
                   : std::string{'-', static_cast<char>(found == '?' ? optopt : found)};
        // getopt returns '?' both for an unknown long option and for a value given to a flag, so
        // long options are judged by name instead. The only short option defined is -h, so any
        // other comes back '?' and is unknown.
        const bool known = isLong ? isOption(std::string_view(written).substr(2)) : found != '?';
        if (!known) {
            throw UsageError("unknown option " + written + " for " + std::string(command.name));
        }
        // Only a known option can lack its value, so this is checked after the unknown case.
        if (found == ':') {
            throw UsageError(written + " needs a value");
        }
        if (found == '?') {  // a known long option that takes no value, given one
            throw UsageError(written + " takes no value");
        }
        if (found == 'h') {
            options.help = true;
            continue;
        }
        // Any code left here is 0 from a long option, so getopt_long has set index.
        const option& chosen = longOptions[static_cast<size_t>(index)];
        if (chosen.has_arg == required_argument) {
            // insert_or_assign keeps the last value of an option given twice.
            options.values.insert_or_assign(chosen.name, optarg);
        } else {
            options.flags.emplace(chosen.name);
        }
    }
    // The words after a "--", which getopt leaves unread.
    for (int i = optind; i < count; ++i) {
        options.positional.emplace_back(words[i]);
    }
    return options;
}

// Without --threads this gives 0, the default. A count that is given must be 1 to 256, so 0 itself
// can't be written.
int threadsOf(const Options& options) {
    const auto threads = options.get("threads");
    return threads ? static_cast<int>(number(*threads, "--threads", 1, 256)) : 0;
}

// With --table the file goes to readOrSolve; otherwise the game is solved here on the --threads
// count.
Solution solutionFor(const Options& options) {
    if (const auto file = options.get("table")) {
        return readOrSolve(std::string(*file));
    }
    return Solution::solve(threadsOf(options));
}

// what is the whole message, used for both too few and too many words.
void expectPositional(const Options& options, size_t count, const char* what) {
    if (options.positional.size() != count) {
        throw UsageError(what);
    }
}

int expected(const Options& options) {
    expectPositional(options, 0, "expected takes no argument");
    // Prints the new game's value to six decimals.
    std::printf("%.6f\n", solutionFor(options).newGame());
    return 0;
}

// Solves anew every time, as this command takes no --table. The time covers the solve alone, not
// the write. A failed write prints writeSolution's problem and exits 1, since it is not a usage
// error.
int writeTable(const Options& options) {
    expectPositional(options, 1, "table needs the FILE to write");
    const auto begin = std::chrono::steady_clock::now();
    const Solution solved = Solution::solve(threadsOf(options));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::string problem;
    if (!writeSolution(solved, std::string(options.positional[0]), problem)) {
        std::fprintf(stderr, "quibbix-advisor: %s\n", problem.c_str());
        return 1;
    }
    std::printf("solved in %.3f s; a new game is worth %.6f\n", seconds, solved.newGame());
    return 0;
}

// Box 12 in --filled sets no bit: with --award none it only means a zero was entered, and zero or
// given set box 12 whether it is listed or not. --upper is capped at UpperBonusAt before the
// reachability check, but a failure reports the value as typed. Example: --filled 0 --upper 7
// fails, since Ones alone make only 0 to 5.
TurnStart turnStartOf(const Options& options) {
    TurnStart start;
    bool fiveListed = false;
    for (long long box : numbers(options.get("filled").value_or(""), "a box in --filled", 0, 12)) {
        if (box == 12) {
            fiveListed = true;
        } else {
            start.filled = static_cast<uint16_t>(start.filled | 1U << box);
        }
    }
    const long long upper = number(options.get("upper").value_or("0"), "--upper", 0, 150);
    start.upper = static_cast<int>(std::min<long long>(upper, UpperBonusAt));
    const std::string_view award = options.get("award").value_or("none");
    if (award == "none") {
        start.five = fiveListed ? FiveOfAKindBox::Zero : FiveOfAKindBox::Open;
    } else if (award == "zero" || award == "given") {
        start.five = award == "zero" ? FiveOfAKindBox::Zero : FiveOfAKindBox::Awarded;
    } else {
        throw UsageError("--award must be none, zero or given, not '" + std::string(award) + "'");
    }
    if (!start.isReachable()) {
        throw UsageError("the filled upper boxes cannot sum to " + std::to_string(upper));
    }
    // A card with all twelve bits set and box 12 not open has no turn left.
    if (start.cardFull()) {
        throw UsageError("the card is full: there is nothing to advise");
    }
    return start;
}

// A choice with a box scores there; otherwise held marks the dice kept, given by their pips in the
// dice's order.
std::string describe(const Choice& choice, const std::array<int, DieCount>& dice) {
    if (choice.box) {
        return std::string("score ") + std::string(captionOf(*choice.box).name);
    }
    // Appended piece by piece: GCC 12 takes a C string put before a std::string at -O3 for an
    // overlapping copy and warns (its -Wrestrict false positive).
    std::string kept;
    for (int die = 0; die < DieCount; ++die) {
        if (choice.held[static_cast<size_t>(die)]) {
            if (!kept.empty()) {
                kept += ',';
            }
            kept += std::to_string(dice[static_cast<size_t>(die)]);
        }
    }
    // No die held: the whole roll is thrown again.
    if (kept.empty()) {
        return "roll all five";
    }
    std::string advice = "hold ";
    advice += kept;
    advice += " and roll";
    return advice;
}

// Every argument is checked before solutionFor, so a bad one fails at once instead of after a
// solve.
int advise(const Options& options) {
    expectPositional(options, 0, "advise takes only options");
    const TurnStart start = turnStartOf(options);
    const auto diceText = options.get("dice");
    if (!diceText) {
        throw UsageError("advise needs --dice");
    }
    const auto diceValues = numbers(*diceText, "a die in --dice", 1, 6);
    if (diceValues.size() != DieCount) {
        throw UsageError("--dice needs five dice");
    }
    std::array<int, DieCount> dice{};
    for (int die = 0; die < DieCount; ++die) {
        dice[static_cast<size_t>(die)] = static_cast<int>(diceValues[static_cast<size_t>(die)]);
    }
    // Compares every die with the first, so 3,3,3,3,3 is refused while 3,3,3,3,4 goes on.
    if (std::all_of(dice.begin(), dice.end(), [&](int pips) { return pips == dice[0]; })) {
        throw UsageError("five of a kind scores itself: there is no choice to advise");
    }
    const auto rollsText = options.get("rolls-left");
    if (!rollsText) {
        throw UsageError("advise needs --rolls-left");
    }
    const int rollsLeft = static_cast<int>(number(*rollsText, "--rolls-left", 0, 2));
    // --total is added to every expected score alike, so it shifts the printed numbers but never
    // their order.
    const long long total = number(options.get("total").value_or("0"), "--total", 0, 1000000000);
    const Solution solved = solutionFor(options);
    Advisor advisor(solved);
    for (const Choice& choice : advisor.choicesAfterRoll(start, dice, rollsLeft)) {
        std::printf("%10.4f  %s\n", static_cast<double>(total) + choice.expected,
                    describe(choice, dice).c_str());
    }
    return 0;
}

// The distance from the solution in standard errors is printed as 0 when the standard error is 0,
// where dividing would give no number.
void printPlain(const PlaySummary& summary, double expected) {
    std::printf("games %d\nmean %.4f\nstandard deviation %.4f\nstandard error %.4f\n",
                summary.games, summary.mean, summary.standardDeviation, summary.standardError);
    std::printf(
        "expected %.4f\nmean - expected %.4f standard errors\n", expected,
        summary.standardError > 0 ? (summary.mean - expected) / summary.standardError : 0.0);
    // score is cast to long long to match %lld, whatever its type in PlaySummary.
    for (const auto& [percent, score] : summary.percentiles) {
        std::printf("percentile %d: %lld\n", percent, static_cast<long long>(score));
    }
    std::printf("upper bonus in %.2f%% of games\n", 100 * summary.bonusShare);
    std::printf("five of a kind in %.2f%% of games, %.4f per game\n",
                100 * summary.fiveOfAKindShare, summary.fivesOfAKindMean);
}

// The page of docs/: best play's games, then each lower level's, as many and on the same seed.
void printMarkdown(const PlaySummary& summary, double expected, long long seed,
                   const std::vector<std::pair<ComputerLevel, PlaySummary>>& levels) {
    std::printf("# Best play\n\n");
    std::printf(
        "Made by `quibbix-advisor play %d --seed %lld --markdown`: %d games played through the "
        "game's own rules (`game/Game`), every choice the best by the exact solution of the "
        "rules (`advisor/`).\n\n",
        summary.games, seed, summary.games);
    std::printf("| | |\n|---|---|\n");
    std::printf("| expected final score of a new game (the solution) | %.4f |\n", expected);
    std::printf("| mean final score of the games | %.4f |\n", summary.mean);
    std::printf("| standard error of the mean | %.4f |\n", summary.standardError);
    std::printf("| mean minus expected | %.2f standard errors |\n",
                (summary.mean - expected) / summary.standardError);
    std::printf("| standard deviation | %.4f |\n", summary.standardDeviation);
    std::printf("| games with the upper bonus | %.2f %% |\n", 100 * summary.bonusShare);
    std::printf("| games with at least one five of a kind | %.2f %% |\n",
                100 * summary.fiveOfAKindShare);
    std::printf("| fives of a kind per game | %.4f |\n\n", summary.fivesOfAKindMean);
    std::printf("| percentile | final score |\n|---:|---:|\n");
    for (const auto& [percent, score] : summary.percentiles) {
        // Percentiles 0 and 100 are marked as the lowest and highest score.
        std::printf("| %d%s | %lld |\n", percent,
                    percent == 0     ? " (lowest)"
                    : percent == 100 ? " (highest)"
                                     : "",
                    static_cast<long long>(score));
    }
    // Both the games count and the seed appear in the text, so the page shows how to replay any
    // level's games.
    std::printf(
        "\n## Computer opponents\n\nEach level chooses from best play's values, erring the more "
        "often the fewer points a choice loses (`advisor/ComputerPlay`); perfect play is best play "
        "above. %d games at each level, on the same seed; `quibbix-advisor play %d --seed %lld "
        "--level LEVEL` plays one level's:\n\n",
        summary.games, summary.games, seed);
    std::printf(
        "| level | promised mean | mean final score | standard error | upper bonus |\n"
        "|---|---:|---:|---:|---:|\n");
    // levels is in ComputerLevels' order and holds perfect too, already played above.
    for (const auto& [level, played] : levels) {
        std::printf("| %s | %.2f | %.4f | %.4f | %.2f %% |\n", std::string(nameOf(level)).c_str(),
                    strengthOf(level).promisedMean, played.mean, played.standardError,
                    100 * played.bonusShare);
    }
}

// A lower level's games, against what the level promises.
void printLevel(const PlaySummary& summary, ComputerLevel level) {
    // A lower level is judged against the mean its strength promises, not the solution's expected
    // score.
    const double promised = strengthOf(level).promisedMean;
    std::printf("level %s\ngames %d\nmean %.4f\nstandard deviation %.4f\nstandard error %.4f\n",
                std::string(nameOf(level)).c_str(), summary.games, summary.mean,
                summary.standardDeviation, summary.standardError);
    std::printf("promised %.2f\nmean - promised %.4f points\n", promised, summary.mean - promised);
    std::printf("upper bonus in %.2f%% of games\n", 100 * summary.bonusShare);
    std::printf("five of a kind in %.2f%% of games, %.4f per game\n",
                100 * summary.fiveOfAKindShare, summary.fivesOfAKindMean);
}

int play(const Options& options) {
    expectPositional(options, 1, "play needs the number of games");
    const int games =
        static_cast<int>(number(options.positional[0], "the number of games", 1, 100000000));
    const auto seedText = options.get("seed");
    if (!seedText) {
        throw UsageError("play needs --seed");
    }
    // The seed, up to 2^62, is never negative, so the cast to uint64_t below keeps its value.
    const long long seed = number(*seedText, "--seed", 0, 1LL << 62);
    const std::string_view levelName = options.get("level").value_or("perfect");
    const std::optional<ComputerLevel> level = computerLevelNamed(levelName);
    if (!level) {
        throw UsageError("--level must be one of " + computerLevelNames() + ", not '" +
                         std::string(levelName) + "'");
    }
    // Only the option's presence is tested, so even --level perfect with --markdown is refused.
    if (options.has("markdown") && options.get("level")) {
        throw UsageError("--markdown plays every level: it takes no --level");
    }
    const Solution solved = solutionFor(options);
    const PlaySummary summary = summarise(
        playAtLevel(solved, *level, games, static_cast<uint64_t>(seed), threadsOf(options)));
    // Any level but perfect prints its own summary. --markdown can't reach here with one, as it
    // was refused above.
    if (level != ComputerLevel::Perfect) {
        printLevel(summary, *level);
        return 0;
    }
    if (options.has("markdown")) {
        std::vector<std::pair<ComputerLevel, PlaySummary>> levels;
        // The perfect entry reuses summary instead of playing again; every other level plays the
        // same games count on the same seed.
        for (ComputerLevel other : ComputerLevels) {
            levels.emplace_back(other, other == ComputerLevel::Perfect
                                           ? summary
                                           : summarise(playAtLevel(solved, other, games,
                                                                   static_cast<uint64_t>(seed),
                                                                   threadsOf(options))));
        }
        printMarkdown(summary, solved.newGame(), seed, levels);
    } else {
        printPlain(summary, solved.newGame());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // With no word after the program name the command is empty, and it ends in the 'a command
        // is needed' error.
        const std::string_view command = argc > 1 ? argv[1] : "";
        // Help as the first word is answered before any command is chosen; help after a command is
        // found by parse.
        if (command == "-h" || command == "--help") {
            std::printf(Usage, computerLevelNames().c_str());
            return 0;
        }
        // Each command names the options it accepts; parse refuses every other option for it.
        const std::array<Command, 4> commands{{
            {"expected", {"table", "threads"}, {}, expected},
            {"table", {"threads"}, {}, writeTable},
            {"advise",
             {"filled", "upper", "award", "dice", "rolls-left", "total", "table", "threads"},
             {},
             advise},
            {"play", {"seed", "table", "threads", "level"}, {"markdown"}, play},
        }};
        for (const Command& known : commands) {
            if (command == known.name) {
                const Options options = parse(argc, argv, known);
                if (options.help) {
                    std::printf(Usage, computerLevelNames().c_str());
                    return 0;
                }
                return known.run(options);
            }
        }
        throw UsageError(command.empty()
                             ? "a command is needed (see --help)"
                             : "unknown command " + std::string(command) + " (see --help)");
    } catch (const UsageError& error) {
        // Usage errors exit 2 and any other exception exits 1, each as one line on standard error.
        std::fprintf(stderr, "quibbix-advisor: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quibbix-advisor: %s\n", error.what());
        return 1;
    }
}
