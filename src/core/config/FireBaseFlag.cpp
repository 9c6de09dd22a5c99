#include "core/config/FireBaseFlag.h"

#include "core/Ports.h"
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

std::string StoredKey(const std::string& key) {
    return "FirebaseFlag" + key;
}

void StoreFlag(const std::string& storedKey, const std::string& text) {
    if (IsBlank(text)) {
        DB::DeleteKey(storedKey);
        return;
    }
    if (const std::optional<int64_t> number = TryParseLong(text))
        DB::SetInt(storedKey, static_cast<int>(*number));
    else
        DB::SetString(storedKey, text);
    GameDebug::Log(LogTag, fmt::format("Key = {} Value = {}", storedKey, text));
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
    return DB::GetInt(StoredKey(key), defaultValue);
}

std::string FireBaseFlag::GetStringFlag(const std::string& key) {
    return DB::GetString(StoredKey(key));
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
        StoreFlag(StoredKey(key), service.Find(key).value_or(""));
}

} // namespace core
