/*
 * Turns successive clicks into portals and transporter paths in the playing stage's data, and
 * draws temporary markers for the picked cells and for the reach of the ice creators. SetPortal
 * and SetTransporter share m_portalEditingPoint and the marker grid, and both end a finished edit
 * with ResetPortalEdit. Portals are kept in two maps, by start and by end, with matching grid
 * flags, and DelPortal must undo all of these together. The ice markers live in a list of their
 * own, which ShowBigIceCreatorIceRange empties and rebuilds.
 */
#include "devtools/editor/BlockAreaEditLayer.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/Match3Logic.h"
#include "core/GlobalVars.h"
#include "devtools/editor/UIStageEditor.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/Match3Atlas.h"

#include <fmt/format.h>

#include <algorithm>

namespace devtools {

using board::GridFlag;
using board::Portal;
using board::PortalFlag;
using board::Position;
using board::StageData;

namespace {

constexpr float MarkerScale = 100;

bool OnBoard(int x, int y) {
    return x >= 0 && y >= 0 && x < BlockAreaEditLayer::Size && y < BlockAreaEditLayer::Size;
}

// Whether any portal still starts or ends on the cell.
bool PortalUses(const StageData& data, Position cell) {
    const int key = cell.ToInt();
    if (data.PortalFromMap.contains(key) || data.PortalToMap.contains(key))
        return true;
    // The keys alone would miss a portal whose end has no entry in PortalToMap, so the records,
    // which hold both ends, are searched too.
    for (const auto& [key, portal] : data.PortalFromMap) {
        if (portal.from == cell || portal.to == cell)
            return true;
    }
    return false;
}

} // namespace

BlockAreaEditLayer::BlockAreaEditLayer(board::Match3Logic& logic, engine::NodeHandle layer,
                                       std::function<engine::Vec3(Position)> cellPosition)
    : m_logic(logic), editLayer(layer), m_cellPosition(std::move(cellPosition)) {
    // ResetPortalEdit tests each handle and destroys what it finds, so the handles must be null
    // before its first call.
    m_transporterState.Fill(nullptr);
    ResetPortalEdit();
}

BlockAreaEditLayer::~BlockAreaEditLayer() {
    Clear();
}

// Drops an unfinished portal or path together with its markers. Stage data is left alone, so
// portals and paths already stored stay.
void BlockAreaEditLayer::ResetPortalEdit() {
    m_transporterEditingPoint.clear();
    m_portalEditingPoint = Position::UnAvailablePos;
    m_transporterEdit.Fill(false);
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            if (engine::NodeHandle& marker = m_transporterState(x, y)) {
                marker->Destroy();
                marker = nullptr;
            }
        }
    }
}

void BlockAreaEditLayer::Clear() {
    ResetPortalEdit();
    // Passing false removes the markers without reading m_logic, so the destructor does not depend
    // on stage data here.
    ShowBigIceCreatorIceRange(false);
}

// The caller must store the returned node in m_transporterState, because ResetPortalEdit finds the
// markers to destroy there.
engine::NodeHandle BlockAreaEditLayer::CreateTransporterEditObject(int x, int y) {
    const engine::NodeHandle marker = engine::Node::Create(fmt::format("TransporterEdit{},{}", x, y), editLayer);
    // Drawn by the board's camera.
    if (editLayer)
        marker->SetLayer(editLayer->Layer());
    const engine::Handle<engine::SpriteRenderer> image = marker->Add<engine::SpriteRenderer>();
    image->SetSprite(level::Match3Atlas::Instance().GetSprite("Match3Atlas_LayerTransporter", "Line_1"));
    image->SetColor({1, 1, 1, 0.3f});
    marker->SetLocalPosition(m_cellPosition(Position(x, y)));
    marker->SetLocalScale({MarkerScale, MarkerScale, 1});
    return marker;
}

// The first accepted click stores the start and returns false, as a refused click does; the second
// one writes the portal. PortalEditingPoint tells whether a start is waiting.
bool BlockAreaEditLayer::SetPortal(int i, int j, PortalFlag flag) {
    if (!OnBoard(i, j))
        return false;
    const Position cell(i, j);
    // Clicking the start again is ignored, so a portal cannot lead to its own cell.
    if (cell == m_portalEditingPoint)
        return false;
    StageData& data = *m_logic.PlayingStageData;
    // A cell starts and ends at most one portal each, so that the two maps keep telling the same story.
    const bool hasStart = m_portalEditingPoint != Position::UnAvailablePos;
    // Only the role the cell is about to take is checked. With a portal from A to B, B may still
    // start a portal to C, but A may not start a second one.
    if (!hasStart && data.PortalFromMap.contains(cell.ToInt()))
        return false;
    if (hasStart && data.PortalToMap.contains(cell.ToInt()))
        return false;

    // The marker is made after all the refusals, so a refused click leaves nothing on the board.
    if (!m_transporterState(i, j)) {
        m_transporterState(i, j) = CreateTransporterEditObject(i, j);
        m_transporterState(i, j)->SetName(fmt::format("Portal({},{})", i, j));
    }
    if (!hasStart) {
        m_portalEditingPoint = cell;
        return false;
    }
    const Portal portal{.from = m_portalEditingPoint, .to = cell, .flag = flag};
    // The same record goes into both maps under different keys, so either end leads to the whole
    // portal.
    data.PortalToMap[portal.to.ToInt()] = portal;
    data.PortalFromMap[portal.from.ToInt()] = portal;
    data.AddFlag(portal.from.x, portal.from.y, GridFlag::Portal);
    data.AddFlag(portal.from.x, portal.from.y, GridFlag::PortalStart);
    data.AddFlag(portal.to.x, portal.to.y, GridFlag::Portal);
    data.AddFlag(portal.to.x, portal.to.y, GridFlag::PortalEnd);
    ResetPortalEdit();
    return true;
}

// Clicks on A, B, C and then A again store the path A, B, C: the closing click is not added a
// second time. A path needs at least two cells, since a repeated click on the latest cell is
// ignored.
bool BlockAreaEditLayer::SetTransporter(int i, int j) {
    if (!OnBoard(i, j))
        return false;
    const Position cell(i, j);
    if (cell == m_portalEditingPoint)
        return false;
    const board::Grid<bool>& carried = m_logic.runtimeStageData->transporterMap;
    // A cell already carried by a transporter of the running board cannot join another path.
    if (carried[cell])
        return false;
    if (!m_transporterState(i, j))
        m_transporterState(i, j) = CreateTransporterEditObject(i, j);
    if (m_transporterEditingPoint.empty()) {
        m_transporterEditingPoint.push_back(cell);
    } else {
        // This must come before the test for repeated cells, because returning to the first cell
        // closes the path while returning to a later one is refused.
        if (cell == m_transporterEditingPoint.front()) {
            m_logic.PlayingStageData->AddTransporter(m_transporterEditingPoint);
            ResetPortalEdit();
            return true;
        }
        if (m_transporterEdit[cell])
            return false;
        m_transporterEditingPoint.push_back(cell);
        m_transporterEdit[cell] = true;
    }
    // For a path this holds the latest cell, not the start, and so filters out a double click.
    m_portalEditingPoint = cell;
    return false;
}

// One call deletes one thing. With portals from A to B and from B to C, the first call at B
// removes B to C, and the next one removes A to B.
bool BlockAreaEditLayer::DelPortal(int i, int j) {
    const Position cell(i, j);
    StageData& data = *m_logic.PlayingStageData;
    if (data.DelTransporter(cell))
        return true;
    if (data.PortalFromMap.contains(cell.ToInt())) {
        // The record is copied because the overload erases the map entry and goes on reading the
        // portal afterwards.
        DelPortal(Portal(data.PortalFromMap[cell.ToInt()]));
        return true;
    }
    if (data.PortalToMap.contains(cell.ToInt())) {
        DelPortal(Portal(data.PortalToMap[cell.ToInt()]));
        return true;
    }
    return false;
}

void BlockAreaEditLayer::DelPortal(const Portal& p) {
    StageData& data = *m_logic.PlayingStageData;
    data.PortalFromMap.erase(p.from.ToInt());
    data.PortalToMap.erase(p.to.ToInt());
    data.RemoveFlag(p.from.x, p.from.y, GridFlag::PortalStart);
    data.RemoveFlag(p.to.x, p.to.y, GridFlag::PortalEnd);
    // A cell may be the end of one portal and the start of another: it stays a portal while either remains.
    for (const Position cell : {p.from, p.to}) {
        // The maps are already updated here, so the deleted portal no longer counts. After
        // deleting B to C while A to B remains, B keeps its Portal flag and C loses it.
        if (!PortalUses(data, cell))
            data.RemoveFlag(cell.x, cell.y, GridFlag::Portal);
    }
}

bool BlockAreaEditLayer::OnTapEditor(Position /*p*/) {
    if (UIStageEditor::Tools().EditState != GameEditState::ChangeColor ||
        core::GlobalVars::Instance().EditingColor != board::TBlockColor::BigIceCreator)
        return false;
    ShowBigIceCreatorIceRange(true);
    return true;
}

// Keeps the larger value for each cell, so the order of the creators does not matter: 2 and 3 on
// one cell give 3, not 5.
void BlockAreaEditLayer::SetIceMap(const board::Grid<int>& iceMap, board::Grid<int>& totalIceMap) {
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y)
            totalIceMap(x, y) = std::max(totalIceMap(x, y), iceMap(x, y));
}

void BlockAreaEditLayer::RefreshIceImage(engine::SpriteRenderer& iceImage, int /*IceType*/, int x, int y) {
    iceImage.SetColor({1, 1, 1, 0.5f});
    iceImage.Owner().SetActive(true);
    iceImage.Owner().SetLocalPosition(m_cellPosition(Position(x, y)));
}

bool BlockAreaEditLayer::ShowBigIceCreatorIceRange(bool show) {
    // Old markers go first in both modes, so repeated calls never stack markers on one cell.
    for (const engine::Handle<engine::SpriteRenderer>& marker : m_IceObjects) {
        if (marker)
            marker->Owner().Destroy();
    }
    m_IceObjects.clear();
    if (!show)
        return false;

    board::Grid<int> total;
    total.Fill(0);
    const StageData& data = *m_logic.PlayingStageData;
    for (const int packed : data.BigIceCreator)
        SetIceMap(m_logic.GetBigIceCreatorList(Position(packed)), total);
    // This runs after all the ranges are merged. Clearing inside the first loop would let a later
    // creator put ice back on the cells of an earlier one.
    for (const int packed : data.BigIceCreator) {
        const Position creator(packed);
        for (const Position own : {creator, Position(creator.x + 1, creator.y), Position(creator.x, creator.y + 1),
                                   Position(creator.x + 1, creator.y + 1)}) {
            // The 2 x 2 block of a creator in column 19 would reach column 20, which is outside
            // the grid.
            if (OnBoard(own.x, own.y))
                total[own] = 0;
        }
    }
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            if (total(x, y) <= 0)
                continue;
            const engine::NodeHandle marker = engine::Node::Create("IceRange", editLayer);
            if (editLayer)
                marker->SetLayer(editLayer->Layer());
            const engine::Handle<engine::SpriteRenderer> image = marker->Add<engine::SpriteRenderer>();
            image->SetSprite(level::Match3Atlas::Instance().GetSprite("Match3Atlas_LayerTransporter", "Line_1"));
            RefreshIceImage(*image, 0, x, y);
            m_IceObjects.push_back(image);
        }
    }
    // True means that the range was rebuilt, even when no cell got a marker.
    return true;
}

} // namespace devtools
