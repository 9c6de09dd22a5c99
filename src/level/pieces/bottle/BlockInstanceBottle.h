#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// A bottle that fills with wine as it is hit, and shoots when it is full.
class BlockInstanceBottle : public BlockInstance {
public:
    void Init() override;
    void PlayAnim(std::string_view /*trigger*/) override {}
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void BlockEvent(std::string_view name) override;
    void BlockEvent(std::string_view name, int value) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp1;
    Sprite hp2;
    engine::NodeHandle rotate;
    engine::Handle<core::NumberDrawerSR> seq;
    Sprite bottom;
    Sprite wine;
    Sprite wineAnim;
    Sprite cork;
    Sprite corkTop;
    Sprite tag;
    engine::NodeHandle flyEffectParent;
    engine::NodeHandle disapearEffectParent;

private:
    void Update() override;
    void ShowHp(int hp);
    void SetWineHeight(float height);

    float wineMaxHeight = 0;
    int wineMaxHp = 100;
    float _curH = 0;
    float _aimH = 0;
    float time = 0;
    int _curHp = 0;
    int _destHp = 0;
    float _wineSpeed = 0.04f;
    // The piece that the filling reports to; only while it still holds this view.
    GameBlock* _block = nullptr;
};

} // namespace level
