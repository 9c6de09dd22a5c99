/*
 * Keeps accounts, login tokens, bucket objects and named facts in an SQL database. The fields of
 * accounts and objects are sealed under the record's id before they are written and unsealed as
 * rows are read, so queries can filter only by the plain columns such as owner, login and bucket.
 * Passwords and tokens are stored as hashes. The constructor checks the sealing key against the
 * data before anything else is read.
 */
#include "services/backend/Store.h"

#include "engine/platform/WallClock.h"
#include "engine/util/Codec.h"
#include "engine/util/JsonParse.h"
#include "services/backend/Credentials.h"

namespace services {

using namespace engine;

namespace {

using Rows = std::vector<Database::Row>;

constexpr std::string_view KeyProofFact = "key";
constexpr int64_t NumbersStartAfter = 100'000;
constexpr size_t IdDigits = 24;
constexpr size_t IdHyphenPosition = 12;

int64_t NowInMilliseconds() {
    return (WallClock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

std::optional<ObjectBody> FirstBody(const Rows& rows) {
    if (rows.empty())
        return std::nullopt;
    return ObjectBody{rows[0].Text(0), rows[0].Text(1)};
}

} // namespace

Json StoredObject::Document() const {
    Json document = fields;
    document["_id"] = id;
    document["_owner"] = owner;
    document["_created"] = created;
    document["_modified"] = modified;
    document["_version"] = version;
    return document;
}

Store::Store(const std::filesystem::path& folder, int passwordRounds)
    : m_database(folder), m_sealer(folder / "backend.key"), m_passwordRounds(passwordRounds) {
    RequireMatchingKey();
}

// Without its key the data is of no use, and every request would fail on it.
void Store::RequireMatchingKey() {
    const std::string proof = Fact(KeyProofFact);
    if (m_sealer.Unseal(KeyProofFact, proof))
        return;
    if (!proof.empty())
        m_database.StartOver();
    SetFact(KeyProofFact, m_sealer.Seal(KeyProofFact, KeyProofFact));
}

// The id must be the very one the text was sealed under. A failure throws rather than passing for
// an empty record.
Json Store::Unseal(const std::string& id, const std::string& sealed) const {
    const std::optional<std::string> text = m_sealer.Unseal(id, sealed);
    if (!text)
        throw std::runtime_error("The record " + id + " is damaged.");
    return ParseJson(*text);
}

std::optional<Account> Store::FirstAccount(const Rows& rows) const {
    if (rows.empty())
        return std::nullopt;
    // The columns are read by position, so each account query must select id, number, login and
    // fields in this order.
    const Database::Row& row = rows.front();
    return Account{row.Text(0), row.Number(1), row.Text(2), Unseal(row.Text(0), row.Text(3))};
}

StoredObject Store::ReadObject(const BucketName& bucket, const Database::Row& row) const {
    const std::string& id = row.Text(0);
    // The object queries must likewise select id, owner, created, modified, version and fields in
    // this order.
    return {id, bucket, row.Text(1), row.Number(2), row.Number(3), row.Number(4), Unseal(id, row.Text(5))};
}

// A fact that was never set reads as an empty text, so callers cannot tell it from one set to
// that.
std::string Store::Fact(std::string_view name) {
    const Rows rows = m_database.Run("SELECT value FROM facts WHERE name = ?", {name});
    return rows.empty() ? std::string() : rows[0].Text(0);
}

void Store::SetFact(std::string_view name, std::string_view value) {
    m_database.Run("INSERT OR REPLACE INTO facts VALUES (?, ?)", {name, value});
}

// Ids are no secret. Making them from a count lets a run repeat exactly.
std::string Store::NewId() {
    // Accounts and objects draw on the same count, so they do not share a number. The id is the
    // first 24 hex digits of its hash.
    return Sha256Hex(std::to_string(m_database.Next("ids"))).substr(0, IdDigits);
}

// Uses the salt and rounds stored with the hash, not the store's present setting, so older
// passwords still match after the number of rounds changes.
bool PasswordHash::Matches(std::string_view password) const {
    return IsSameHash(HashPassword(password, salt, rounds), hash);
}

PasswordHash Store::HashNewPassword(std::string_view password) const {
    PasswordHash kept{NewSecret(), m_passwordRounds, {}};
    kept.hash = HashPassword(password, kept.salt, kept.rounds);
    return kept;
}

Account Store::AddAccount(std::string loginName, const PasswordHash& password, Json fields, bool hyphenatedId) {
    // The account's number comes from a count of its own: a count of 7 gives 100,007.
    Account account{NewId(), NumbersStartAfter + m_database.Next("accounts"), std::move(loginName), std::move(fields)};
    // The hyphen splits the 24 digits into two halves of 12. It has to go in before the insert
    // below, which both stores the id and seals the fields under it.
    if (hyphenatedId)
        account.id.insert(IdHyphenPosition, 1, '-');
    m_database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {account.id, account.number, account.loginName, m_sealer.Seal(account.id, account.fields.dump()),
                    password.salt, password.rounds, password.hash});
    return account;
}

// Writes the login name and the fields only; the number and the password stay as they were
// inserted.
void Store::Save(const Account& account) {
    m_database.Run("UPDATE accounts SET login = ?, fields = ? WHERE id = ?",
                   {account.loginName, m_sealer.Seal(account.id, account.fields.dump()), account.id});
}

void Store::Remove(const Account& account) {
    // Objects and tokens refer to the account by its id, so they are removed along with it, the
    // objects in whatever bucket they are.
    RemoveObjectsOf(account.id);
    m_database.Run("DELETE FROM tokens WHERE account = ?", {account.id});
    m_database.Run("DELETE FROM accounts WHERE id = ?", {account.id});
}

std::optional<Account> Store::AccountWithId(std::string_view id) {
    return FirstAccount(m_database.Run("SELECT id, number, login, fields FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> Store::AccountWithNumber(int64_t number) {
    return FirstAccount(m_database.Run("SELECT id, number, login, fields FROM accounts WHERE number = ?", {number}));
}

std::optional<Account> Store::AccountWithName(std::string_view loginName) {
    return FirstAccount(m_database.Run("SELECT id, number, login, fields FROM accounts WHERE login = ?", {loginName}));
}

std::optional<Account> Store::AccountWithToken(std::string_view token) {
    // Only the token's hash is in the table, so the token presented is hashed and looked up by
    // that.
    const Rows rows = m_database.Run("SELECT account FROM tokens WHERE hash = ?", {Sha256Hex(token)});
    return rows.empty() ? std::nullopt : AccountWithId(rows[0].Text(0));
}

PasswordHash Store::PasswordOf(const Account& account) {
    // The row is copied because the result it comes from is gone after this statement. An account
    // that is no longer stored makes at throw.
    const Database::Row row =
        m_database.Run("SELECT salt, rounds, password_hash FROM accounts WHERE id = ?", {account.id}).at(0);
    return {row.Text(0), static_cast<int>(row.Number(1)), row.Text(2)};
}

// This is the one time the token itself is available, since only its hash is kept. Earlier tokens
// of the account stay valid.
std::string Store::IssueToken(const Account& account) {
    std::string token = NewSecret();
    m_database.Run("INSERT INTO tokens VALUES (?, ?)", {Sha256Hex(token), account.id});
    return token;
}

StoredObject Store::AddObject(const BucketName& bucket, std::string owner, Json fields) {
    const int64_t now = NowInMilliseconds();
    StoredObject object{NewId(), bucket, std::move(owner), now, now, 1, std::move(fields)};
    // The three NULLs stand for the body, its type and the public name. BodyOf and Publish rely on
    // NULL to mean that there is none yet.
    m_database.Run("INSERT INTO objects VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL)",
                   {object.id, bucket.scope, bucket.name, object.owner, now, now, object.version,
                    m_sealer.Seal(object.id, object.fields.dump())});
    return object;
}

// Updates the caller's object as well as the row, so a Document made afterwards carries the new
// version and time. If the row has been removed, the update matches nothing and does not bring it
// back.
void Store::Save(StoredObject& object) {
    object.modified = NowInMilliseconds();
    ++object.version;
    m_database.Run("UPDATE objects SET modified = ?, version = ?, fields = ? WHERE id = ?",
                   {object.modified, object.version, m_sealer.Seal(object.id, object.fields.dump()), object.id});
}

void Store::Remove(const StoredObject& object) {
    m_database.Run("DELETE FROM objects WHERE id = ?", {object.id});
}

void Store::RemoveObjectsOf(std::string_view owner) {
    m_database.Run("DELETE FROM objects WHERE owner = ?", {owner});
}

std::optional<StoredObject> Store::ObjectWithId(const BucketName& bucket, std::string_view id) {
    // The bucket is part of the condition, so an id that belongs to another bucket finds nothing.
    const Rows rows = m_database.Run(
        "SELECT id, owner, created, modified, version, fields FROM objects WHERE scope = ? AND bucket = ? AND id = ?",
        {bucket.scope, bucket.name, id});
    return rows.empty() ? std::nullopt : std::optional(ReadObject(bucket, rows[0]));
}

std::vector<StoredObject> Store::Objects(const BucketName& bucket) {
    // The fixed order matters to callers: ties in a stable sort fall back on it.
    const Rows rows = m_database.Run("SELECT id, owner, created, modified, version, fields FROM objects "
                                     "WHERE scope = ? AND bucket = ? ORDER BY rowid",
                                     {bucket.scope, bucket.name});
    std::vector<StoredObject> objects;
    for (const Database::Row& row : rows)
        objects.push_back(ReadObject(bucket, row));
    return objects;
}

void Store::SetBody(const StoredObject& object, const ObjectBody& body) {
    // The cast makes SQLite keep the bytes as a BLOB. Unlike the fields, the body is not sealed,
    // and setting it changes neither the version nor the modified time.
    m_database.Run("UPDATE objects SET body = CAST(? AS BLOB), body_type = ? WHERE id = ?",
                   {body.bytes, body.contentType, object.id});
}

std::optional<ObjectBody> Store::BodyOf(const StoredObject& object) {
    return FirstBody(m_database.Run("SELECT body, body_type FROM objects WHERE id = ? AND body NOT NULL", {object.id}));
}

std::string Store::Publish(const StoredObject& object) {
    // An object keeps its first public name: coalesce uses the new secret only where none is set,
    // and RETURNING gives the name that holds. Publishing twice thus returns the same name, while
    // an object no longer stored makes at throw.
    return m_database
        .Run("UPDATE objects SET public_name = coalesce(public_name, ?) WHERE id = ? RETURNING public_name",
             {NewSecret(), object.id})
        .at(0)
        .Text(0);
}

std::optional<ObjectBody> Store::PublishedBody(std::string_view name) {
    return FirstBody(m_database.Run("SELECT body, body_type FROM objects WHERE public_name = ?", {name}));
}

} // namespace services
