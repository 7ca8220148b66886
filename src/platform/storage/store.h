#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace kb {

class Database;
class Engine;
class Log;

/// Where that engine keeps the player's data.
std::string dataFolder(const Engine& engine);

/// Integers and texts that outlive the program: `engine().shared<Store>()`. A change can be read at once, and reaches
/// the disk with the next `save`, or when the program quits or goes to the background.
class Store {
public:
    using Entry = std::variant<int, std::string>;

    explicit Store(Engine& engine);
    /// A file in the folder that is no database is moved aside. Without a usable file the store lives in memory.
    Store(const std::string& folder, Log& log);
    ~Store();

    // An absent key, or one of the other kind, reads as 0 or as empty.
    int getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;
    void set(const std::string& key, Entry value);
    const std::map<std::string, Entry>& entries() const { return entries_; }

    /// Writes all changes or none. On failure it logs why, and keeps them for the next attempt.
    bool save();

private:
    void open();
    void moveAside();

    Log& log_;
    std::string path_;
    std::unique_ptr<Database> database_;  ///< Null until the file has been read.
    std::string trouble_;                 ///< Why it could not be.
    std::map<std::string, Entry> entries_;
    std::set<std::string> unsaved_;
};

}  // namespace kb
