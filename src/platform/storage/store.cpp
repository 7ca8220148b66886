/*
 * Holds the entries in memory and writes the changed ones to a database file in the data folder.
 * The constructor reads the file; `set` changes the map and notes the key in `unsaved_`, and
 * `save` writes the noted keys. If the file cannot be opened, reading and setting still work from
 * memory.
 */
#include "platform/storage/store.h"

#include <filesystem>

#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/storage/database.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

template <class T>
T lookUp(const std::map<std::string, Store::Entry>& entries, const std::string& key) {
    const auto found = entries.find(key);
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

}  // namespace

std::string dataFolder(const Engine& engine) {
    return engine.options.dataFolder.empty() ? defaultDataFolder() : engine.options.dataFolder;
}

Store::Store(Engine& engine) : Store(dataFolder(engine), engine.log) {
    // The callback holds a bare `this`, so the store must live as long as it can be called.
    engine.onSuspend.emplace_back([this] { save(); });
}

Store::Store(const std::string& folder, Log& log) : log_(log), path_((fs::path(folder) / "store.db").string()) {
    try {
        try {
            open();
        } catch (const Database::Failure& failure) {
            // Damage gets one second chance with a fresh file; anything else, and a second
            // failure, goes to the outer handler.
            if (!failure.damaged) throw;
            moveAside();
            open();
        }
    } catch (const std::runtime_error& failure) {
        trouble_ = failure.what();
        log_.warning("Nothing can be saved to {}: {}", path_, trouble_);
    }
}

// Defined here, where `Database` is a complete type, as the `unique_ptr` needs.
Store::~Store() = default;

void Store::open() {
    fs::create_directories(fs::path(path_).parent_path());
    // SQLite would take a file of one byte for an empty database.
    if (fileExists(path_) && fs::file_size(path_) == 1) throw Database::Failure("file is not a database", true);
    auto database = std::make_unique<Database>(path_);
    // `merge` keeps what is already in the map, so changes made while there was no database win
    // over the file.
    entries_.merge(database->readAll());
    // Set last, so that it stays null unless the file has been read.
    database_ = std::move(database);
}

void Store::moveAside() {
    std::string aside;
    // Takes the first free number: if `.damaged-1` exists, the next try is `.damaged-2`.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    fs::rename(path_, aside);
    log_.warning("The saved data could not be read, and has been moved to {}", aside);
}

int Store::getInt(const std::string& key) const {
    return lookUp<int>(entries_, key);
}

std::string Store::getString(const std::string& key) const {
    return lookUp<std::string>(entries_, key);
}

void Store::set(const std::string& key, Entry value) {
    entries_[key] = std::move(value);
    unsaved_.insert(key);
}

bool Store::save() {
    if (unsaved_.empty()) return true;
    try {
        // A file that could not be read at the start is left alone: the changes were made without knowing what it
        // holds.
        if (!database_ && fileExists(path_)) throw std::runtime_error(trouble_);
        if (!database_) open();
        database_->write(entries_, unsaved_);
    } catch (const std::runtime_error& failure) {
        log_.error("Could not save to {}: {}", path_, failure.what());
        return false;
    }
    unsaved_.clear();
    return true;
}

}  // namespace kb
