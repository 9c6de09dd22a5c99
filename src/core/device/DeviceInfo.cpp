#include "core/device/DeviceInfo.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

using Level = DeviceInfo::PerformanceLevel;
using Company = DeviceInfo::GPUCompany;

constexpr std::string_view Digits = "0123456789";
constexpr int AssumedApiLevel = 29;

constexpr int MediumMemoryMegabytes = 1750;
constexpr int HighMemoryMegabytes = 2100;
constexpr int StrongMemoryMegabytes = 3500;
constexpr int SlowMegahertz = 1450;
constexpr int FastMegahertz = 1950;
constexpr int FewestCores = 4;
constexpr int StrongCores = 8;
constexpr int ShortScreenPixels = 700;
constexpr int TallScreenPixels = 1000;

constexpr std::array WeakAdrenos{505, 506, 308};
constexpr std::array StrongHuaweiModels{"vtr", "vky", "duk", "stf"};

constexpr std::pair<std::string_view, Company> CompanyMarks[] = {
    {"adreno", Company::Adreno}, {"mali", Company::Mali},  {"powervr", Company::PowerVR}, {"intel", Company::Intel},
    {"amd", Company::AMD},       {"radeon", Company::AMD}, {"nvdia", Company::Nvdia},     {"geforce", Company::Nvdia},
};

// Each level holds from its model number up to the one listed before it.
constexpr std::pair<int, Level> AdrenoLevels[] = {
    {630, Level::High},   {610, Level::Medium}, {600, Level::Low},     {530, Level::High},
    {510, Level::Medium}, {506, Level::Low},    {500, Level::VeryLow}, {431, Level::Low},
    {430, Level::Medium}, {410, Level::Low},    {331, Level::VeryLow}, {330, Level::Low},
};

bool IsAndroid() {
    return Host::Device().platform == "Android";
}

Level RateAdreno(int model) {
    // Every series from the sixth on is laid out like that one.
    const int comparable = model >= 600 ? 600 + model % 100 : model;
    for (const auto& [from, level] : AdrenoLevels) {
        if (comparable >= from)
            return level;
    }
    return Level::VeryLow;
}

DeviceInfo::MemoryLevel RateMemory(int megabytes) {
    if (megabytes < MediumMemoryMegabytes)
        return DeviceInfo::MemoryLevel::Low;
    return megabytes < HighMemoryMegabytes ? DeviceInfo::MemoryLevel::Medium : DeviceInfo::MemoryLevel::High;
}

void LogHardware(const HostDevice& device) {
    Debug::LogFormat("processorType = {}", device.processorType);
    Debug::LogFormat("processorCount  = {}", device.processorCount);
    Debug::LogFormat("graphicsDeviceName  = {}", device.graphicsName);
    Debug::LogFormat("processorFrequency = {}", device.processorMegahertz);
    Debug::LogFormat("operatingSystem  = {}", device.operatingSystem);
    Debug::LogFormat("systemMemorySize  = {}", device.memoryMegabytes);
}

} // namespace

DeviceInfo::DeviceInfo(PerformanceLevel desktopLevel) {
    Init(desktopLevel);
}

Level DeviceInfo::Performance() {
    return Find() ? Find()->m_performance : Level::High;
}

DeviceInfo::MemoryLevel DeviceInfo::Memory() {
    return Find() ? Find()->m_memory : MemoryLevel::High;
}

void DeviceInfo::Init(PerformanceLevel desktopLevel) {
    LogHardware(Host::Device());
    m_memory = RateMemory(Host::Device().memoryMegabytes);
    if (GameEnviroment::Instance().OpenDevModeOnMobile && DB::HasKey(keys::Performance)) {
        m_performance = std::clamp(static_cast<Level>(DB::GetInt(keys::Performance)), Level::High, Level::VeryLow);
        return;
    }

    InitAndroid(desktopLevel);
    if (m_memory == MemoryLevel::Low || Contains(WeakAdrenos, adrenoGpu))
        m_performance = Level::VeryLow;
    Debug::Log("Performance  = " + EnumName(m_performance));
}

void DeviceInfo::InitAndroid(PerformanceLevel desktopLevel) {
    const HostDevice& device = Host::Device();
    model = ToLower(device.model);
    brand = ToLower(device.brand);
    product = ToLower(device.product);
    processorFrequency = device.processorMegahertz;
    systemMemorySize = device.memoryMegabytes;
    processorCount = device.processorCount;
    adrenoGpu = GetArenoGpuNum();
    gpuCompany = GetGpuCompany();

    m_performance = RateHardware(desktopLevel);
    ApplyBrandRules();

    Debug::Log("DeviceInfo: model: " + model);
    Debug::Log("DeviceInfo: brand: " + brand);
    Debug::Log("DeviceInfo: product: " + product);
}

void DeviceInfo::InitIOS() {
    systemMemorySize = Host::Device().memoryMegabytes;
}

int DeviceInfo::GetArenoGpuNum() {
    const std::string& name = Host::Device().graphicsName;
    const int number = GetNumInString(name, "Adreno", 0);
    if (number != NoNumber)
        return number;
    adrenoGpuNameError = name;
    return 0;
}

Company DeviceInfo::GetGpuCompany() {
    const std::string name = ToLower(Host::Device().graphicsName);
    for (const auto& [mark, company] : CompanyMarks) {
        if (HasText(name, mark))
            return company;
    }
    return Company::Other;
}

Level DeviceInfo::RateHardware(PerformanceLevel desktopLevel) const {
    if (adrenoGpu > 0)
        return RateAdreno(adrenoGpu);
    // Off a phone, graphics of no known make are a desktop's too: a software renderer, say.
    const bool isDesktopMake =
        gpuCompany == Company::Intel || gpuCompany == Company::AMD || gpuCompany == Company::Nvdia;
    if (isDesktopMake || (gpuCompany == Company::Other && !IsAndroid()))
        return desktopLevel;
    if (processorCount < FewestCores)
        return Level::VeryLow;

    const int height = Screen::Pixels().y;
    if (processorFrequency > FastMegahertz && height > TallScreenPixels && m_memory == MemoryLevel::High)
        return Level::Medium;
    if (processorFrequency <= SlowMegahertz || height <= ShortScreenPixels || m_memory == MemoryLevel::Low)
        return Level::VeryLow;
    return Level::Low;
}

void DeviceInfo::ApplyBrandRules() {
    const bool isStrong =
        m_performance == Level::High || (systemMemorySize > StrongMemoryMegabytes &&
                                         processorFrequency > FastMegahertz && processorCount >= StrongCores);
    if (brand == "huawei" || brand == "honor") {
        const auto isThisModel = [this](const char* mark) { return HasText(model, mark); };
        expfHuawei = isStrong || std::ranges::any_of(StrongHuaweiModels, isThisModel);
    }
    expfSamsung = brand == "samsung" && adrenoGpu == 0 && isStrong;
    if (expfHuawei || expfSamsung)
        m_performance = Level::High;
}

int DeviceInfo::GetNumInString(std::string_view text, std::string_view prefix, int defaultRet) {
    const std::string lower = ToLower(text);
    const size_t found = lower.find(ToLower(prefix));
    if (found == std::string::npos)
        return defaultRet;
    const size_t first = lower.find_first_of(Digits, found + prefix.size());
    if (first == std::string::npos)
        return NoNumber;
    return TryParseInt(lower.substr(first, lower.find_first_not_of(Digits, first) - first)).value_or(NoNumber);
}

int DeviceInfo::GetAndroidAPILevel() {
    constexpr std::string_view mark = "API-";
    const std::string& system = Host::Device().operatingSystem;
    Log::Info("Android OS: {}", system);

    std::optional<int> level;
    if (const size_t found = system.find(mark); found != std::string::npos)
        level = TryParseInt(system.substr(found + mark.size(), 2));
    else if (IsAndroid())
        Log::Error("Get Android OS Error: {}", system);
    AnalyticsReports::Get().DebugAndroid_APILevel(ToText(level.value_or(0)), system);
    return level.value_or(AssumedApiLevel);
}

} // namespace core
