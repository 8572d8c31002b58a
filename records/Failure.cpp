#include "records/Failure.h"

#include <cerrno>
#include <cstring>

namespace quibbix {

namespace {

std::string_view problemText(RecordsProblem problem) {
    switch (problem) {
        case RecordsProblem::NotADatabase:
            return "the file of the record is not a database";
        case RecordsProblem::Damaged:
            return "the file of the record is damaged";
        case RecordsProblem::Foreign:
            return "the file of the record belongs to another program";
        case RecordsProblem::Unreadable:
            return "the file of the record cannot be read";
        case RecordsProblem::FolderInPlace:
            return "a folder stands where the record's file belongs";
        case RecordsProblem::NewerVersion:
            return "the record was written by a newer release of the game and is left as it is";
        case RecordsProblem::ReadOnly:
            return "the record's disk or folder takes no writes";
        case RecordsProblem::DiskFull:
            return "the disk is full";
        case RecordsProblem::CannotMoveAside:
            return "a bad file of the record could not be kept aside, so no new record could start";
        case RecordsProblem::CannotMakeFolder:
            return "the record's folder could not be made";
        case RecordsProblem::Failed:
            return "the record could not be used";
    }
    return "the record could not be used";
}

}  // namespace

std::string describe(const KeptAside& kept) {
    return "quibbix: " + std::string(problemText(kept.why)) + "; it is kept as " +
           kept.keptAs.string() + " and a new record has begun";
}

std::string describe(const RecordsFailure& failure) {
    return "quibbix: the record of finished games cannot be used: " +
           std::string(problemText(failure.why)) + " (" + failure.detail + ")";
}

namespace records {

RecordsFailure failureOf(sqlite3* db, int result) {
    const int primary = result & 0xff;
    const int error = db ? sqlite3_system_errno(db) : 0;
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    if (error != 0 && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) {
        detail += std::string(": ") + std::strerror(error);
    }
    if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) {
        return {RecordsProblem::DiskFull, detail};
    }
    if (primary == SQLITE_READONLY || error == EROFS) {
        return {RecordsProblem::ReadOnly, detail};
    }
    if (primary == SQLITE_NOTADB) {
        return {RecordsProblem::NotADatabase, detail};
    }
    if (primary == SQLITE_CORRUPT) {
        return {RecordsProblem::Damaged, detail};
    }
    if (primary == SQLITE_IOERR) {
        return {RecordsProblem::Unreadable, detail};
    }
    return {RecordsProblem::Failed, detail};
}

bool isFaultOfTheFile(RecordsProblem problem) {
    return problem == RecordsProblem::NotADatabase || problem == RecordsProblem::Damaged ||
           problem == RecordsProblem::Foreign || problem == RecordsProblem::Unreadable ||
           problem == RecordsProblem::FolderInPlace;
}

}  // namespace records

}  // namespace quibbix
