/*
 * Stores the solved values in a file and loads them back: a 32-byte header, then one double per
 * turn start, all little-endian. readSolution checks in turn the magic, the version and count, the
 * rules fingerprint, the file size and the checksum, and maps the file only after the cheap checks
 * pass. writeSolution builds the same header over a little-endian copy of the values and replaces
 * the target by a rename. readOrSolve and loadBestPlay chain these: the shipped file first, then
 * the cached file, then solving anew.
 */
#include "advisor/SolutionFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "advisor/Dice.h"
#include "game/Scoring.h"
#include "ports/GameFiles.h"

namespace quibbix::advisor {
namespace {

constexpr std::array<char, 8> Magic{'Q', 'B', 'X', 'B', 'E', 'S', 'T', '\n'};
// Raised whenever the solution or the layout of the file changes.
constexpr uint32_t FormatVersion = 2;

// Laid out as 8 + 4 + 4 + 8 + 8 bytes with no padding, since each field falls at a multiple of its
// own size; the static_assert holds the file layout to that. The magic is compared as raw chars
// and is never byte-swapped.
struct Header {
    std::array<char, 8> magic;
    uint32_t version;
    uint32_t count;
    uint64_t rules;
    uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

}  // namespace

uint64_t rulesFingerprint(const GameRules& rules) {
    // Each number's bytes lowest first, the same on every machine.
    std::vector<unsigned char> numbers;
    // Each int goes in as its four bytes, lowest first, through uint32_t so a negative number
    // keeps its two's-complement bits: 300 adds 0x2C, 0x01, 0x00, 0x00.
    const auto add = [&numbers](int value) {
        for (int byte = 0; byte < 4; ++byte) {
            numbers.push_back(
                static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * byte)));
        }
    };
    const DiceSpace& dice = DiceSpace::get();
    // The score of every roll in every box goes in before the four rule numbers, so a change in
    // scoring alone also changes the fingerprint.
    for (int roll = 0; roll < DiceSpace::RollCount; ++roll) {
        for (Box box : AllBoxes) {
            add(scoreFor(box, dice.faces(roll)));
        }
    }
    for (const int number : {rules.upperBonusThreshold, rules.upperBonus,
                             rules.firstFiveOfAKindAward, rules.laterFiveOfAKindAward}) {
        add(number);
    }
    return XXH3_64bits(numbers.data(), numbers.size());
}

namespace {

// XXH3: the values are checked at every first hint, which a byte-at-a-time hash of the whole
// solution would hold up (docs/benchmarks.md).
uint64_t checksumOf(std::span<const double> values) {
    // Hashes the bytes as they lie, so the writer must hash the values already turned
    // little-endian and the reader the mapped bytes before turning them; both do.
    return XXH3_64bits(values.data(), values.size_bytes());
}

// The file is little-endian on every machine, so that one solution serves them all (every machine
// Debian builds for has IEEE doubles); a big-endian machine turns each number round.
template <typename Number>
Number littleEndian(Number number) {
    // On a little-endian machine this returns the number unchanged; on a big-endian one the bytes
    // are reversed, which turns a native number into file order and file order back alike.
    if constexpr (std::endian::native == std::endian::big) {
        auto bytes = std::bit_cast<std::array<unsigned char, sizeof(Number)>>(number);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<Number>(bytes);
    }
    return number;
}

void littleEndian(Header& header) {
    header.version = littleEndian(header.version);
    header.count = littleEndian(header.count);
    header.rules = littleEndian(header.rules);
    header.checksum = littleEndian(header.checksum);
}

void littleEndian(std::vector<double>& values) {
    if constexpr (std::endian::native == std::endian::big) {
        for (double& value : values) {
            value = littleEndian(value);
        }
    }
}

}  // namespace

std::optional<Solution> readSolution(const std::string& path, std::string& problem) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        problem = "cannot open " + path;
        return std::nullopt;
    }
    // Closes the descriptor on every return below; a mapping made from it stays valid after the
    // close.
    const struct Closed {
        int file;
        ~Closed() { ::close(file); }
    } closed{file};
    Header header{};
    // A short read, such as from a file under 32 bytes, fails here before any field of the header
    // is looked at.
    if (::pread(file, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        header.magic != Magic) {
        problem = path + " is not a table of best play";
        return std::nullopt;
    }
    // Swapped only after the magic check, which needs no swap.
    littleEndian(header);
    if (header.version != FormatVersion || header.count != TurnStartCount) {
        problem = path + " is of another version";
        return std::nullopt;
    }
    if (header.rules != rulesFingerprint(Rules)) {
        problem = path + " was solved for other rules";
        return std::nullopt;
    }
    // For example, 1000 values would need exactly 32 + 8000 bytes; a file cut short or with
    // anything appended is refused before it is mapped.
    constexpr size_t Size = sizeof(Header) + TurnStartCount * sizeof(double);
    struct stat status {};
    if (::fstat(file, &status) != 0 || static_cast<uint64_t>(status.st_size) != Size) {
        problem = path + " is not the size of a table";
        return std::nullopt;
    }
    // Read in place: mapped whole from the page cache, the values cost neither a copy nor memory
    // of the program's own. Solution files are only ever replaced by a rename, never rewritten in
    // place, so the mapping stays the file that was checked.
    void* const mapped = ::mmap(nullptr, Size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    if (mapped == MAP_FAILED) {
        problem = "cannot map " + path;
        return std::nullopt;
    }
    // The deleter unmaps once the last Solution holding this keeper goes; an early return below
    // drops it and so unmaps at once.
    const std::shared_ptr<const void> mapping(
        mapped, [](const void* at) { ::munmap(const_cast<void*>(at), Size); });
    // The values start 32 bytes into a page-aligned mapping, so each double is aligned.
    const std::span<const double> values(
        reinterpret_cast<const double*>(static_cast<const char*>(mapped) + sizeof(Header)),
        TurnStartCount);
    if (checksumOf(values) != header.checksum) {
        problem = path + " is damaged";
        return std::nullopt;
    }
    // A big-endian machine copies and turns the values; the mapping is then released and the
    // Solution owns its vector.
    if constexpr (std::endian::native == std::endian::big) {
        std::vector<double> turned(values.begin(), values.end());
        littleEndian(turned);
        return Solution(std::move(turned));
    }
    return Solution(values, mapping);
}

bool writeSolution(const Solution& solution, const std::string& path, std::string& problem) {
    namespace fs = std::filesystem;
    std::vector<double> stored(solution.values().begin(), solution.values().end());
    littleEndian(stored);
    Header header{Magic, FormatVersion, TurnStartCount, rulesFingerprint(Rules),
                  checksumOf(stored)};
    littleEndian(header);
    // Named for this process: two games may solve and write at once.
    const std::string temporary = path + ".part" + std::to_string(::getpid());
    {
        // Writes under a temporary name first, so no reader ever finds a half-written table at
        // `path`.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(stored.data()),
                  static_cast<std::streamsize>(stored.size() * sizeof(double)));
        out.flush();
        // The flush comes first so that a failed write of the buffered tail is caught here rather
        // than lost in the destructor.
        if (!out) {
            problem = "cannot write " + temporary;
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // On POSIX the rename replaces any existing file at `path` in one step; a reader that mapped
    // the old file keeps it.
    fs::rename(temporary, path, error);
    if (error) {
        // The message is taken before remove reuses `error`.
        problem = "cannot rename " + temporary + " to " + path + ": " + error.message();
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

Solution readOrSolve(const std::string& path) {
    std::string problem;
    if (auto solution = readSolution(path, problem)) {
        return std::move(*solution);
    }
    Solution solved = Solution::solve();
    std::error_code ignored;
    // Failures here and in writeSolution are ignored: the solution is only left unsaved.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    writeSolution(solved, path, problem);
    return solved;
}

Solution loadBestPlay(const std::string& shipped) {
    std::string problem;
    if (auto solution = readSolution(shipped, problem)) {
        return std::move(*solution);
    }
    const std::string cached = cachedSolutionPath();
    // With no cache location known, the solution is solved and nothing is written.
    return cached.empty() ? Solution::solve() : readOrSolve(cached);
}

std::string shippedSolutionPath(const std::string& programDirectory) {
    return installedFilePath(programDirectory, "", "best-play.table");
}

std::string cachedSolutionPath() {
    return userFilePath(UserFolder::Cache, "best-play.table", std::getenv).string();
}

}  // namespace quibbix::advisor
