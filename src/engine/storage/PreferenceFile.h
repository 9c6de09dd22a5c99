#pragma once

#include "engine/storage/Preferences.h"
#include "engine/storage/Sealer.h"

#include <map>
#include <memory>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences on the disk: one SQLite table, which is made by the first write.
class PreferenceFile {
public:
    struct Entry {
        Preferences::Value value;
        bool isSecret = false;

        bool operator==(const Entry&) const = default;
    };

    using Entries = std::map<std::string, Entry, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    explicit PreferenceFile(const std::filesystem::path& folder);

    // A damaged file is set aside and reads as empty. Throws when a sound one cannot be read, because starting without
    // it would write over the player's progress.
    Entries Load();
    // Stores the changed keys that are among the entries and deletes the others: all of it or, throwing, none.
    void Write(const Entries& entries, const Keys& changed);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    // Compiled once a connection, and finalised with it.
    sqlite3_stmt* Prepared(const char* sql);
    void Disconnect();
    void Connect();
    void Open(const std::filesystem::path& file);
    void Create();
    void RequireAccess() const;
    bool IsEmptied() const;
    Entries ReadRows();
    void WriteRows(const Entries& entries, const Keys& changed);
    std::filesystem::path SetAside();

    std::filesystem::path m_path;
    Sealer m_sealer;
    std::unique_ptr<sqlite3, Closer> m_database;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
};

} // namespace engine
