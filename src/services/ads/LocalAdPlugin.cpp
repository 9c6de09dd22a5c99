/*
 * Plays the plug-in side of the bridge in memory. CallStatic checks the class through Bind, notes
 * the call both in m_calls and in AnalyticsRecord, and then either looks up a rule or lets Answer
 * make up replies. Replies are not returned but pass through Send into m_outbox, which DeliverNext
 * empties from the main thread. Messages sent by hand share that queue, so they keep their place
 * among the automatic ones.
 */
#include "services/ads/LocalAdPlugin.h"

#include "ads_analytics/bridge/OmbrixADS.h"
#include "core/base/ThreadManager.h"
#include "engine/platform/Settings.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "services/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace services {

using namespace ads_analytics;
using namespace engine;

namespace {

constexpr std::string_view Service = "ad_plugin";

std::string TypeNumber(AdType type) {
    return std::to_string(ToInt(type));
}

} // namespace

// Refuses by throwing, and CallStatic runs it first, so a refused call leaves no entry in m_calls.
void LocalAdPlugin::Bind(const std::string& className) {
    if (!m_android)
        throw std::runtime_error("no Android class can be reached here");
    if (className != OmbrixADS::PluginClass && className != Settings::Text("AdRulesClass"))
        throw std::runtime_error("there is no class " + className);
}

std::vector<LocalAdPlugin::Call> LocalAdPlugin::CallsOf(std::string_view method) const {
    std::vector<Call> found;
    std::ranges::copy_if(m_calls, std::back_inserter(found),
                         [method](const Call& call) { return call.method == method; });
    return found;
}

std::optional<std::string> LocalAdPlugin::CallStatic(const std::string& className, const std::string& method,
                                                     const std::vector<std::string>& arguments) {
    Bind(className);
    m_calls.push_back({className, method, arguments});
    AnalyticsRecord::Write(Service, method, className);
    // Bind lets only two classes through, so anything but the plug-in class is the rules class
    // here. It answers at once, whatever m_autoAnswer says.
    if (className != OmbrixADS::PluginClass) {
        if (method != "getAbtConfig" || arguments.empty())
            throw std::runtime_error("the rules class has no method " + method);
        const auto found = m_rules.find(arguments.front());
        return found == m_rules.end() ? std::nullopt : std::optional(found->second);
    }
    if (m_autoAnswer)
        Answer(method, arguments);
    return std::nullopt;
}

// What a device with fill would send back.
void LocalAdPlugin::Answer(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "Init" && arguments.size() == 2) {
        // The second argument is a JSON list whose entries each need a "sdk" string; text that
        // does not parse, or an entry without it, throws to the caller. A name that matches no
        // AdPlatform is passed over without a message.
        for (const Json& entry : Json::parse(arguments[1])) {
            const std::string sdk = entry.at("sdk").get<std::string>();
            // The document writes networks in lower case, the messages as the bridge names them.
            const std::vector<AdPlatform> platforms = EnumValues<AdPlatform>();
            const auto network = std::ranges::find_if(platforms, [&sdk](AdPlatform platform) {
                std::string name = EnumName(platform);
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                return name == sdk;
            });
            if (network != platforms.end())
                Send("InitCallback", EnumName(*network) + "|10000");
        }
        return;
    }
    // Arguments "a" and "b" to LoadVideo give "a|<number of Video>|10002|b"; with "a" alone the
    // text ends at the last bar. No argument at all makes at(0) throw.
    const auto ad = [this, &arguments](AdType type, std::string_view code) {
        Send("AdCallback", fmt::format("{}|{}|{}|{}", arguments.at(0), TypeNumber(type), code,
                                       arguments.size() > 1 ? arguments[1] : std::string()));
    };
    if (method == "LoadVideo") {
        ad(AdType::Video, "10002");
    } else if (method == "LoadInterstitial") {
        ad(AdType::Insert, "10002");
    } else if (method == "ShowRewardVideo") {
        // The order of these calls is the order of delivery. An interstitial gets the same
        // sequence without 10007.
        ad(AdType::Video, "10004");
        ad(AdType::Video, "10007");
        ad(AdType::Video, "10005");
        ad(AdType::Video, "10002");
    } else if (method == "ShowInterstitial") {
        ad(AdType::Insert, "10004");
        ad(AdType::Insert, "10005");
        ad(AdType::Insert, "10002");
    }
}

void LocalAdPlugin::Send(std::string method, std::string text) {
    m_outbox.emplace_back(std::move(method), std::move(text));
    // Only the Send that finds no delivery running starts one; a second chain would deliver two
    // messages a frame.
    if (!std::exchange(m_delivering, true))
        DeliverNext();
}

// One message a frame, as the device's messages come.
void LocalAdPlugin::DeliverNext() {
    // The task may outlive this object, so the weak pointer is tested before any member is
    // touched.
    core::ThreadManager::RunInMainThread([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        // The flag falls only on a pass that finds the queue empty, so a Send made during the last
        // delivery still joins this chain.
        if (m_outbox.empty()) {
            m_delivering = false;
            return;
        }
        // The message is moved out and popped before delivery, since the receiver may call back
        // into Send and change the queue.
        auto [method, text] = std::move(m_outbox.front());
        m_outbox.pop_front();
        if (!DeliverNativeMessage(Receiver, method, text))
            Log::Warning("the ad plug-in's message {} found no {}", method, Receiver);
        DeliverNext();
    });
}

} // namespace services
