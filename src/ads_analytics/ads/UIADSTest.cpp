/*
 * Drives the test screen: Awake starts the bridge and wires the button, Update polls for a loaded
 * video, and a press asks the bridge for a show whose callback writes the result label. Without a
 * bridge the screen stays up and reports that nothing can play.
 */
#include "ads_analytics/ads/UIADSTest.h"

#include "ads_analytics/bridge/OmbrixADS.h"
#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/scene/FieldCodec.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

REGISTER_COMPONENT(UIADSTest);

namespace {

constexpr int RefreshFrames = 10;

} // namespace

void UIADSTest::Describe(Fields& fields) {
    fields("canPlay", canPlay);
    fields("result", result);
    fields("playButton", playButton);
}

void UIADSTest::Awake() {
    if (const Handle<OmbrixADS> bridge = OmbrixADS::Instance())
        bridge->CheckInternetReachability();
    Debug::Log("OmbrixADS: OmbrixADS.Instance.Init();");
    if (playButton)
        playButton->Clicked.Subscribe(m_lifetime.Bind([this] { PlayVideo(); }));
}

void UIADSTest::Update() {
    // Polled on frames 0, 10, 20 and so on, so the label can lag a few frames behind the bridge.
    if (Time::FrameCount() % RefreshFrames == 0 && canPlay)
        canPlay->SetText(CanPlayVideo() ? "状态：可以播放" : "状态：不能播放");
}

bool UIADSTest::CanPlayVideo() {
    const Handle<OmbrixADS> bridge = OmbrixADS::Instance();
    return bridge && bridge->FindState(AdType::Video, AdState::Loaded);
}

void UIADSTest::PlayVideo() {
    Debug::Log("OmbrixADS: PlayVideo()");
    // Binding to m_lifetime keeps a late callback from reaching a destroyed screen.
    if (const Handle<OmbrixADS> bridge = OmbrixADS::Instance())
        bridge->ShowVideoAd({}, m_lifetime.Bind([this] { onPlayVideo(); }));
}

void UIADSTest::onPlayVideo() {
    if (result)
        result->SetText("播放完成！");
}

} // namespace ads_analytics
