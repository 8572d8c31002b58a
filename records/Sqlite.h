#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quibbix::sqlite {

// One prepared statement, finalised when it goes.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_OK once prepared, else why not.
    int prepared() const { return prepared_; }
    // Binds from the first parameter on, in order.
    Statement& bind(int64_t value);
    Statement& bind(std::string_view text);
    Statement& bindNull();
    // SQLITE_ROW, SQLITE_DONE or an error (or the error of preparing or binding).
    int step();
    int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_ = SQLITE_OK;
    int nextParameter_ = 1;
};

// Runs statements that return no rows; SQLITE_OK or the first error.
int execute(sqlite3* db, const std::string& sql);

// The one integer a statement gives, or an error code.
int queryInteger(sqlite3* db, std::string_view sql, int64_t& value);

}  // namespace quibbix::sqlite
