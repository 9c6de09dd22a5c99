#pragma once

#include <optional>
#include <string>

namespace ads_analytics {

// Brings the remote configuration into the game: it gives the service its defaults, fetches, and has the answers
// copied into FirebaseConfig.
class FireBaseMono {
public:
    static void Init();
    // Nothing for a name that the service does not know.
    static std::optional<std::string> GetFirebaseParam(const std::string& name);

private:
    static void SetDefaultData();
    static void SetRemoteToLocal();
    static void FireBaseDebug(std::string_view str);
};

} // namespace ads_analytics
