#pragma once

#include <stdexcept>

#include "platform/storage/store.h"

struct sqlite3;

namespace kb {

/// The store's file: one SQLite table of keys and values. Whatever fails throws a `Failure`.
class Database {
public:
    struct Failure : std::runtime_error {
        bool damaged;  ///< The file itself is at fault, not the disk or another program.

        Failure(const char* reason, bool damagedFile) : runtime_error(reason), damaged(damagedFile) {}
    };

    /// Creates the file if there is none.
    explicit Database(const std::string& path);

    std::map<std::string, Store::Entry> readAll();
    /// The entries with those keys, in one transaction.
    void write(const std::map<std::string, Store::Entry>& entries, const std::set<std::string>& keys);

private:
    int check(int result) const;
    void execute(const char* sql);
    auto prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace kb
