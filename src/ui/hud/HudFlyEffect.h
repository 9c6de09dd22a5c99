#pragma once

namespace ui {

// What a flight to the HUD carries.
enum class HudFlyEffect { Coin, Star, Heart, Item, Order, ItemStar, BattlePassScore };

} // namespace ui
