#pragma once

#include "core/base/ComponentSingleton.h"
#include "engine/scene/Fields.h"

// The places in a scene for the services of other stores and markets. This build links none of those services.
namespace ads_analytics {

template <class Base>
class WithDebugSwitch : public Base {
public:
    void Describe(engine::Fields& fields) override { fields("openDebug", openDebug); }

    bool openDebug = false;
};

// An ad back end that always claims to have a video, and never shows one.
template <class T>
class IdleAdBackEnd : public WithDebugSwitch<core::MonoSingleton<T>> {
public:
    void Init() {}
    bool DoCanPlayVideo() const { return true; }
    void DoShowVideo(const engine::Action& /*rewardCallback*/, const engine::Action& /*rewardCallbackError*/) {}
};

class MAX_IOS : public IdleAdBackEnd<MAX_IOS> {};
class Pangolin : public IdleAdBackEnd<Pangolin> {};
class Sigmob : public IdleAdBackEnd<Sigmob> {};
class LightGame : public IdleAdBackEnd<LightGame> {};

// The permission to track.
class ATTMono : public core::MBSingleton<ATTMono> {
public:
    bool CanGetIDFA() const { return true; }
};

class AppsFlyerMono : public core::MBSingleton<AppsFlyerMono> {};
class UplTVIOS : public WithDebugSwitch<core::MBSingleton<UplTVIOS>> {};
class SignInWithAppleDebug : public core::MonoSingleton<SignInWithAppleDebug> {};

class BDAutoTrack : public WithDebugSwitch<core::MonoSingleton<BDAutoTrack>> {
    void Update() override;
};

} // namespace ads_analytics
