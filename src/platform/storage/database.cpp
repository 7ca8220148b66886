/*
 * Opens an SQLite file, makes its one table if need be, and moves entries between it and a map.
 * Errors reach the caller through `check`, which turns a result code into a `Failure` with
 * SQLite's message. `write` puts its changes in one transaction, so that a failure halfway can be
 * rolled back.
 */
#include "platform/storage/database.h"

#include <sqlite3.h>

namespace kb {
namespace {

constexpr int patience = 2000;  // Milliseconds to wait for another program that has the file locked.

std::string textIn(sqlite3_stmt* row, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

int bindValue(sqlite3_stmt* statement, int place, int number) {
    return sqlite3_bind_int(statement, place, number);
}

int bindValue(sqlite3_stmt* statement, int place, const std::string& text) {
    // SQLite does not copy the text, so it must stay in place until the statement has run.
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Even a failed open can yield a handle, which must be closed and which `check` asks for the
    // message.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, patience);
    // `value` has no declared type, so an integer comes back as an integer and a text as a text.
    execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
}

int Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw Failure(sqlite3_errmsg(connection_.get()), result == SQLITE_NOTADB || result == SQLITE_CORRUPT);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

auto Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>(statement, sqlite3_finalize);
}

std::map<std::string, Store::Entry> Database::readAll() {
    std::map<std::string, Store::Entry> entries;
    const auto select = prepare("SELECT key, value FROM entries");
    for (sqlite3_stmt* row = select.get(); check(sqlite3_step(row)) == SQLITE_ROW;) {
        const bool number = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
        entries[textIn(row, 0)] = number ? Store::Entry(sqlite3_column_int(row, 1)) : textIn(row, 1);
    }
    return entries;
}

void Database::write(const std::map<std::string, Store::Entry>& entries, const std::set<std::string>& keys) {
    // Outside the `try`: if the lock cannot be had, there is nothing to roll back.
    execute("BEGIN IMMEDIATE");
    try {
        const auto insert = prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
        for (const std::string& key : keys) {
            check(bindValue(insert.get(), 1, key));
            check(std::visit([&](const auto& value) { return bindValue(insert.get(), 2, value); }, entries.at(key)));
            check(sqlite3_step(insert.get()));
            // Values for the next key cannot be bound until the statement has been reset.
            check(sqlite3_reset(insert.get()));
        }
        execute("COMMIT");
    } catch (const Failure&) {
        // Called without `check`, so that a failed rollback does not replace the first error.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace kb
