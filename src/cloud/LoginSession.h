#pragma once

#include "core/Ports.h"

#include <memory>
#include <string>

namespace cloud {

class CloudGameUser;

// What the cloud client needs of the login, which is built on top of it and wires this when it is made. Until then
// nobody is logged in.
class LoginSession : public core::Port<LoginSession> {
public:
    virtual std::shared_ptr<CloudGameUser> CurrentUser() { return nullptr; }
    virtual bool IsLoginSuccess() { return false; }
    // What to say of a newer progress found in the cloud; blank for the usual words.
    virtual std::string NewProgressMessage() { return {}; }
    virtual std::string Account() { return {}; }
    virtual void LogOut() {}

    // The upload of the player record is over, whatever came of it: IsUploadingUserData becomes false.
    virtual void EndUpload() {}
    // A backup has been loaded into the current user: CoverWithServerData, then OnRollbackDataFromServer.
    virtual void ApplyRestoredBackup() {}
    virtual void RemoveFriendsNomination(const std::string& /*userId*/) {}
};

} // namespace cloud
