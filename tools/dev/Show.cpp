#include "dev/Show.h"

#include "content/GameBundleManager.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/assets/PackageResolver.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/TextInput.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/numbers/TimeNumberUGUI.h"

namespace dev {

using namespace engine;

namespace {

constexpr Color Lawn = Color::FromRgba(0x8FCB5AFF);
constexpr Color StandInTint = Color::FromRgba(0xB58AE0FF);
constexpr int FramesPerTrigger = 60;
constexpr int StandInNumber = 28;
// 12 hours, 34 minutes and 56 seconds: 43200 + 2040 + 56.
constexpr int StandInSeconds = 45296;

NodeHandle MakeCanvas() {
    const Handle<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->SetBackground(Lawn);
    const NodeHandle root = Node::Create("Canvas");
    root->Add<Canvas>()->SetWorldCamera(camera);
    return root;
}

// An unknown path throws, so that a misspelt name does not quietly give a picture without the
// change.
void Switch(const Node& root, const std::vector<std::string>& paths, bool active) {
    for (const std::string& path : paths) {
        const NodeHandle node = root.FindDeep(path);
        if (!node)
            throw std::runtime_error("there is no object " + path);
        node->SetActive(active);
    }
}

// Labels, images and raw images are filled if they have nothing to show; number and time drawers
// are set whatever they hold.
void FillBlanks(const Node& root) {
    const auto star = PackageResolver::TryFind<Sprite>("Theme/Mark_star");
    for (const Handle<Label>& label : root.GetAllInChildren<Label>()) {
        // A label inside a text input may rightly be empty, so it is left as it is.
        if (label->Text().empty() && !label->Owner().GetInParents<TextInput>())
            label->SetText(label->Owner().Name());
    }
    for (const Handle<Image>& image : root.GetAllInChildren<Image>()) {
        // A solid image is drawn without a sprite, so it gets no star.
        if (!image->ShownSprite() && !image->IsSolid())
            image->SetSprite(star);
    }
    for (const Handle<RawImage>& image : root.GetAllInChildren<RawImage>()) {
        // One pixel is enough, as a single colour looks the same at any size.
        if (!image->GetTexture())
            image->SetTexture(Texture::FromBitmap(Bitmap({1, 1}, StandInTint)));
    }
    for (const auto& number : root.GetAllInChildren<ui::NumberDrawerUGUI>())
        number->SetNumberRapid(StandInNumber);
    for (const auto& time : root.GetAllInChildren<ui::TimeNumberUGUI>())
        time->SetSecond(StandInSeconds);
}

} // namespace

int Show(const ShowOptions& show, const RuntimeOptions& options) {
    Runtime runtime(options);
    content::GameBundleManager::LoadPackagedBundles();
    core::Localization::SetLanguage(show.language);
    const auto source = PackageResolver::TryFind<Template>(show.name);
    if (!source)
        throw std::runtime_error("there is no template " + show.name);

    const NodeHandle root = source->Instantiate(MakeCanvas());
    root->SetActive(true);
    Switch(*root, show.shown, true);
    // Comes after the shown ones, so an object named in both lists ends up off.
    Switch(*root, show.hidden, false);
    FillBlanks(*root);
    for (const std::string& trigger : show.triggers) {
        // Without an animator the frames still run: two triggers make 120 frames either way.
        if (const Handle<Animator> animator = root->Get<Animator>())
            animator->SetTrigger(trigger);
        for (int frame = 0; frame < FramesPerTrigger; ++frame)
            runtime.Frame();
    }
    // A relative output path is taken from the current directory.
    WriteFile(std::filesystem::absolute(show.output), Graphics::Screenshot().EncodePng());
    return 0;
}

} // namespace dev
