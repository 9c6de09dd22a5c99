#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Enum.h"

#include <string>
#include <string_view>

namespace core {

// Sorts the device into a performance level and a memory level, once. They are the game's only quality setting.
class DeviceInfo : public Manager<DeviceInfo> {
public:
    static constexpr const char* DuplicateError = "重复的单例:DeviceInfo";
    // A larger number is a weaker device.
    NAMED_MEMBER_ENUM(PerformanceLevel, High, Medium, Low, VeryLow);
    NAMED_MEMBER_ENUM(MemoryLevel, High, Medium, Low);
    NAMED_MEMBER_ENUM(GPUCompany, Adreno, Mali, PowerVR, Intel, AMD, Nvdia, Other);

    // Desktop graphics get the level that is given.
    explicit DeviceInfo(PerformanceLevel desktopLevel = PerformanceLevel::High);

    // Both are High until the probe has run.
    static PerformanceLevel Performance();
    static MemoryLevel Memory();

    // 29 when the system does not name one.
    static int GetAndroidAPILevel();
    static std::string GetIOSVersion() { return {}; }
    static int GetIOSVersionID() { return 0; }

    // The first number after the prefix, in any case: `defaultRet` without the prefix, NoNumber without a number.
    static int GetNumInString(std::string_view text, std::string_view prefix, int defaultRet);
    static constexpr int NoNumber = -9999;

    GPUCompany gpuCompany = GPUCompany::Other;
    // The graphics name, when it says Adreno but gives no model.
    std::string adrenoGpuNameError;
    int adrenoGpu = 0;
    int processorFrequency = 0;
    int systemMemorySize = 0;
    int processorCount = 0;
    std::string model;
    std::string brand;
    std::string product;
    // Lifted to High by a brand's rule.
    bool expfHuawei = false;
    bool expfSamsung = false;

private:
    void Init(PerformanceLevel desktopLevel);
    void InitAndroid(PerformanceLevel desktopLevel);
    // What an iOS device would be asked; this build never runs there.
    void InitIOS();
    int GetArenoGpuNum();
    static GPUCompany GetGpuCompany();
    PerformanceLevel RateHardware(PerformanceLevel desktopLevel) const;
    void ApplyBrandRules();

    PerformanceLevel m_performance = PerformanceLevel::High;
    MemoryLevel m_memory = MemoryLevel::High;
};

} // namespace core
