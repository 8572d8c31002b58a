#pragma once

// How each of the store's calls is made on the open record; included by the files of those calls.

#include <sqlite3.h>

#include "records/Failure.h"
#include "records/KeepAside.h"
#include "records/RecordStore.h"
#include "records/Sqlite.h"

namespace quibbix {

template <typename T, typename Operation>
RecordsResult<T> RecordStore::withOpenStore(Operation operation) {
    RecordsResult<T> result;
    for (bool firstTry = true;; firstTry = false) {
        result.failure = open(result.keptAside);
        if (result.failure) {
            return result;
        }
        result.failure = operation(result.value);
        if (!result.failure) {
            return result;
        }
        if (!sqlite3_get_autocommit(db_)) {
            sqlite::execute(db_, "ROLLBACK");
        }
        close();
        // A fault the opening check did not see: the file is kept aside and the call made once
        // on a new one.
        if (!firstTry || result.keptAside || !records::isFaultOfTheFile(result.failure->why)) {
            return result;
        }
        records::FolderLock lock(path_.parent_path());
        if (auto keeping = keepAside(result.failure->why, result.keptAside)) {
            result.failure = keeping;
            return result;
        }
    }
}

}  // namespace quibbix
