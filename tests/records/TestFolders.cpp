/*
 * Fixtures for the record-store tests. TemporaryFolder makes a unique folder with mkdtemp and
 * deletes it recursively when it goes. Tmpfs mounts a size-limited tmpfs on its own
 * TemporaryFolder and stores a refusal message instead of throwing when the mount fails. Its
 * destructor body unmounts before the folder_ member is destroyed, so the folder is removed only
 * after the mount is gone. sampleGame builds a complete card whose every field is derived from one
 * seed.
 */
#include "tests/records/TestFolders.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quibbix::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbix-records-XXXXXX");
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs the mutable buffer of a
    // std::string rather than the path object.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Tmpfs::Tmpfs(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    // On failure mounted_ stays false, so the destructor skips umount2, and the test can read
    // refusal() to skip itself.
    if (::mount("tmpfs", path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
        refusal_ = "mounting a tmpfs was refused (" + std::string(std::strerror(errno)) +
                   "): it needs root or CAP_SYS_ADMIN";
        return;
    }
    mounted_ = true;
}

Tmpfs::~Tmpfs() {
    if (mounted_) {
        ::umount2(path().c_str(), MNT_DETACH);
    }
}

bool Tmpfs::remount(bool readOnly, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    // MS_REMOUNT changes an existing mount. The size is sent again each time, and leaving out
    // MS_RDONLY makes a read-only mount writable again.
    unsigned long flags = MS_REMOUNT;
    if (readOnly) {
        flags |= MS_RDONLY;
    }
    return ::mount("tmpfs", path().c_str(), "tmpfs", flags, options.c_str()) == 0;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Seed 3 gives fiveOfAKindAwards 3, so that box is 50 + 100 * 2 = 250. Since 3 % 3 == 0 the bonus
// applies, adding 35 to total. undoUsed and hintShown are both false.
FinishedGame sampleGame(int64_t seed) {
    FinishedGame game;
    game.endedAt = 1'800'000'000 + seed * 97;
    game.total = 0;
    game.fiveOfAKindAwards = seed % 4;
    for (Box box : AllBoxes) {
        game.boxes[box] = (seed * 7 + static_cast<int64_t>(rowOf(box)) * 3) % 31;
    }
    // This overwrites the value the loop gave this box, so the total below sums the award-based
    // score.
    game.boxes[Box::FiveOfAKind] =
        game.fiveOfAKindAwards == 0 ? 0 : 50 + 100 * (game.fiveOfAKindAwards - 1);
    for (int64_t points : game.boxes) {
        game.total += points;
    }
    game.bonus = seed % 3 == 0;
    game.total += game.bonus ? 35 : 0;
    game.undoUsed = seed % 5 == 0;
    game.hintShown = seed % 2 == 0;
    return game;
}

}  // namespace quibbix::test
