#include "account/social/SocialHeadTexture.h"

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginManager.h"
#include "content/GameBundleManager.h"
#include "engine/assets/PackageResolver.h"
#include "engine/platform/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"

namespace account {

using namespace engine;

REGISTER_COMPONENT(SocialHeadTexture);
REGISTER_COMPONENT(SocialDebugMono);

namespace {

struct DebugPanelSlot {
    Handle<SocialDebugMono> panel;
};

// The built-in heads are drawn in the account windows' atlas; a name with its atlas, or one in a loaded atlas, serves
// too.
std::shared_ptr<Sprite> BuiltInHead(const std::string& name) {
    // A bare name such as "head3" is looked up as "UIAccount/head3", while a name with a slash is
    // used as it stands. If the lookup fails, both end at the loaded bundles with the name
    // unchanged.
    if (name.find('/') == std::string::npos) {
        if (std::shared_ptr<Sprite> sprite = PackageResolver::TryFind<Sprite>("UIAccount/" + name))
            return sprite;
    } else if (std::shared_ptr<Sprite> sprite = PackageResolver::TryFind<Sprite>(name)) {
        return sprite;
    }
    return content::GameBundleManager::GetSprite(name);
}

void Show(const NodeHandle& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

} // namespace

void SocialHeadTexture::Describe(Fields& fields) {
    fields("head", Head);
    fields("loading", LoadingImg);
    fields("before", BeforeLoadingImg);
}

// Without a loading node the head is merely hidden. Otherwise the loading image takes on the
// head's size, so that it covers the same area; this is skipped if either node has no
// AnchoredRect.
void SocialHeadTexture::StartLoadingHead() {
    Show(Head, false);
    if (!LoadingImg)
        return;
    LoadingImg->SetActive(true);
    const Handle<AnchoredRect> headRect = Head ? Head->Get<AnchoredRect>() : nullptr;
    const Handle<AnchoredRect> loadingRect = LoadingImg->Get<AnchoredRect>();
    if (headRect && loadingRect)
        loadingRect->SetSize(headRect->Size());
}

void SocialHeadTexture::EndLoadingHead(const std::shared_ptr<Texture>& texture) {
    if (Head) {
        Head->SetActive(true);
        if (const Handle<RawImage> picture = Head->Get<RawImage>())
            picture->SetTexture(texture);
    }
    Show(LoadingImg, false);
    Show(BeforeLoadingImg, false);
}

void SocialHeadTexture::HideImg() {
    Show(LoadingImg, false);
    if (Head) {
        // Clearing the texture makes the widget let go of the old picture, so it is not what
        // appears if the node is switched on again.
        if (const Handle<RawImage> picture = Head->Get<RawImage>())
            picture->SetTexture(nullptr);
        Head->SetActive(false);
    }
    Show(BeforeLoadingImg, true);
}

void SocialHeadTexture::TryDisplayHead(const std::string& head) {
    // The test finds "http" anywhere in the text, so a built-in sprite name must not contain it.
    if (head.find("http") != std::string::npos) {
        CloudLoginManager::Instance().DownLoadHead(head, Handle<SocialHeadTexture>(this));
        return;
    }
    HideImg();
    if (BeforeLoadingImg) {
        if (const Handle<Image> image = BeforeLoadingImg->Get<Image>())
            image->SetSprite(BuiltInHead(head));
    }
}

// Null when no panel has registered or the registered one is gone, so callers have to check.
SocialDebugMono* SocialDebugMono::Instance() {
    DebugPanelSlot* slot = Singletons::Find<DebugPanelSlot>();
    return slot && slot->panel ? slot->panel.Get() : nullptr;
}

void SocialDebugMono::Describe(Fields& fields) {
    fields("isPrintDebug", IsPrintDebug);
    fields("isShowLoginState", isShowLoginState);
    fields("loginUI_NoNetwork", LoginUI_NoNetwork);
    fields("cloudLoginWithTokenFail", CloudLoginWithTokenFail);
    fields("cloudLoginWithAccountFail", CloudLoginWithAccountFail);
    fields("cloudRegisterFail", CloudRegisterFail);
    fields("cloudLoadUserDataFail", CloudLoadUserDataFail);
    fields("socialFaceBookLoginOK", SocialFaceBookLoginOK);
    fields("socialUploadFail", SocialUploadFail);
    fields("socialBindToCloudFail", SocialBindToCloudFail);
    fields("debugFaceBookID", DebugFaceBookID);
}

void SocialDebugMono::Awake() {
    DebugPanelSlot& slot = Singletons::Get<DebugPanelSlot>();
    // The first panel keeps the slot. A second one logs an error and stays in the scene
    // unregistered.
    if (slot.panel) {
        Log::Error("只能存在一个SocialDebugMono");
        return;
    }
    slot.panel = Handle<SocialDebugMono>(this);
}

void SocialDebugMono::OnDestroy() {
    DebugPanelSlot* slot = Singletons::Find<DebugPanelSlot>();
    // The comparison matters when a rejected second panel is destroyed: it must not clear the slot
    // that still belongs to the first.
    if (slot && slot->panel.Get() == this)
        slot->panel = nullptr;
}

std::filesystem::path SocialDebugMono::HeadFile() {
    return Host::ProfileFolder().string() + "/head.png";
}

void SocialDebugMono::WriteHead(const std::shared_ptr<Texture>& texture) const {
    if (!texture)
        return;
    const std::filesystem::path file = HeadFile();
    SocialLoginManager::DebugPrint("图片写入文件夹：" + file.string());
    WriteFile(file, texture->ReadPixels().EncodePng());
    SocialLoginManager::DebugPrint("图片写入文件夹完成！");
}

void SocialDebugMono::LoadHead(PictureCallback action) {
    const std::filesystem::path file = HeadFile();
    SocialLoginManager::DebugPrint("读取图片：" + file.string());
    // The path and callback are parameters, not captures: the lambda is a temporary that is gone
    // before the routine resumes, while parameters are kept in the coroutine's own frame.
    StartRoutine([](std::filesystem::path path, PictureCallback done) -> Routine {
        co_await NextFrame();
        try {
            auto texture = Texture::FromBitmap(Bitmap::Decode(ReadFile(path)));
            SocialLoginManager::DebugPrint("图片读取完成！");
            Invoke(done, texture);
        } catch (const std::exception& error) {
            // On failure the callback is not run, and the log line is the sole sign. An exception
            // thrown by the callback itself also ends up here.
            SocialLoginManager::DebugPrint(std::string("图片读取失败：") + error.what());
        }
    }(file, std::move(action)));
}

} // namespace account
