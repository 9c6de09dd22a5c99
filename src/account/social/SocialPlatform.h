#pragma once

#include "account/social/SocialLoginAdapter.h"
#include "engine/util/Enum.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace account {

class SocialHeadTexture;

// The player's own profile on a social network.
struct SocialMe {
    std::string Id;
    std::string Name;
    std::string Email;
    std::string Gender;
    std::string Locale;
    std::string HeadUrl;
};

// The player's social profile and friends, for the run.
struct SocialDatas {
    static SocialDatas& Instance();

    SocialMe Me;
    std::vector<SocialUser> FriendsOutsideGameList;
    std::vector<SocialUser> FriendsInsideGameList;
};

// An older way to attach a social network, kept for the networks that might be written on it. It runs its own steps
// from the network's login to the cloud's; no network derives from it, so as it stands its login never completes.
class SocialPlatform {
public:
    NAMED_MEMBER_ENUM(SocialLoginingState, UnLogin, LoginingToSocial, LoginingToSocialFailed, LoginingToSocialSuc,
                      GettingSocialData, EndLogin, LogOut);
    NAMED_MEMBER_ENUM(LoginType, Manual, Auto);
    NAMED_MEMBER_ENUM(SocialLogOutState, None, LogOutWithUpload, LogOutForAccountError, LogOutByUserCancel,
                      LogOutForTokenTimeOut, LogOutForSocialManager);

    using FriendsCallback = std::function<void(const std::vector<SocialUser>&)>;

    virtual ~SocialPlatform() = default;

    // Once.
    void Init();
    void SetToken(const std::string& token);
    bool IsTokenTimeOut() const;
    // Logs out when the token has timed out.
    bool HasSocialToken();
    bool NeedRequestHead(const std::string& id) const { return !m_headMap.contains(id); }
    std::shared_ptr<engine::Texture> GetHead(const std::string& id) const;

    virtual std::string GetSocialUserId() { return {}; }
    virtual void DoInit() {}
    virtual void AutoLoginToSocial();
    virtual void GetFriendsOutsideGameData(FriendsCallback) {}
    virtual void LoginToSocial(engine::Action callback);
    virtual void GetSocialDataFromKii();
    virtual void Login(engine::Action) {}
    virtual void Update();
    virtual void Logout(SocialLogOutState reason);

    SocialLoginingState State() const { return m_curSocialState; }

    static constexpr float ConnectTimeOut = 10;

    engine::Action OnError;
    std::string APIUrl;
    std::vector<SocialUser> FriendsOutsideGameList;
    std::shared_ptr<engine::Texture> MyHead;
    std::string HeadUrl;
    SocialMe Me;
    LoginType CurLoginType = LoginType::Manual;
    std::string Token;

protected:
    void ChangeState(SocialLoginingState state);

private:
    void LoginToKiiWithSocialData();
    void FinishLoginToKii();
    void EnterLogOut();

    SocialLogOutState m_logoutState = SocialLogOutState::None;
    bool m_isinit = false;
    float m_curStateStartTime = 0;
    SocialLoginingState m_curSocialState = SocialLoginingState::UnLogin;
    std::map<std::string, std::vector<engine::Handle<SocialHeadTexture>>> m_headMap;
    std::map<std::string, std::shared_ptr<engine::Texture>> m_headTextureMap;
    bool m_isWaittingKiiLogin = false;
};

} // namespace account
