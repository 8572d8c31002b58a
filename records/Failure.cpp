/*
 * Turns the record's problems into words and sorts SQLite results into problems. reasonOf gives
 * the English text of each RecordsProblem under "Records", and both describe overloads build one
 * line around it. failureOf maps an SQLite result code, together with the system's errno, to a
 * RecordsProblem. isFaultOfTheFile picks the problems for which the store keeps the file aside and
 * starts anew.
 */
#include "records/Failure.h"

#include <cerrno>
#include <cstring>

#include "game/Translatable.h"

namespace quibbix {

std::string_view reasonOf(RecordsProblem problem) {
    switch (problem) {
        case RecordsProblem::NotADatabase:
            return QUIBBIX_TEXT("Records", "the file was not a record of this game");
        case RecordsProblem::Damaged:
            return QUIBBIX_TEXT("Records", "the file was damaged");
        case RecordsProblem::Foreign:
            return QUIBBIX_TEXT("Records", "the file belonged to another program");
        case RecordsProblem::Unreadable:
            return QUIBBIX_TEXT("Records", "the file could not be read");
        case RecordsProblem::FolderInPlace:
            return QUIBBIX_TEXT("Records", "a folder stood in the file's place");
        case RecordsProblem::NewerVersion:
            return QUIBBIX_TEXT("Records", "the file was written by a newer version of the game");
        case RecordsProblem::ReadOnly:
            return QUIBBIX_TEXT("Records", "the disk or the folder is read-only");
        case RecordsProblem::DiskFull:
            return QUIBBIX_TEXT("Records", "the disk is full");
        case RecordsProblem::CannotMoveAside:
            return QUIBBIX_TEXT("Records", "a bad file could not be moved aside");
        case RecordsProblem::CannotMakeFolder:
            return QUIBBIX_TEXT("Records", "the folder for the record could not be made");
        // Failed breaks out of the switch to the closing return, which also answers any value not
        // listed here.
        case RecordsProblem::Failed:
            break;
    }
    return QUIBBIX_TEXT("Records", "the system refused it");
}

std::string describe(const KeptAside& kept) {
    return "quibbix: the record could not be used as it was (" + std::string(reasonOf(kept.why)) +
           "); it is kept as " + kept.keptAs.string() + " and a new record has begun";
}

std::string describe(const RecordsFailure& failure) {
    return "quibbix: the record of finished games cannot be used: " +
           std::string(reasonOf(failure.why)) + " (" + failure.detail + ")";
}

namespace records {

RecordsFailure failureOf(sqlite3* db, int result) {
    // With extended result codes the primary code is the low byte: SQLITE_IOERR_READ (266) masks
    // to SQLITE_IOERR (10).
    const int primary = result & 0xff;
    const int error = db ? sqlite3_system_errno(db) : 0;
    // Without a connection there is no message of the connection, only the generic text of the
    // code.
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    // A damaged or non-SQLite file keeps SQLite's words alone; other failures get the system's
    // error text appended when there is one.
    if (error != 0 && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) {
        detail += std::string(": ") + std::strerror(error);
    }
    // The order of the tests matters: an I/O error with ENOSPC counts as DiskFull, not Unreadable,
    // so the file is not kept aside for a full disk.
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

// failureOf never yields Foreign or FolderInPlace; NewerVersion, ReadOnly, DiskFull,
// CannotMoveAside, CannotMakeFolder and Failed leave the file where it is.
bool isFaultOfTheFile(RecordsProblem problem) {
    return problem == RecordsProblem::NotADatabase || problem == RecordsProblem::Damaged ||
           problem == RecordsProblem::Foreign || problem == RecordsProblem::Unreadable ||
           problem == RecordsProblem::FolderInPlace;
}

}  // namespace records

}  // namespace quibbix
