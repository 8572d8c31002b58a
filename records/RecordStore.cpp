#include "records/RecordStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

#include "records/Failure.h"
#include "records/KeepAside.h"

namespace quibbix {

using records::failureOf;
using records::FolderLock;
using records::isFaultOfTheFile;

namespace {

// Long enough for another game's commit (a few disk syncs) on a slow disk; the game waits at most
// this long when two games end at the same moment.
constexpr int BusyTimeoutMs = 10000;

// SQLite takes a file shorter than its header for an empty database and would write over it.
bool startsAsSqlite(const std::filesystem::path& path) {
    static constexpr std::string_view Magic{"SQLite format 3\0", 16};
    char start[Magic.size()] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;  // SQLite's own open tells why
    }
    const ssize_t read = ::read(fd, start, sizeof start);
    ::close(fd);
    return read == static_cast<ssize_t>(Magic.size()) &&
           std::string_view(start, sizeof start) == Magic;
}

// The record opened for reading only, as a file nobody changes: SQLite then needs no -shm file,
// which a read-only folder could not hold.
std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

int64_t systemClock() {
    return static_cast<int64_t>(std::time(nullptr));
}

RecordStore::RecordStore(std::filesystem::path path, Clock clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

RecordStore::~RecordStore() {
    close();
}

void RecordStore::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    readOnly_ = false;
}

std::optional<RecordsFailure> RecordStore::open(std::optional<KeptAside>& kept) {
    if (db_) {
        return std::nullopt;
    }
    if (path_.empty()) {
        return RecordsFailure{RecordsProblem::CannotMakeFolder,
                              "neither XDG_DATA_HOME nor HOME names a folder"};
    }
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    if (error) {
        const bool readOnly =
            error == std::errc::read_only_file_system || error == std::errc::permission_denied;
        return RecordsFailure{
            readOnly ? RecordsProblem::ReadOnly : RecordsProblem::CannotMakeFolder,
            path_.parent_path().string() + ": " + error.message()};
    }
    FolderLock lock(path_.parent_path());
    return openOnce(true, kept);
}

std::optional<RecordsFailure> RecordStore::openOnce(bool mayKeepAside,
                                                    std::optional<KeptAside>& kept) {
    std::optional<RecordsFailure> failure;
    struct stat status {};
    const bool exists = ::stat(path_.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        failure = RecordsFailure{RecordsProblem::FolderInPlace, path_.string()};
    } else if (exists && status.st_size > 0 && !startsAsSqlite(path_)) {
        failure = RecordsFailure{RecordsProblem::NotADatabase, "no SQLite header"};
    } else {
        failure = connect(exists);
        if (!failure) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, BusyTimeoutMs);
            failure = checkAndMigrate();
        }
    }
    if (!failure) {
        return std::nullopt;
    }
    close();
    if (!mayKeepAside || !isFaultOfTheFile(failure->why)) {
        return failure;
    }
    if (auto keeping = keepAside(failure->why, kept)) {
        return keeping;
    }
    return openOnce(false, kept);
}

std::optional<RecordsFailure> RecordStore::connect(bool exists) {
    // A folder that takes no writes: the record is read as it is, without the files SQLite would
    // make beside it, and recording says why it cannot.
    if (::access(path_.parent_path().c_str(), W_OK) != 0) {
        const std::string why = path_.parent_path().string() + ": " + std::strerror(errno);
        if (!exists) {
            return RecordsFailure{RecordsProblem::ReadOnly, why};
        }
        readOnly_ = true;
        const int result = sqlite3_open_v2(immutableUri(path_).c_str(), &db_,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        return result == SQLITE_OK ? std::nullopt
                                   : std::optional(RecordsFailure{RecordsProblem::Unreadable,
                                                                  sqlite3_errstr(result)});
    }
    const int result =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        return std::nullopt;
    }
    RecordsFailure failure = failureOf(db_, result);
    if (exists && (result & 0xff) == SQLITE_CANTOPEN) {
        failure.why = RecordsProblem::Unreadable;
    }
    return failure;
}

}  // namespace quibbix
