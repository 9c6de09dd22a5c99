#pragma once

#include "board/data/StageRecords.h"
#include "board/model/TBlockColor.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace devtools {

// Markers of an editor scene that describes a level. A cell is 120 units: cell (x, y) is at (120 x, -120 y).
class Match3LevelEditElemBase : public engine::Component {
public:
    // A child at cell (i, j) showing a sprite of the pieces' atlas.
    engine::Handle<engine::SpriteRenderer> CreateImage(int i, int j, engine::NodeHandle parent, int sortOrder,
                                                       const std::string& spriteName, const std::string& name);
    engine::Handle<engine::SpriteRenderer> AddImage(engine::NodeHandle obj, int sortOrder,
                                                    const std::string& spriteName);
};

// The top-left cell of a 2 x 2 element.
class Match3LevelEditBigBlock : public Match3LevelEditElemBase {
public:
    void Describe(engine::Fields& fields) override;

    int x = 0;
    int y = 0;
};

class Match3LevelEditBigEatAColor2 : public Match3LevelEditBigBlock {
public:
    void Init(const board::StageBigEatAColor2* data);
    board::StageBigEatAColor2 GetStageData() const;
    void Refresh() {}

    std::vector<board::TBlockColor> colors;
};

class Match3LevelEditRotateColors : public Match3LevelEditBigBlock {
public:
    void Describe(engine::Fields& fields) override;
    void SetStageData(const board::StageRotateColors& data);
    board::StageRotateColors GetStageData() const;
    void Refresh();
    void SetPosition(int cellX, int cellY, int cells);
    void SetRotation();

    int size = 0;
    int rotate = 0;
    board::RotateColorsType type = board::RotateColorsType::Type_TwoColor;
};

// The cells of one puzzle, a child object each.
class Match3LevelEditPuzzle : public Match3LevelEditElemBase {
public:
    void SetStageData(const board::StagePuzzleData& data);
    void Refresh();

    std::vector<int> list;
};

// A table cloth over the cells from (left, top) to (right, bottom), with what it collects.
class Match3LevelEditTableCloth : public Match3LevelEditElemBase {
public:
    void SetStageData(const board::StageTableClothData& data, int clothLeft, int clothRight, int clothTop,
                      int clothBottom);
    void Refresh();
    // An object "Num" under the parent with one child per decimal digit, lowest first; none for a negative number.
    static engine::NodeHandle CreateNumObject(engine::NodeHandle parent, int sortOrder, int num);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    board::TBlockColor color = board::TBlockColor::None;
    int collectCount = 0;
};

// Only data: a vertical cover of `length` cells from (x, y) down.
class Match3LevelEditVerticalCover : public Match3LevelEditElemBase {
public:
    void Describe(engine::Fields& fields) override;

    int x = 0;
    int y = 0;
    int length = 1;
};

// One piece of the described level.
class Match3LevelEditBlock : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init(int cellX, int cellY, board::TBlockColor kind, int hitPoints = 0,
              board::TSpecialBlock marker = board::TSpecialBlock::Normal);
    // The kind's name, and the hit points for the kinds that show them.
    std::string GetSpriteName() const;

    board::TBlockColor color = board::TBlockColor::None;
    int hp = 0;
    board::TSpecialBlock special = board::TSpecialBlock::Normal;
    int x = 0;
    int y = 0;
    int cage = 0;
    int cageMove = 0;
};

// A marker that the developer drags about; it keeps the cell it was dropped on.
class Match3LevelEditMovableObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    virtual void UpdatePosition(engine::Vec3 offset = engine::Vec3(0));
    virtual void AlignPosition(engine::Vec3 offset = engine::Vec3(0));

    int x = 0;
    int y = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    uint32_t m_placement = 0;
};

class Match3LevelEditFishData : public Match3LevelEditMovableObject {};

// Which edit layer an object of the editor scene belongs to.
class Match3LevelEditLayer : public engine::Component {
public:
    enum class Layer {
        Fish,
        Salmon,
        Transporter,
        BigEatAColor2,
        VerticalCover,
        TableCloth,
        Statue,
        Bottle,
        CollectBoard,
        RotateColors,
        Puzzle
    };

    Layer layer = Layer::Fish;
};

} // namespace devtools

namespace levelui {
struct FtueItem;
}

namespace devtools {

// One step of an in-level tutorial, as the editor scene shows it.
class Match3LevelEditFTUEItem : public engine::Component {
public:
    enum class HighLightType { 块高亮, 格高亮, 全高亮 };
    struct Position {
        int x = 0;
        int y = 0;
    };

    void Init(const levelui::FtueItem& item);

    int moveStep = 0;
    Position from;
    Position to;
    std::vector<Position> highlightArea;
    HighLightType highlightType = HighLightType::块高亮;
};

// The in-level tutorial steps of a stage; it removes itself when the stage has none.
class Match3LevelEditFTUE : public engine::Component {
public:
    void Init(int stage);
    void Add(const levelui::FtueItem& item, int index);

    std::vector<engine::Handle<Match3LevelEditFTUEItem>> items;
};

} // namespace devtools

namespace devtools {

// The grid flags of one cell of the editor scene, drawn as small captions over the cell in a developer build.
class Match3LevelEditGrid : public engine::Component {
public:
    struct Icon {
        const char* name;
        engine::Vec2 offset;
    };

    void Describe(engine::Fields& fields) override;
    // The icons of the flags that are set, in the order of the flag table.
    static std::vector<Icon> Icons(int gridFlag);

    int x = 0;
    int y = 0;
    int gridFlag = 0;

private:
    void Update() override;
};

} // namespace devtools
