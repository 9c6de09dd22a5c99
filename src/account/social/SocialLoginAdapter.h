#pragma once

#include "account/social/SocialSdk.h"

#include <string>
#include <vector>

namespace account {

class SocialLoginManager;

// What the social login asks of one network. The stored keys of a login start with the adapter's Name.
class SocialLoginAdapter {
public:
    virtual ~SocialLoginAdapter() = default;

    virtual std::string Name() const = 0;
    virtual void Authorize(int loginType) = 0;
    virtual void CancelAuthorize() = 0;
    virtual bool IsAuthorizedValid() = 0;
    virtual void RefreshHead() {}
    virtual std::string GetSocialLoginID() const = 0;
    virtual void SaveAuthorizeState() = 0;
    virtual bool HasLogin() const = 0;
    virtual void SaveData() {}
    virtual void LoadData() {}
};

// Stands in while no network is chosen: nothing is ever logged in.
class EmptyAdapter : public SocialLoginAdapter {
public:
    std::string Name() const override { return "EmptyAdapter"; }
    void Authorize(int) override {}
    void CancelAuthorize() override {}
    bool IsAuthorizedValid() override { return false; }
    std::string GetSocialLoginID() const override { return {}; }
    void SaveAuthorizeState() override {}
    bool HasLogin() const override { return false; }
};

// A player known to the social network, as its friend list names them.
struct SocialUser {
    std::string Name;
    std::string Id;
    std::string ImgUrl;
};

// The login through the social network's library. The access token stays with the library: the store keeps only a
// mark that a login is held, and no log, store or cloud record ever sees the address that carries the token.
class FBLoginAdapter : public SocialLoginAdapter {
public:
    FBLoginAdapter();

    std::string Name() const override { return "FBLoginAdapter"; }
    void Authorize(int loginType) override;
    void CancelAuthorize() override;
    bool IsAuthorizedValid() override { return SocialSdk::Get().IsLoggedIn(); }
    std::string GetSocialLoginID() const override;
    void SaveAuthorizeState() override;
    bool HasLogin() const override;
    void SaveData() override;
    void LoadData() override;

    // The graph's address, ending in "/".
    static std::string APIUrl();
    // The address of a head picture with the token that fetching it needs.
    static std::string FetchForm(const std::string& headUrl);
    static bool IsTokenTimeOut();
    bool HasSocialToken() const;

    static void RequestFriendsInsideGame(std::function<void(const std::vector<SocialUser>&)> callback);
    static std::vector<SocialUser> GetFriends(const std::string& text);

    void GetMyInfoCallback(const std::string& json);
    // The library keeps the token; these three are for its start-up, which needs nothing of the game.
    void SetToken(const std::string&) {}
    void OnInitComplete();
    void OnHideUnity(bool isGameShown);

    std::string Save_Token;
    std::string Save_ID;

private:
    void OnFacebookLogin(const SocialSdk::LoginResult& result);
    void CheckNetwork();
    void ProfilePhotoCallback(const SocialSdk::GraphResult& result);
    void OnError(const std::string& reason);
};

} // namespace account
