#pragma once

#include "core/base/SingletonClass.h"

#include <string>
#include <string_view>

namespace core {

// Decides once, at start-up, which id this installation presents to the cloud: the account of an earlier login, the
// social account's, or the device's own.
class DeviceID : public Manager<DeviceID> {
public:
    static constexpr const char* DuplicateError = "重复的单例:DeviceID";
    DeviceID();
    explicit DeviceID(std::string realDeviceId);

    const std::string& Get() const { return m_id; }
    const std::string& GetRealDeviceID() const { return m_realDeviceId; }
    // The saved account was made on another device.
    bool IsDeviceIDChanged() const { return m_isDeviceIDChanged; }
    // The device has no usable id, and one made up by the game stands in.
    bool IsGenerateDeviceID() const;
    // On how many devices the account has been used.
    int GetUsedCount() const;

    // Nothing but zeros and hyphens.
    static bool IsErrorDeviceID(std::string_view id);

private:
    void GenerateDeviceID();
    void ChooseForeignAccount(const std::string& account);
    std::string UsableDeviceID() const;
    void CombineDeviceIDInfo() const;

    std::string m_realDeviceId;
    std::string m_id;
    bool m_isDeviceIDChanged = false;
};

} // namespace core
