#include "level/controller/Match3Game.h"

namespace level {

void Match3Game::RewardVideoAddStep(int step, engine::NodeHandle from)
{
    Match3RewardVideoChangeColor reward;
    reward.hp = step;
    reward.from = from;
    m_rewardVideoAddStep.push_back(reward);
}

void Match3Game::RewardVideoChangeColor(TBlockColor color, int hp)
{
    Match3RewardVideoChangeColor reward;
    reward.color = color;
    reward.hp = hp;
    reward.from = AdsBubbleAnchor();
    m_reardVideoChangeColor.push_back(reward);
}

// A new origin starts a new batch of rewards, which may take any cell again.
void Match3Game::RewardVideoChangeColor(TBlockColor color, engine::NodeHandle from, int hp)
{
    m_reardVideoPosList.clear();
    Match3RewardVideoChangeColor reward;
    reward.color = color;
    reward.hp = hp;
    reward.from = from;
    m_reardVideoChangeColor.push_back(reward);
}

} // namespace level
