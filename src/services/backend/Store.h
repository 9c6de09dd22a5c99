#pragma once

#include "engine/storage/Sealer.h"
#include "engine/util/Json.h"
#include "services/backend/Database.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace services {

struct Account {
    std::string id;
    // The short id that players read out to one another.
    int64_t number = 0;
    std::string loginName;
    engine::Json fields = engine::Json::object();
};

struct BucketName {
    std::string name;
    // The id of the account whose private bucket it is; empty for a bucket of the application.
    std::string scope;
};

struct StoredObject {
    // The fields, with "_id", "_owner", "_created", "_modified" and "_version".
    engine::Json Document() const;

    std::string id;
    BucketName bucket;
    // Empty for what the operator has published.
    std::string owner;
    // Milliseconds since 1970.
    int64_t created = 0;
    int64_t modified = 0;
    int64_t version = 0;
    engine::Json fields = engine::Json::object();
};

// A password as it is kept. Hashing one is slow on purpose, so that is done apart from the work on the store.
struct PasswordHash {
    std::string salt;
    int rounds = 0;
    std::string hash;

    bool Matches(std::string_view password) const;
};

struct ObjectBody {
    std::string bytes;
    std::string contentType;
};

// Accounts and objects as they are kept. It knows nothing of who may do what. Passwords and tokens go in and are
// never given back: only their hashes are stored. Fields may hold real names, so they are sealed.
class Store {
public:
    Store(const std::filesystem::path& folder, int passwordRounds);

    void Transact(const std::function<void()>& work) { m_database.Transact(work); }

    std::string Fact(std::string_view name);
    void SetFact(std::string_view name, std::string_view value);

    // Touches nothing of the store, so it may run beside its other work.
    PasswordHash HashNewPassword(std::string_view password) const;
    Account AddAccount(std::string loginName, const PasswordHash& password, engine::Json fields, bool hyphenatedId);
    void Save(const Account& account);
    void Remove(const Account& account);
    std::optional<Account> AccountWithId(std::string_view id);
    std::optional<Account> AccountWithNumber(int64_t number);
    std::optional<Account> AccountWithName(std::string_view loginName);
    std::optional<Account> AccountWithToken(std::string_view token);
    PasswordHash PasswordOf(const Account& account);
    // Earlier tokens stay valid.
    std::string IssueToken(const Account& account);

    StoredObject AddObject(const BucketName& bucket, std::string owner, engine::Json fields);
    // Also moves its time and version on.
    void Save(StoredObject& object);
    void Remove(const StoredObject& object);
    void RemoveObjectsOf(std::string_view owner);
    std::optional<StoredObject> ObjectWithId(const BucketName& bucket, std::string_view id);
    // Oldest first.
    std::vector<StoredObject> Objects(const BucketName& bucket);

    void SetBody(const StoredObject& object, const ObjectBody& body);
    std::optional<ObjectBody> BodyOf(const StoredObject& object);
    // Gives the name under which anybody can fetch the body.
    std::string Publish(const StoredObject& object);
    std::optional<ObjectBody> PublishedBody(std::string_view name);

private:
    std::string NewId();
    void RequireMatchingKey();
    std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) const;
    StoredObject ReadObject(const BucketName& bucket, const Database::Row& row) const;
    engine::Json Unseal(const std::string& id, const std::string& sealed) const;

    Database m_database;
    engine::Sealer m_sealer;
    int m_passwordRounds;
};

} // namespace services
