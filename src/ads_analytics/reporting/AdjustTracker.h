#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ads_analytics {

// Reports a handful of milestones and the ad revenue to the attribution service. The service knows each event by a
// token, which the settings hold under the event's name.
class AdjustTracker {
public:
    // The token tables of the two platforms' accounts, by field name ("APP_TOKEN", "stage20", ...). Only the Android
    // table is read.
    struct AdjustAndroid {
        static const std::string& Token(std::string_view field);
    };
    struct AdjustIOS {
        static const std::string& Token(std::string_view field);
    };

    static void InitAdjust();
    static void Track(const std::string& token);

    // One more rewarded video was watched: anywhere, and in the level-won window.
    static void TrackADS();
    static void TrackADSGameWin();
    // Takes the won level's analytics number.
    static void TrackLevel(int level);
    static void TrackLevel40And20Cent(int level);
    static void TrackHighValueUser();
    // Takes revenue, country, network, ad unit, format, placement and creative id.
    static void TrackAdRevenue(const std::vector<std::string>& revenue);
};

} // namespace ads_analytics
