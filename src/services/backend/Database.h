#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

// The backend's SQLite file. Statements are fixed texts, and every value reaches them as a bound parameter; each is
// compiled once and kept for the next call. Failures throw. One thread at a time.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string_view>;

    class Row {
    public:
        explicit Row(std::vector<std::string> columns) : m_columns(std::move(columns)) {}

        const std::string& Text(size_t column) const { return m_columns.at(column); }
        int64_t Number(size_t column) const;

    private:
        std::vector<std::string> m_columns;
    };

    // A file that is damaged is set aside under another name, and a new one is begun.
    explicit Database(const std::filesystem::path& folder);
    ~Database();

    // Sets the file aside as damaged, and begins a new one.
    void StartOver();

    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    // Keeps all of the work, or none of it when it throws.
    void Transact(const std::function<void()>& work);

    // Counts up from 1 under a name, never giving a number twice.
    int64_t Next(std::string_view counter);

private:
    // SQLite's result code.
    int Open();
    void RequireOpen(int result) const;
    [[noreturn]] void ThrowLastError() const;

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepared(const char* sql);
    void Close();

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    // By their text; finalised before the connection closes.
    std::unordered_map<std::string, Statement> m_statements;
};

} // namespace services
