#pragma once

namespace townhud {

// What a flight to the HUD carries.
enum class HudFlyEffect { Coin, Star, Heart, Item, Order, ItemStar, BattlePassScore };

} // namespace townhud
