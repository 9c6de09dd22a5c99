#include "core/config/FireBaseFlag.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

constexpr std::string_view LogTag = "FireBaseFlag";
constexpr float SecondsBetweenLooks = 1;

KeyName FlagKey(const std::string& key) {
    return keys::FirebaseFlag.With(key);
}

void StoreFlag(const KeyName& storedKey, const std::string& text) {
    if (IsBlank(text)) {
        DB::DeleteKey(storedKey);
        return;
    }
    if (const std::optional<int64_t> number = TryParseLong(text))
        DB::SetInt(storedKey, static_cast<int>(*number));
    else
        DB::SetString(storedKey, text);
    GameDebug::Log(LogTag, fmt::format("Key = {} Value = {}", storedKey.Text(), text));
}

} // namespace

void FireBaseFlag::LoadServerFlag(const std::string& /*serverData*/, Action onComplete) {
    if (!IsActive())
        return;
    GameDebug::Log(LogTag, fmt::format("RemoteConfig:{}", RemoteValues::Get().Keys().size()));
    GameDebug::Log("SDK Log", fmt::format("LoadServerFlag m_onComplete{}", onComplete != nullptr));
    Invoke(std::move(onComplete));
}

int FireBaseFlag::GetIntFlag(const std::string& key, int defaultValue) {
    return DB::GetInt(FlagKey(key), defaultValue);
}

std::string FireBaseFlag::GetStringFlag(const std::string& key) {
    return DB::GetString(FlagKey(key));
}

bool FireBaseFlag::IsActive() {
    return RemoteValues::Get().IsActive();
}

void FireBaseFlag::Update() {
    if (m_copied || !IsActive() || Time::Now() - m_lastLookTime < SecondsBetweenLooks)
        return;
    m_lastLookTime = Time::Now();
    RemoteValues& service = RemoteValues::Get();
    const std::vector<std::string> keys = service.Keys();
    m_copied = !keys.empty();
    for (const std::string& key : keys)
        StoreFlag(FlagKey(key), service.Find(key).value_or(""));
}

} // namespace core
