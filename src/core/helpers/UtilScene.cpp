/*
 * Puts copies and template instances into the scene, measures animation clips and passes sound
 * requests on to the audio engine. The template loaders all end in one function that loads,
 * instantiates and resets the scale. Each sound call reads the player's switch in GlobalVars at
 * that moment, and a call made while it is off is dropped, not kept for later.
 */
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

NodeHandle Util::CopyObject(NodeHandle original, NodeHandle parent) {
    if (!original)
        Debug::Log("null");
    return original->Clone(parent);
}

NodeHandle Util::CreateObject(NodeHandle parent, std::string name) {
    return Node::Create(std::move(name), parent);
}

// The scale is already 1 here, since the instance comes from LoadPrefabUsePrefabPosition; only the
// position is left to reset.
NodeHandle Util::LoadPrefabAtParent(const std::string& path, NodeHandle parent) {
    const NodeHandle instance = LoadPrefabUsePrefabPosition(path, parent);
    if (instance)
        instance->SetLocalPosition(Vec3(0));
    return instance;
}

NodeHandle Util::LoadPrefabUsePrefabPosition(const std::string& path, NodeHandle parent) {
    const auto prefab = Resources::Load<Template>(path);
    if (!prefab)
        return nullptr;
    const NodeHandle instance = prefab->Instantiate(parent);
    // Whatever scale the template carries is overwritten; its position is left alone.
    instance->SetLocalScale(Vec3(1));
    return instance;
}

NodeHandle Util::LoadPrefabAtParentEditPath(const std::string& path, NodeHandle parent) {
    return LoadPrefabAtParent(path, parent);
}

NodeHandle Util::LoadPrefabUsePrefabPositionEditPath(const std::string& path, NodeHandle parent) {
    return LoadPrefabUsePrefabPosition(path, parent);
}

// Only the clip's name is put in lower case, so `stateName` must be given that way: "idle" finds
// "Cat_Idle", but "Idle" does not. With several matches the order of the graph's clips decides.
float Util::GetClipLength(const Animator& animator, std::string_view stateName) {
    if (!animator.Graph())
        return 0;
    for (const std::shared_ptr<Clip>& clip : animator.Graph()->Clips()) {
        if (HasText(ToLower(clip->Name()), stateName))
            return clip->Length();
    }
    return 0;
}

void Util::PlayMusic(const std::string& name) {
    // A tune that its asset marks to play once must not start again at its end.
    if (GlobalVars::Instance().UseMusic && !Audio::IsMusicPlaying(name))
        Audio::PlayMusic(name, Audio::Loops(name));
}

void Util::PlayDefaultMusic() {
    PlayMusic(GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal ? "match" : "MapMusic");
}

// Does nothing once the switch is off, so pause before clearing UseMusic.
void Util::PauseMusic() {
    if (GlobalVars::Instance().UseMusic)
        Audio::PauseMusic();
}

void Util::PlaySound(const std::string& name) {
    if (GlobalVars::Instance().UseSFX)
        Audio::Play(name);
}

void Util::PrepareSound(const std::string& name) {
    if (GlobalVars::Instance().UseSFX)
        Audio::Prepare(name);
}

} // namespace core
