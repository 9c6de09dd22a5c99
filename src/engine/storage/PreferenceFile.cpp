#include "engine/storage/PreferenceFile.h"

#include "engine/storage/Files.h"
#include "engine/util/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <limits>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Stored with each value.
enum class Kind { Int = 0, Float = 1, Text = 2, Secret = 3 };

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const char* message) : std::runtime_error(message), m_code(code) {}

    // A plain SQL error means a table that is not ours.
    bool MeansDamage() const { return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB || m_code == SQLITE_ERROR; }

private:
    int m_code;
};

int Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw SqlError(code, sqlite3_errmsg(database));
    return code;
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// A statement of the connection's, kept compiled between uses: it is left reset and unbound however its use ends.
class Statement {
public:
    Statement(sqlite3* database, sqlite3_stmt* statement) : m_database(database), m_statement(statement) {}

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    ~Statement() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }

    void Bind(int index, int value) { Check(m_database, sqlite3_bind_int(m_statement, index, value)); }
    void Bind(int index, float value) { Check(m_database, sqlite3_bind_double(m_statement, index, value)); }

    void Bind(int index, const std::string& text) {
        Check(m_database,
              sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    void BindBytes(int index, const std::string& bytes) {
        Check(m_database, sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    }

    bool NextRow() { return Check(m_database, sqlite3_step(m_statement)) == SQLITE_ROW; }

    void Run() {
        NextRow();
        sqlite3_reset(m_statement);
    }

    int Int(int column) const { return sqlite3_column_int(m_statement, column); }

    float Float(int column) const {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(sqlite3_column_double(m_statement, column));
    }

    std::string Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, column)) : std::string();
    }

private:
    sqlite3* m_database;
    sqlite3_stmt* m_statement;
};

Kind KindOf(const PreferenceFile::Entry& entry) {
    if (entry.isSecret)
        return Kind::Secret;
    if (std::holds_alternative<int>(entry.value))
        return Kind::Int;
    return std::holds_alternative<float>(entry.value) ? Kind::Float : Kind::Text;
}

} // namespace

// A connection closes only once it has no statement left.
void PreferenceFile::Closer::operator()(sqlite3* database) const {
    while (sqlite3_stmt* statement = sqlite3_next_stmt(database, nullptr))
        sqlite3_finalize(statement);
    sqlite3_close(database);
}

sqlite3_stmt* PreferenceFile::Prepared(const char* sql) {
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement) {
        const int result =
            sqlite3_prepare_v3(m_database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (result != SQLITE_OK) {
            m_statements.erase(std::string(sql));
            Check(m_database.get(), result);
        }
    }
    return statement;
}

void PreferenceFile::Disconnect() {
    m_statements.clear();
    m_database.reset();
}

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_path(folder / "preferences.db"), m_sealer(folder / "secret.key") {}

PreferenceFile::Entries PreferenceFile::Load() {
    if (!fs::exists(m_path))
        return {};
    RequireAccess();
    if (IsEmptied()) {
        Log::Error("the saved game is damaged (it is empty); it is kept as {} and a new one begins",
                   SetAside().string());
        return {};
    }
    try {
        Connect();
        return ReadRows();
    } catch (const SqlError& error) {
        if (!error.MeansDamage())
            throw std::runtime_error(fmt::format("cannot read the saved game {}: {}", m_path.string(), error.what()));
        Log::Error("the saved game is damaged ({}); it is kept as {} and a new one begins", error.what(),
                   SetAside().string());
        return {};
    }
}

void PreferenceFile::Write(const Entries& entries, const Keys& changed) {
    try {
        if (!m_database)
            Connect();
        Statement(m_database.get(), Prepared("BEGIN")).Run();
        WriteRows(entries, changed);
        Statement(m_database.get(), Prepared("COMMIT")).Run();
    } catch (const std::exception&) {
        // Closing rolls back, and lets the next attempt start clean.
        Disconnect();
        throw;
    }
}

void PreferenceFile::Connect() {
    if (!fs::exists(m_path))
        Create();
    Open(m_path);
}

void PreferenceFile::Open(const fs::path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    Disconnect();
    m_database.reset(database);
    Check(database, result);
    // The profile is ours alone, and without a shared-memory file the store also opens on a full disk.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE;"
                      "PRAGMA synchronous = NORMAL;"
                      "PRAGMA journal_mode = WAL;"
                      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, kind INTEGER, value) "
                      "WITHOUT ROWID");
}

// A new store is made beside its place and moved there once it holds its table, so that a store of that name is never
// an empty file: one that is has lost what it held. SQLite would make the file readable by everyone; its log takes
// the file's permissions.
void PreferenceFile::Create() {
    const fs::path fresh = m_path.string() + ".new";
    std::error_code ignored;
    fs::remove(fs::path(fresh.string() + "-wal"), ignored);
    WriteFile(fresh, {}, Readers::Owner);
    Open(fresh);
    // Closing folds the log into the file.
    Disconnect();
    fs::rename(fresh, m_path);
}

// SQLite reports a store that it may read but not change, or not read, as a disk I/O error.
void PreferenceFile::RequireAccess() const {
    const auto refuse = [this](std::string_view what) {
        throw std::runtime_error(
            fmt::format("cannot {} the saved game {}: {}", what, m_path.string(), strerror(errno)));
    };
    if (access(m_path.c_str(), R_OK) != 0)
        refuse("read");
    // Its log is made beside it.
    if (access(m_path.c_str(), W_OK) != 0 || access(m_path.parent_path().c_str(), W_OK) != 0)
        refuse("write");
}

// Nothing in the file and nothing in its log.
bool PreferenceFile::IsEmptied() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(m_path, error);
    const std::uintmax_t logged = fs::file_size(m_path.string() + "-wal", error);
    return size == 0 && (error || logged == 0);
}

PreferenceFile::Entries PreferenceFile::ReadRows() {
    Entries entries;
    Statement rows(m_database.get(), Prepared("SELECT key, kind, value FROM preferences"));
    while (rows.NextRow()) {
        const std::string key = rows.Bytes(0);
        switch (static_cast<Kind>(rows.Int(1))) {
        case Kind::Int:
            entries[key].value = rows.Int(2);
            break;
        case Kind::Float:
            entries[key].value = rows.Float(2);
            break;
        case Kind::Text:
            entries[key].value = rows.Bytes(2);
            break;
        case Kind::Secret:
            if (const std::optional<std::string> secret = m_sealer.Unseal(key, rows.Bytes(2)))
                entries[key] = {*secret, true};
            else
                Log::Warning("the stored secret {} cannot be unsealed and counts as absent", key);
            break;
        default:
            Log::Warning("the stored value {} is of an unknown kind and counts as absent", key);
        }
    }
    return entries;
}

void PreferenceFile::WriteRows(const Entries& entries, const Keys& changed) {
    Statement store(m_database.get(), Prepared("REPLACE INTO preferences VALUES (?, ?, ?)"));
    Statement erase(m_database.get(), Prepared("DELETE FROM preferences WHERE key = ?"));
    for (const std::string& key : changed) {
        const auto found = entries.find(key);
        if (found == entries.end()) {
            erase.Bind(1, key);
            erase.Run();
            continue;
        }
        const Entry& entry = found->second;
        store.Bind(1, key);
        store.Bind(2, static_cast<int>(KindOf(entry)));
        if (entry.isSecret)
            store.BindBytes(3, m_sealer.Seal(key, std::get<std::string>(entry.value)));
        else
            std::visit([&store](const auto& value) { store.Bind(3, value); }, entry.value);
        store.Run();
    }
}

fs::path PreferenceFile::SetAside() {
    // Closing would otherwise fold the log into the damaged file and delete it.
    if (m_database)
        sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Disconnect();

    std::string kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number)
        kept = fmt::format("{}.damaged-{}", m_path.string(), number);
    fs::rename(m_path, kept);
    std::error_code noLog;
    fs::rename(m_path.string() + "-wal", kept + "-wal", noLog);
    return kept;
}

} // namespace engine
