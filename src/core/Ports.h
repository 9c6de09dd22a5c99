#pragma once

#include "core/player/PurchasedItem.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Clip;
class Sprite;
class SpriteAtlas;
} // namespace engine

// What the core needs from the layers above it. The application wires each port at start-up; until then the bodies
// given here answer, as for a game that has no such feature.
namespace core {

template <class T>
class Port {
public:
    virtual ~Port() = default;

    static T& Get() {
        static T unwired;
        const Socket* socket = engine::Singletons::Find<Socket>();
        return socket && socket->plug ? *socket->plug : unwired;
    }

    static void Wire(std::shared_ptr<T> plug) { engine::Singletons::Get<Socket>().plug = std::move(plug); }

private:
    struct Socket {
        std::shared_ptr<T> plug;
    };
};

// The crash reporter's log. Workers write to it too.
class CrashLog : public Port<CrashLog> {
public:
    virtual void Info(const std::string& /*line*/) {}
    virtual void Error(const std::string& line) { engine::Log::Write(engine::LogLevel::Error, line); }
};

// The events that the core raises, named as the analytics facade names them.
class AnalyticsReports : public Port<AnalyticsReports> {
public:
    virtual void LoginEvent(const std::string& /*name*/) {}
    virtual void Error(const std::string& /*text*/) {}
    virtual void AddCoin(int /*count*/, const std::string& /*type*/, const std::string& /*id*/,
                         const std::string& /*from*/, const std::string& /*param*/) {}
    virtual void TD_OnReward(float /*count*/, const std::string& /*type*/) {}
    virtual void UseItem(PurchasedItem, int /*count*/, const std::string& /*type*/, const std::string& /*id*/) {}
    virtual void VersionUpdate(const std::string& /*previous*/, const std::string& /*current*/) {}
    virtual void DevSetVersionUpdateFormLowBundleVersion() {}
    virtual void DebugLevelABTestFailed(const std::string& /*fileName*/) {}
    virtual void DebugAndroid_APILevel(const std::string& /*level*/, const std::string& /*system*/) {}
    virtual void AddHighValueUserScore(const std::string& /*reason*/) {}
};

// The configuration files that the cloud delivered for this version.
class DownloadedConfig : public Port<DownloadedConfig> {
public:
    virtual std::optional<std::string> Find(const std::string& /*name*/) { return std::nullopt; }
};

// The text assets of the content bundles. Unwired, those of the package answer.
class BundleTexts : public Port<BundleTexts> {
public:
    // The name is as authored: lower-casing it and adding ".txt" is up to the bundles.
    virtual std::optional<std::string> Find(const std::string& name, bool logMissing);
};

// The pictures and clips of the content bundles. Unwired, those of the package answer.
class BundleArt : public Port<BundleArt> {
public:
    // Windows and the board count the users of their atlases apart.
    enum class AtlasOwner { Windows, Board };

    virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
    virtual std::shared_ptr<engine::Clip> GetAnimClip(const std::string& name);
    virtual std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& name, AtlasOwner owner);
    virtual void ReleaseAtlas(const std::string& /*name*/, AtlasOwner) {}
};

// The place in the map's scene for what is drawn through a render target.
class MapRenderTarget : public Port<MapRenderTarget> {
public:
    virtual engine::NodeHandle Parent() { return nullptr; }
};

// The remote-configuration service.
class RemoteValues : public Port<RemoteValues> {
public:
    // It started without error.
    virtual bool IsActive() { return false; }
    virtual std::vector<std::string> Keys() { return {}; }
    // Nothing for a name that the service does not know.
    virtual std::optional<std::string> Find(const std::string& /*name*/) { return std::nullopt; }
};

// The cloud login.
class CloudSession : public Port<CloudSession> {
public:
    virtual engine::DateTime ServerTime() { return engine::WallClock::UtcNow(); }
    virtual void Log(const std::string& /*line*/) {}

    // Logging in, logged in or offline.
    virtual bool AcceptsUpload() { return false; }
    virtual void UploadUserData(engine::Action /*onSuccess*/, engine::Action /*onError*/) {}
    // Tries the login again, and uploads after the next successful sync.
    virtual void LoginAndUpload() {}
    virtual void ClearUserData(std::function<void(bool cleared)> done) { done(false); }
};

// The social login.
class SocialSession : public Port<SocialSession> {
public:
    // Nothing unless an account is logged in; its id may still be blank.
    virtual std::optional<std::string> LoginId() { return std::nullopt; }
    virtual void CancelLogin() {}
    // Stores the account's id, name and picture address again.
    virtual void ReWriteUserData() {}
    virtual void DebugPrint(const std::string& /*line*/) {}
};

// The merge of the cloud copy of the player record into the device's. Its rules reach the features that keep a share
// of the record, so the application supplies it; unwired, nothing is merged.
class CloudCopyMerge : public Port<CloudCopyMerge> {
public:
    // True when anything that the merge counts changed.
    virtual bool SyncDataFromServer() { return false; }
};

// The features that keep a share of the player's progress.
class ProgressKeepers : public Port<ProgressKeepers> {
public:
    // Buildings and missions write their state into the player record.
    virtual void SaveToRecord() {}
    // Buildings, building states, clutter and missions start over.
    virtual void Reset() {}

    virtual void MarkNewVersion(int /*previousVersion*/) {}
    virtual void SetForceUnlockMark() {}
    virtual void MarkMissionTestForRefresh() {}
};

// Hearts and timed boosters.
class TimedGoods : public Port<TimedGoods> {
public:
    virtual void StartFreeHeart(PurchasedItem, int /*count*/) {}
    virtual void ExtendBooster(PurchasedItem) {}
    virtual int SecondsUntilHeartsFull() { return 0; }
};

// Message boxes. They localize their texts, and stay open until Close.
class MessageBoxes : public Port<MessageBoxes> {
public:
    struct Question {
        std::string title;
        std::string text;
        // Empty for the usual captions.
        std::string cancelLabel;
        std::string confirmLabel;
        engine::Action onCancel;
        engine::Action onConfirm;
    };

    // Cancel on the left, confirm on the right.
    virtual void Ask(const Question&) {}
    // A box with one button, which closes it.
    virtual void Tell(const std::string& /*title*/, const std::string& /*text*/) {}
    virtual void Close() {}
};

// The system's scheduler of local notifications.
class NotificationReceiver : public Port<NotificationReceiver> {
public:
    virtual void ClearAll() {}
    virtual void Register(const std::string& /*id*/, const std::string& /*ticker*/, const std::string& /*title*/,
                          const std::string& /*content*/, int /*seconds*/, bool /*repeats*/) {}
};

} // namespace core
