#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <vector>

namespace engine {
class SpriteRenderer;
class Tweener;
} // namespace engine

namespace level {

class BlockAreaGame;
class Match3GridFlash;

// One flash of a cell's floor.
class GridFlash : public engine::Component {
public:
    void Show(float delay);
    void PlayOver();

    void Describe(engine::Fields& fields) override;

    engine::Handle<Match3GridFlash> layer;

private:
    void Awake() override;

    engine::Handle<engine::SpriteRenderer> m_sprite;
    std::vector<engine::Handle<engine::Tweener>> m_tweener;
};

// Flashes the cells that a match or a blast clears, from a pool that grows as needed.
class Match3GridFlash : public engine::Component {
public:
    void Init(const BlockAreaGame& blockArea);
    void Show(int x, int y, float delay);
    void MoveToBuffer(GridFlash& flash);
    // Ends the flashes that are showing or waiting.
    void Clear();

private:
    void AddBuffer();

    const BlockAreaGame* m_blockArea = nullptr;
    std::deque<engine::Handle<GridFlash>> m_buffer;
};

} // namespace level
