#pragma once

#include "ui/windows/UI.h"

#include <memory>

namespace engine {
class Figure;
class SpriteAtlas;
} // namespace engine

// The piggy bank's windows: the bank with its open button, its help, the bigger bank after an opening, and the win
// that drops a level's coins into the bank before the ordinary win window.
namespace live {

class UIPiggyBank_Buy : public ui::UI {
public:
    UIPiggyBank_Buy();

    void OnBackKey() override;
    // Takes the coins out.
    void Buy();
    // The bank is not full enough yet.
    void NotBuy();

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
};

class UIPiggyBank_Help : public ui::UI {
public:
    UIPiggyBank_Help();

    void OnBackKey() override;
};

class UIPiggyBank_LevelUp : public ui::UI {
public:
    UIPiggyBank_LevelUp();

    void OnBackKey() override;

protected:
    void OnShow() override;

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
};

class UIPiggyBank_StageWin : public ui::UI {
public:
    // `bombNum` are the specials left on the board, which the level's coins and the win window go by.
    explicit UIPiggyBank_StageWin(int bombNum);

    void OnShowEffectEnd() override;
    void OnUpdate() override;
    void OnBackKey() override;

    int OldCoin() const { return oldCoin; }
    int NewCoin() const { return newCoin; }

private:
    void PlayParrot(bool full);
    void ShowCoins(int coins);

    std::shared_ptr<engine::SpriteAtlas> atlas;
    int oldCoin = 0;
    int newCoin = 0;
    int bombNum = 0;
    engine::Handle<engine::Figure> m_Parrot;
    // Real seconds at the start of the count-up; 0 while none runs.
    float m_lastChangeTime = 0;
};

// The sprites of a tier, from 0: the pig, and the pig opened and closed.
std::string DepositSprite(int tier, std::string_view state = {});

} // namespace live
