#pragma once

// What went wrong with the record, as the store sorts it.

#include <sqlite3.h>

#include "records/RecordStore.h"

namespace quibbix::records {

// SQLite's result on `db` (null when opening failed before a connection) as a problem of the
// record, with SQLite's and the system's words.
RecordsFailure failureOf(sqlite3* db, int result);

// What a bad file is kept aside for; anything else (a full disk, a newer release) is no fault of
// the file.
bool isFaultOfTheFile(RecordsProblem problem);

}  // namespace quibbix::records
