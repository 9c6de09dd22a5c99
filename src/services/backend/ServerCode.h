#pragma once

#include "services/backend/Call.h"
#include "services/backend/Store.h"

namespace services {

// The named functions that the game runs on the server. Each acts for the caller and for nobody else.
class ServerCode {
public:
    ServerCode(Store& store, Account caller) : m_store(store), m_caller(std::move(caller)) {}

    Reply Run(std::string_view name, const engine::Json& parameters);
    // For an account that goes: its room counts it no more.
    void LeaveChallengeRoom();

private:
    engine::Json ClearUserById(const engine::Json& parameters);
    engine::Json ClearUserByName(const engine::Json& parameters);
    engine::Json SyncFriends(const engine::Json& parameters);
    engine::Json DeleteFriend(const engine::Json& parameters);
    engine::Json AddChallengeResult(const engine::Json& parameters);
    engine::Json ChangeChallengeRoom(const engine::Json& parameters);

    engine::Json ClearUser();
    std::vector<StoredObject> FriendRecordsOf(std::string_view owner);
    void RecordBestResult(const engine::Json& result);
    void RefreshTopThree(const engine::Json& result);
    std::optional<StoredObject> FindRoom(const engine::Json& roomId);
    void AddMembers(StoredObject& room, int count);
    engine::Json UpdateCaller(const engine::Json& attributes);

    Store& m_store;
    Account m_caller;
};

} // namespace services
