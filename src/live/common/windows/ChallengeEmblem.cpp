/*
 * Loads the emblem's atlas on waking, gives it back on destruction, and plays the win clip on
 * request.
 */
#include "live/common/windows/ChallengeEmblem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UIAtlasRefCountManager.h"

namespace live {

void ChallengeEmblem::Describe(engine::Fields& fields) {
    fields("root", root);
    fields("anim", anim);
}

void ChallengeEmblem::Awake() {
    atlas = ui::UIAtlasRefCountManager::Instance().Load(m_atlasName);
    m_hasAtlas = true;
}

void ChallengeEmblem::OnDestroy() {
    // Unload goes by name, so it has to match a Load made in Awake; otherwise it would give back a
    // use that this emblem never took.
    if (m_hasAtlas)
        ui::UIAtlasRefCountManager::Instance().Unload(m_atlasName);
}

// The id is ignored: the same clip restarts for any win.
void ChallengeEmblem::PlayWin(int /*id*/) {
    if (anim)
        anim->Restart(m_winClip);
}

void ChallengeEmblem::ResetActive() {
    if (!root)
        return;
    root->SetActive(false);
    root->SetActive(true);
}

} // namespace live
