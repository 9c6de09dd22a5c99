#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/OrderedMap.h"

#include <string>

namespace core {

// Fills FirebaseConfig: once from "GameConfig" and "BuildConfig", and then from the remote service after each fetch.
class FirebaseSyncManager : public Manager<FirebaseSyncManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:FirebaseSyncManager";
    FirebaseSyncManager();

    // What "GameConfig" says for every name, as text: the defaults that the remote service is given.
    const engine::OrderedMap<std::string, std::string>& GetFireBaseDefalult() const { return m_FirebaseDefaults; }

    // A name that the service does not know, or an unreadable number, leaves its value alone.
    void SyncFromFireBase();

private:
    engine::OrderedMap<std::string, std::string> m_FirebaseDefaults;
};

} // namespace core
