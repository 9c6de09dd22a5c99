/*
 * Wraps one SQLite connection: it opens or replaces the file, creates the tables, and runs
 * statements with bound values. Run fetches the compiled statement from the cache, binds, steps
 * through all the rows and copies them out before resetting it. Transact and Next are built on
 * Run, while the schema and the rollback go straight to the connection. Cached statements belong
 * to their connection, so each path that replaces or closes it clears the cache first.
 */
#include "services/backend/Database.h"

#include "engine/util/Log.h"
#include "engine/util/Numbers.h"

#include <sqlite3.h>

namespace services {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int BusyMilliseconds = 5000;

// Runs at every opening, so each statement has to be harmless on a file that already has its
// tables. The unique public_name still allows many unpublished objects, since SQLite does not
// count nulls as equal.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY, value NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, number INTEGER UNIQUE NOT NULL, login TEXT UNIQUE NOT NULL, fields TEXT NOT NULL,
        salt TEXT NOT NULL, rounds INTEGER NOT NULL, password_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS objects (
        id TEXT PRIMARY KEY, scope TEXT NOT NULL, bucket TEXT NOT NULL, owner TEXT NOT NULL,
        created INTEGER NOT NULL, modified INTEGER NOT NULL, version INTEGER NOT NULL, fields TEXT NOT NULL,
        body BLOB, body_type TEXT, public_name TEXT UNIQUE);
    CREATE INDEX IF NOT EXISTS objects_by_bucket ON objects (scope, bucket);
    COMMIT;
)";

void SetAside(const fs::path& file) {
    fs::path target;
    // Picks the first free name: "backend.db.damaged-1", then "-2" if that exists. The empty
    // target lets the first round run.
    for (int attempt = 1; target.empty() || fs::exists(target); ++attempt)
        target = fmt::format("{}.damaged-{}", file.string(), attempt);
    fs::rename(file, target);
    std::error_code absent;
    // The log moves along with its database, or SQLite could find it beside the new file of the
    // same name. Often there is none, so an error is ignored.
    fs::rename(file.string() + "-wal", target.string() + "-wal", absent);
    Log::Warning("The backend's data was damaged and has been set aside as {}", target.string());
}

int BindValue(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int BindValue(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL instead of an empty text, which the NOT NULL columns reject.
    // SQLITE_STATIC makes no copy: the text must live until Run clears the bindings.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    std::vector<std::string> columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Numbers come out as their decimal text, which Row::Number parses back. NULL and an empty
        // value both give a null pointer here and become the empty text. The bytes are copied
        // because the next step invalidates them.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        columns.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return Database::Row(std::move(columns));
}

} // namespace

int64_t Database::Row::Number(size_t column) const {
    return ParseLong(Text(column));
}

Database::Database(const fs::path& folder) : m_file(folder / "backend.db"), m_connection(nullptr, &sqlite3_close) {
    // True only when the folder was just created, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    // Only these two results mean damage. Others, such as a locked file or one that may not be
    // opened, throw and leave the data where it is.
    if (const int result = Open(); result == SQLITE_NOTADB || result == SQLITE_CORRUPT)
        StartOver();
    else
        RequireOpen(result);
}

Database::~Database() {
    Close();
}

void Database::Close() {
    // Statements go first, as sqlite3_close refuses to close a connection that still has some.
    m_statements.clear();
    m_connection.reset();
}

void Database::StartOver() {
    Close();
    SetAside(m_file);
    RequireOpen(Open());
}

void Database::RequireOpen(int result) const {
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("Cannot open {}: {}", m_file.string(), sqlite3_errstr(result)));
}

int Database::Open() {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(m_file.c_str(), &connection);
    m_statements.clear();
    // Taken over even when opening failed, because SQLite usually hands out a connection then too,
    // and it must be closed.
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // SQLite reads the file only when it is first used, so damage shows up here and not in
    // sqlite3_open.
    return sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    const auto [place, added] = m_statements.try_emplace(sql, nullptr, &sqlite3_finalize);
    if (added) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(m_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
            SQLITE_OK) {
            // Otherwise the next call with this text would find the entry and get a null
            // statement.
            m_statements.erase(place);
            ThrowLastError();
        }
        place->second.reset(prepared);
    }
    return place->second.get();
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = Prepared(sql);
    // Left as it was found however this ends, so that it holds no transaction open and no value bound.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> statement(prepared, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    int index = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        if (std::visit([&](auto value) { return BindValue(prepared, ++index, value); }, parameter) != SQLITE_OK)
            ThrowLastError();
    }
    std::vector<Row> rows;
    for (int result = sqlite3_step(prepared); result != SQLITE_DONE; result = sqlite3_step(prepared)) {
        if (result != SQLITE_ROW)
            ThrowLastError();
        rows.push_back(ReadRow(prepared));
    }
    return rows;
}

// Calls cannot be nested, since SQLite refuses a BEGIN inside a transaction. IMMEDIATE takes the
// write lock at the start, waiting for another connection up to the busy timeout, rather than
// failing at a later write.
void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored so that the caller gets the exception that ended the work, not one
        // about the rollback.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int64_t Database::Next(std::string_view counter) {
    // One statement both counts and reads: a new name is inserted with 1, and the next call finds
    // the conflict, makes it 2 and returns that.
    return Run("INSERT INTO facts VALUES (?, 1) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value", {counter})
        .at(0)
        .Number(0);
}

void Database::ThrowLastError() const {
    throw std::runtime_error(sqlite3_errmsg(m_connection.get()));
}

} // namespace services
