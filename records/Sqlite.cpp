/*
 * Wraps SQLite's C interface. A Statement prepares its SQL when built and keeps the first error of
 * preparing or binding in `prepared_`. Once that holds an error, further binds do nothing and step
 * returns the error instead of running. Parameters are bound left to right through
 * `nextParameter_`.
 */
#include "records/Sqlite.h"

namespace quibbix::sqlite {

Statement::Statement(sqlite3* db, std::string_view sql) {
    prepared_ =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

Statement::~Statement() {
    // Finalising a statement that failed to prepare, and so is null, is a no-op in SQLite.
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int64_t value) {
    if (prepared_ == SQLITE_OK) {
        prepared_ = sqlite3_bind_int64(statement_, nextParameter_++, value);
    }
    return *this;
}

Statement& Statement::bind(std::string_view text) {
    if (prepared_ == SQLITE_OK) {
        // A null pointer would bind NULL, not the empty text.
        prepared_ =
            sqlite3_bind_text64(statement_, nextParameter_++, text.empty() ? "" : text.data(),
                                text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return *this;
}

Statement& Statement::bindNull() {
    if (prepared_ == SQLITE_OK) {
        prepared_ = sqlite3_bind_null(statement_, nextParameter_++);
    }
    return *this;
}

int Statement::step() {
    if (prepared_ != SQLITE_OK) {
        return prepared_;
    }
    return sqlite3_step(statement_);
}

int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Statement::text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    // A NULL column reads as empty text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

int execute(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

int queryInteger(sqlite3* db, std::string_view sql, int64_t& value) {
    Statement statement(db, sql);
    const int result = statement.step();
    if (result != SQLITE_ROW) {
        // A query that yields no row is reported as SQLITE_CORRUPT, as the caller expects exactly
        // one.
        return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    }
    value = statement.integer(0);
    return SQLITE_OK;
}

}  // namespace quibbix::sqlite
