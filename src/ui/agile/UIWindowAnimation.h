#pragma once

#include "ui/agile/UIAgileObject.h"

#include <map>

namespace ui {

enum class UIWindowAnimationType { Show, Hide, Idle, Click, Customer };

// The agile player on a window's root. For each moment of the window it plays what the window's schema lists, on
// itself and on the players below it, and reports when all of that has ended.
class UIWindowAnimation : public UIAgileObject {
public:
    NAMED_MEMBER_ENUM(LayerType, Normal, PopUp);

    // The id of the schema for windows that have none of their own.
    static constexpr std::string_view DefaultAnimation = "DefaultAnimation";

    void Describe(engine::Fields& fields) override;

    // Finds the window's players by their ids, once. Throws when two share one.
    void BindWindow();

    using UIAgileObject::Play;
    void Play(UIWindowAnimationType moment);

    LayerType layerType = LayerType::Normal;
    bool IsTestMode = false;
    bool UseDefaultAnimation = false;

    engine::Event<> OnWindowPlayOver;

private:
    void OnComplete() override;

    void PlayMoment(const std::string& agile, std::vector<UIWindowSchema::SubSchema>& subs);
    // False for an agile that never ends.
    bool PlayCounted(UIAgileObject& player, const std::string& agile);
    void CountPlayedAgiles();

    std::map<std::string, engine::Handle<UIAgileObject>> m_agiles;
    UIWindowSchema* m_windowData = nullptr;
    int m_playingCount = 0;
    int m_playedCount = 0;
};

} // namespace ui
