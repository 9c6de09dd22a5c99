#pragma once

#include "board/data/StageRecords.h"
#include "board/model/Grid.h"
#include "board/model/Position.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"

#include <functional>
#include <vector>

namespace board {
class Match3Logic;
} // namespace board

namespace engine {
class SpriteRenderer;
}

namespace devtools {

// The level editor's overlay on the running board: builds portals and transporter paths from successive clicks, marks
// the cells picked so far, deletes them, and shows where the big ice creators will spread ice.
class BlockAreaEditLayer {
public:
    using Position = board::Position;
    static constexpr int Size = 20;

    // `editLayer` is the parent of the markers; `cellPosition` places a cell on the board.
    BlockAreaEditLayer(board::Match3Logic& logic, engine::NodeHandle editLayer,
                       std::function<engine::Vec3(Position)> cellPosition);
    ~BlockAreaEditLayer();

    void ResetPortalEdit();
    void Clear();
    // One click of a portal tool; true when a portal was made.
    bool SetPortal(int i, int j, board::PortalFlag flag);
    // One click of the transporter tool; true when a path was closed and stored.
    bool SetTransporter(int i, int j);
    // The transporter through the cell, or the portal that starts or else ends there; true when one was deleted.
    bool DelPortal(int i, int j);
    void DelPortal(const board::Portal& p);
    // Rebuilds the range markers, or only removes them.
    bool ShowBigIceCreatorIceRange(bool show);
    void DeleteBigIceCreatorRange() { ShowBigIceCreatorIceRange(true); }
    // After an edit at the cell: placing a big ice creator shows its reach again. True when it did.
    bool OnTapEditor(Position p);
    static void SetIceMap(const board::Grid<int>& iceMap, board::Grid<int>& totalIceMap);
    engine::NodeHandle CreateTransporterEditObject(int x, int y);
    void RefreshIceImage(engine::SpriteRenderer& iceImage, int IceType, int x, int y);

    Position PortalEditingPoint() const { return m_portalEditingPoint; }
    const std::vector<Position>& TransporterPath() const { return m_transporterEditingPoint; }
    int RangeMarkerCount() const { return static_cast<int>(m_IceObjects.size()); }

private:
    board::Match3Logic& m_logic;
    engine::NodeHandle editLayer;
    std::function<engine::Vec3(Position)> m_cellPosition;
    board::Grid<engine::NodeHandle> m_transporterState;
    std::vector<Position> m_transporterEditingPoint;
    std::vector<engine::Handle<engine::SpriteRenderer>> m_IceObjects;
    Position m_portalEditingPoint = Position::UnAvailablePos;
    board::Grid<bool> m_transporterEdit;
};

} // namespace devtools
