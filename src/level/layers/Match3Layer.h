#pragma once

#include "board/model/Grid.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace board {
class StageDataRuntime;
}

namespace engine {
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace level {

class BlockAreaGame;
class Match3Game;
class Match3Layer;

// What a layer shows on one cell. The plain kind is one sprite.
class LayerElem {
public:
    virtual ~LayerElem() = default;

    void Init(Match3Layer& layer, int x, int y);

    virtual bool Contains(int x, int y) const { return x == m_x && y == m_y; }
    virtual void Destory();
    virtual void SetHighLightState(bool bHighLight);
    virtual void SetAlphaEditor(float /*alpha*/) {}

    void InitSpriteRenderer(engine::Handle<engine::SpriteRenderer> sprite);
    void SetActive(bool active);
    void SetSortingOrder(int order);
    // The sprite's object, or null.
    engine::NodeHandle GetTransfrom() const;
    void ChangeSprite(const std::string& atlasName, const std::string& spriteName);

protected:
    int m_x = 0;
    int m_y = 0;
    engine::Handle<engine::SpriteRenderer> m_spriteRenderer;
    Match3Layer* m_layer = nullptr;
};

// One kind of thing that lies under or over the pieces, with an element for each cell that has it. The rules keep the
// state; a layer is told when to look at a cell again.
class Match3Layer : public engine::Component {
public:
    using Position = board::Position;

    // Drops what an earlier level left, and draws this one.
    virtual void Init(Match3Game& game, const std::string& atlasName = {});
    // Lets go of what Init has loaded.
    virtual void Release() {}

    // An element of several cells is reached only through the one where it is stored.
    virtual void SetHighLight(int x, int y) { SetHighLightState(x, y, true); }
    virtual void HideHighLight(int x, int y) { SetHighLightState(x, y, false); }
    void SetHighLightOrder(int highLightOrder, int normalOrder);

    virtual void RefreshAll();
    virtual void RefreshElem(int /*x*/, int /*y*/) {}
    virtual void DestoryAll();
    virtual void DestoryElem(int x, int y);
    void SetAlphaEditor(int x, int y, float alpha);

    int HighLightBaseOrder = 0;
    int NormalBaseOrder = 0;

protected:
    using Conveyors = std::vector<std::vector<Position>>;

    // A new element of this layer's kind.
    virtual std::unique_ptr<LayerElem> DoCreateLayerElem() { return std::make_unique<LayerElem>(); }

    // Takes the place of the cell's element.
    LayerElem& CreateLayerElem(int x, int y);
    template <class Elem>
    Elem& CreateLayerElem(int x, int y) {
        Elem* elem = dynamic_cast<Elem*>(&CreateLayerElem(x, y));
        if (!elem)
            throw std::logic_error("a layer made an element of another kind");
        return *elem;
    }

    // Null for an empty cell, and off the grid.
    template <class Elem = LayerElem>
    Elem* ElemAt(int x, int y) const {
        return board::AllCells.Contains({x, y}) ? static_cast<Elem*>(m_elems(x, y).get()) : nullptr;
    }

    void RefreshEveryCell();
    // Moves the elements one cell along, and reports each cell that has got a new one.
    void ShiftElems(const Conveyors& conveyors, const std::function<void(Position)>& arrived);

    Match3Game& Game() const;
    BlockAreaGame& Geometry() const;
    board::StageDataRuntime& Maps() const;

    board::Grid<std::unique_ptr<LayerElem>> m_elems;
    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    std::string m_atlasName;

private:
    void SetHighLightState(int x, int y, bool bHighLight);

    Match3Game* m_game = nullptr;
};

} // namespace level
