#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Texture;
}

namespace account {

// A head picture: the player's or a friend's avatar, a built-in one by sprite name or one fetched by address.
//
//     {"type": "SocialHeadTexture", "head": "Head", "loading": "Loading", "before": "Default"}
class SocialHeadTexture : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void StartLoadingHead();
    void EndLoadingHead(const std::shared_ptr<engine::Texture>& texture);
    void HideImg();
    // An address is fetched through the head cache; anything else names a built-in sprite.
    void TryDisplayHead(const std::string& head);

    // A picture widget, and two sprites: one while it loads, and one that stands in for it. The last may be absent.
    engine::NodeHandle Head;
    engine::NodeHandle LoadingImg;
    engine::NodeHandle BeforeLoadingImg;
    bool hasDestroyed = false;

private:
    void Start() override { hasDestroyed = false; }
    void OnDestroy() override { hasDestroyed = true; }
};

// The developer panel of the logins: it lets their log lines through and keeps the player's head picture in a file.
// Only one may be in the scene.
class SocialDebugMono : public engine::Component {
public:
    using PictureCallback = std::function<void(const std::shared_ptr<engine::Texture>&)>;

    static SocialDebugMono* Instance();

    void Describe(engine::Fields& fields) override;

    void WriteHead(const std::shared_ptr<engine::Texture>& texture) const;
    void LoadHead(PictureCallback action);

    bool IsPrintDebug = true;
    bool isShowLoginState = true;
    bool LoginUI_NoNetwork = false;
    bool CloudLoginWithTokenFail = false;
    bool CloudLoginWithAccountFail = false;
    bool CloudRegisterFail = false;
    bool CloudLoadUserDataFail = false;
    bool SocialFaceBookLoginOK = false;
    bool SocialUploadFail = false;
    bool SocialBindToCloudFail = false;
    std::string DebugFaceBookID;

private:
    void Awake() override;
    void OnDestroy() override;
    static std::filesystem::path HeadFile();
};

} // namespace account
