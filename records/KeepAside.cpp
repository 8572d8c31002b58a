/*
 * Moves a bad record file aside and provides the folder lock under which that happens. keepAside
 * closes the connection and builds a new name from the record's path, ".broken-" and a UTC time
 * stamp from the store's clock. It then tries "-1", "-2" and further suffixes until a rename meets
 * no existing name, and moves each existing SQLite companion file under the same new name. Finally
 * it syncs the folder and reports the kept name through `kept`.
 */
#include "records/KeepAside.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "records/RecordStore.h"

namespace quibbix {

namespace {

// Zero seconds gives "19700101-000000", so names sort in time order.
std::string stampOf(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Renames without ever replacing what is at `to`: EEXIST when something is.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL means the flag is not supported here; any other error is returned as it is.
    if (errno != EINVAL) {
        return errno;
    }
    // A file system without RENAME_NOREPLACE: a hard link refuses an existing name as well.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    return errno;
}

void syncFolder(const std::filesystem::path& folder) {
    // Syncing the folder makes the renames durable; a folder that cannot be opened is passed over.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// SQLite's files beside the record: a hot journal belongs to its file and goes where it goes.
constexpr std::array<std::string_view, 3> CompanionSuffixes{"-journal", "-wal", "-shm"};

}  // namespace

// A folder that cannot be opened leaves fd_ negative and takes no lock; flock is retried when a
// signal interrupts it.
records::FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) {
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

// Closing the descriptor releases the flock.
records::FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<RecordsFailure> RecordStore::keepAside(RecordsProblem why,
                                                     std::optional<KeptAside>& kept) {
    // The connection is closed first so that no open handle stays on the file being renamed.
    close();
    const std::string stem = path_.string() + ".broken-" + stampOf(clock_());
    std::filesystem::path keptAs;
    int error = EEXIST;
    // EEXIST, whether for the record or for a companion, moves on to the next numbered name.
    for (int n = 0; error == EEXIST; ++n) {
        keptAs = n == 0 ? stem : stem + "-" + std::to_string(n);
        error = renameNoReplace(path_, keptAs);
        if (error == 0) {
            for (std::string_view suffix : CompanionSuffixes) {
                const std::string companion = path_.string() + std::string(suffix);
                // A companion that does not exist is skipped and counts as no error.
                if (::access(companion.c_str(), F_OK) == 0) {
                    error = renameNoReplace(companion, keptAs.string() + std::string(suffix));
                }
                if (error != 0) {
                    break;
                }
            }
        }
    }
    // Any error other than EEXIST ends the loop and becomes CannotMoveAside.
    if (error != 0) {
        return RecordsFailure{RecordsProblem::CannotMoveAside,
                              path_.string() + ": " + std::strerror(error)};
    }
    syncFolder(path_.parent_path());
    kept = KeptAside{why, keptAs};
    return std::nullopt;
}

}  // namespace quibbix
