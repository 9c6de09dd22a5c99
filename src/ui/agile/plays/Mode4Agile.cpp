/*
 * Plays a composite: the first entry on a carrier of its own, each further entry as a separate
 * Mode1 play hung somewhere below it. PlayAgile dresses and starts the head, then PlayParts walks
 * the rest in list order and picks a parent for each by its group.
 */
#include "ui/agile/plays/Mode4Agile.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/AgileState.h"
#include "ui/effects/GameObjectPool.h"

namespace ui {

using namespace engine;

void Mode4Agile::Prepare(const AgileComplex& complex) {
    Begin(complex.datas.at(0).agileName);
    m_mergeData = &complex;
    m_img = NoImage;
    m_size = Vec2(0);
}

Mode4Agile& Mode4Agile::Image(AgileMode1Type, std::string sprite) {
    m_img = std::move(sprite);
    return *this;
}

Mode4Agile& Mode4Agile::Image(AgileMode1Type atlas, std::string sprite, Vec2 size) {
    m_size = size;
    return Image(atlas, std::move(sprite));
}

Handle<UIAgileObject> Mode4Agile::GetAgile() {
    return Mode1Agile::TakeCarrier(m_mergeData->datas.front().atlas);
}

void Mode4Agile::PlayAgile() {
    if (!HandOver()) {
        core::Debug::LogError("AgileObject:" + m_agileName + " not found!");
        return;
    }
    const AgileComplexData& head = m_mergeData->datas.front();
    const NodeHandle carrier = m_agileObj->GetNode();
    // An Object carrier holds another object, so it has no sprite to set.
    if (head.atlas != AgileMode1Type::Object)
        DressHead(*carrier);
    m_agileObj->PlayingDepth(head.depth);
    StartObject();
    PlayParts(carrier);
}

// Frees only the head's carrier; the parts are plays of their own.
void Mode4Agile::Release() {
    GameObjectPool::Instance().FreeToPool(m_agileObj->GetNode());
    AgilePool<Mode4Agile>::Give(*this);
}

void Mode4Agile::DressHead(Node& carrier) const {
    const AgileComplexData& head = m_mergeData->datas.front();
    const Handle<SpriteRenderer> renderer = carrier.GetInChildren<SpriteRenderer>(Inactive::Include);
    renderer->Owner().SetActive(true);
    renderer->SetSprite(content::GameBundleManager::GetSprite(head.img));
    renderer->SetSortingOrder(head.depth);
    // Zero, as set by Prepare, means that no size was given. A size of (2, 3) gives the scale (2,
    // 3, 0).
    carrier.SetLocalScale(NearlyEqual(m_size, Vec2(0)) ? Vec3(1) : Vec3(m_size, 0));
}

// With groups 0, 0, 1, 1, 2, the second part and both of group 1 hang under the head. Group 1 sets
// the countdown to 2, and when it reaches 0 its first carrier becomes the parent for group 2. The
// count covers the whole list, so the parts of a group must stand together.
void Mode4Agile::PlayParts(NodeHandle head) const {
    const std::vector<AgileComplexData>& parts = m_mergeData->datas;
    NodeHandle parent = head;
    NodeHandle groupsFirst = head;
    int group = parts.front().group;
    // The head's own group never becomes a parent.
    ptrdiff_t leftInGroup = -1;
    for (const AgileComplexData& part : std::span(parts).subspan(1)) {
        const NodeHandle carrier = PlayPart(part, parent);
        if (std::exchange(group, part.group) != part.group) {
            groupsFirst = carrier;
            leftInGroup = std::ranges::count(parts, group, &AgileComplexData::group);
        }
        if (--leftInGroup == 0)
            parent = groupsFirst;
    }
}

NodeHandle Mode4Agile::PlayPart(const AgileComplexData& part, NodeHandle parent) const {
    const std::shared_ptr<Mode1Agile> play = AgileManager::Mode1(part.agileName);
    play->Depth(part.depth);
    if (part.atlas != AgileMode1Type::Object) {
        // Compared by address, so the loop must pass references into the list, not copies.
        if (&part == &m_mergeData->datas.back() && m_img != NoImage)
            play->Image(m_img, m_size);
        else
            play->Image(part.img, part.size);
        if (!m_to.empty())
            play->MoveFromTo(m_from, m_to.front());
        if (!NearlyEqual(m_rotateFrom, m_rotateTo))
            play->RotateFromTo(m_rotateFrom, m_rotateTo);
    }
    // The parent is captured by value, because PlayParts may have moved on to another one when the
    // callback runs.
    play->OnStart([parent](NodeHandle started) { PlaceAtOrigin(*started, parent); }).Play();
    return play->GetTrans();
}

} // namespace ui
