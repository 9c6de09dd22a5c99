#pragma once

#include "ads_analytics/sdk/AdSdks.h"

#include <deque>
#include <map>

namespace services {

// The makers' ad plug-in and the remote rules of its networks, played in this process. Calls are written down, and
// unless told otherwise the plug-in answers on later frames as a device with fill would: every network of the start
// document starts, every load succeeds, and a show plays, rewards and closes. Tests may switch the automatic answers
// off and send messages of their own. On a desktop it is no Android device, and no class can be reached.
class LocalAdPlugin : public ads_analytics::NativeClasses {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> arguments;
    };

    static constexpr std::string_view Receiver = "OmbrixADS";

    void SetAndroid(bool android) { m_android = android; }
    void SetActivity(std::optional<std::string> activity) { m_activity = std::move(activity); }
    void SetAutoAnswer(bool answer) { m_autoAnswer = answer; }
    // What the rules class answers for a name; nothing for names it has no value for.
    void SetRemoteRules(const std::string& name, std::string json) { m_rules[name] = std::move(json); }

    // Delivers a message to the bridge on a later frame, after those sent before it.
    void Send(std::string method, std::string text);

    const std::vector<Call>& Calls() const { return m_calls; }
    std::vector<Call> CallsOf(std::string_view method) const;
    void ClearCalls() { m_calls.clear(); }

    bool IsAndroid() override { return m_android; }
    std::optional<std::string> CurrentActivity() override { return m_android ? m_activity : std::nullopt; }
    void Bind(const std::string& className) override;
    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& arguments) override;

private:
    void Answer(const std::string& method, const std::vector<std::string>& arguments);
    void DeliverNext();

    bool m_android = false;
    std::optional<std::string> m_activity = "LocalActivity";
    bool m_autoAnswer = true;
    std::map<std::string, std::string> m_rules;
    std::vector<Call> m_calls;
    std::deque<std::pair<std::string, std::string>> m_outbox;
    bool m_delivering = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace services
