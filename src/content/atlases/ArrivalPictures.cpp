#include "content/atlases/ArrivalPictures.h"

#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

#include <optional>
#include <set>

namespace content {

using namespace engine;

namespace {

using Pages = std::set<const Texture*>;

// A preparation under way: the placed templates are read first, since their pages decide which of an atlas drawn
// apart are asked for, then the list.
struct Preparing {
    std::vector<std::string> placed;
    size_t nextPlaced = 0;
    std::vector<std::string> lines;
    size_t nextLine = 0;
    // Of the sprites that the placed templates show.
    Pages shown;
};

// What Prepare asked for, held so that the unloading of unused assets on the way into the town keeps them, and
// followed after that, for the pages that the town never showed.
struct Held {
    std::vector<std::shared_ptr<Asset>> assets;
    std::vector<std::weak_ptr<Asset>> asked;
    // The pages asked for, of the atlases in `assets`: of one whose pages are drawn apart, not all.
    std::set<const Texture*> pages;
    // The windows' pictures, by kind and name, not asked for yet.
    std::vector<std::pair<std::string, std::string>> windows;
    // Those pictures once asked for, and since when a window has waited for them.
    std::vector<std::weak_ptr<const Texture>> windowPictures;
    std::optional<float> windowsWaitedFor;
    // Pages given back once the town was shown, with their atlases, to be asked for again once the arrival has ended.
    std::vector<std::weak_ptr<Asset>> outOfSight;
    std::set<const Texture*> outOfSightPages;
    std::optional<Preparing> preparing;
    bool townShown = false;
    bool townCovered = false;
    bool screenGone = false;
};

// Finds what the templates find, and notes the pages of the sprites among it.
class SpriteRecorder : public AssetResolver {
public:
    explicit SpriteRecorder(Pages& pages) : m_pages(pages) {}

    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override {
        std::shared_ptr<Asset> found = AssetResolver::Current().Find(kind, name);
        if (const auto* sprite = dynamic_cast<const Sprite*>(found.get()); sprite && sprite->GetTexture())
            m_pages.insert(sprite->GetTexture().get());
        return found;
    }
    void Mention(std::string_view kind, const std::string& name) override {
        AssetResolver::Current().Mention(kind, name);
    }

private:
    Pages& m_pages;
};

void AddPagesOf(const std::string& path, Pages& pages, std::vector<std::shared_ptr<Asset>>& kept) {
    SpriteRecorder recorder(pages);
    // One that is not there is the load's to report.
    if (std::shared_ptr<Template> placed = Resources::Load<Template>(path)) {
        placed->Check(recorder);
        kept.push_back(std::move(placed));
    }
}

void Clear(Held& held) {
    held.assets.clear();
    held.asked.clear();
    held.pages.clear();
    held.windows.clear();
    held.windowPictures.clear();
    held.windowsWaitedFor.reset();
    held.outOfSight.clear();
    held.outOfSightPages.clear();
    held.preparing.reset();
    held.townShown = false;
    held.townCovered = false;
    held.screenGone = false;
}

void AskFor(const std::shared_ptr<Asset>& asset, const Pages& placed, Pages& asked) {
    if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
        Graphics::PrepareForLater(*texture);
        asked.insert(texture.get());
        return;
    }
    if (const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset)) {
        for (const auto& [name, sprite] : atlas->Sprites()) {
            const Texture* page = sprite ? sprite->GetTexture().get() : nullptr;
            if (page && (!atlas->PagesApart() || placed.contains(page)) && asked.insert(page).second)
                Graphics::PrepareForLater(*page);
        }
    }
}

// The asset's pictures: a texture, or an atlas's pages.
std::vector<const Texture*> PicturesOf(const Asset& asset) {
    std::vector<const Texture*> pictures;
    if (const auto* texture = dynamic_cast<const Texture*>(&asset))
        pictures.push_back(texture);
    if (const auto* atlas = dynamic_cast<const SpriteAtlas*>(&asset)) {
        for (const auto& [name, sprite] : atlas->Sprites()) {
            const Texture* page = sprite ? sprite->GetTexture().get() : nullptr;
            if (page && std::ranges::find(pictures, page) == pictures.end())
                pictures.push_back(page);
        }
    }
    return pictures;
}

// The same, held: an atlas's pages through its sprites.
std::vector<std::shared_ptr<const Texture>> SharedPicturesOf(const std::shared_ptr<Asset>& asset) {
    std::vector<std::shared_ptr<const Texture>> pictures;
    if (std::shared_ptr<const Texture> texture = std::dynamic_pointer_cast<const Texture>(asset))
        pictures.push_back(std::move(texture));
    if (const auto* atlas = dynamic_cast<const SpriteAtlas*>(asset.get())) {
        for (const auto& [name, sprite] : atlas->Sprites()) {
            if (sprite && sprite->GetTexture() && std::ranges::find(pictures, sprite->GetTexture()) == pictures.end())
                pictures.push_back(sprite->GetTexture());
        }
    }
    return pictures;
}

bool AnyDrawn(const Asset& asset) {
    return std::ranges::any_of(PicturesOf(asset), [](const Texture* picture) { return Graphics::HasDrawn(*picture); });
}

// Loads a listed picture and asks for it. One that is not there now is left to the town to find, and to report.
void LoadAndAskFor(Held& held, const std::string& kind, const std::string& name, const Pages& placed) {
    std::shared_ptr<Asset> asset;
    Graphics::LoadForLater([&] { asset = PackageResolver::TryFind(kind, name); });
    if (!asset)
        return;
    AskFor(asset, placed, held.pages);
    held.asked.push_back(asset);
    held.assets.push_back(std::move(asset));
}

} // namespace

void ArrivalPictures::Prepare(std::span<const std::string> placed) {
    BeginPreparing({placed.begin(), placed.end()});
    while (PrepareMore()) {
    }
}

void ArrivalPictures::BeginPreparing(std::vector<std::string> placed) {
    if (!Window::Shown())
        return;
    Held& held = Singletons::Get<Held>();
    Clear(held);
    const std::shared_ptr<TextAsset> list = Resources::Load<TextAsset>(ListPath);
    if (!list)
        return;
    held.preparing = Preparing{.placed = std::move(placed), .lines = Split(list->Text(), '\n')};
}

bool ArrivalPictures::PrepareMore() {
    Held* held = Singletons::Find<Held>();
    if (!held || !held->preparing)
        return false;
    Preparing& preparing = *held->preparing;
    if (preparing.nextPlaced < preparing.placed.size()) {
        const std::string& path = preparing.placed[preparing.nextPlaced++];
        Graphics::LoadForLater([&] { AddPagesOf(path, preparing.shown, held->assets); });
    } else if (preparing.nextLine < preparing.lines.size()) {
        const std::vector<std::string> fields = Split(preparing.lines[preparing.nextLine++], '\t');
        if (fields.size() == 2)
            LoadAndAskFor(*held, fields[0], fields[1], preparing.shown);
        else if (fields.size() == 3 && fields[2] == WindowMark)
            held->windows.emplace_back(fields[0], fields[1]);
    }
    if (preparing.nextPlaced < preparing.placed.size() || preparing.nextLine < preparing.lines.size())
        return true;
    held->preparing.reset();
    return false;
}

void ArrivalPictures::PrepareWindows() {
    Held* held = Singletons::Find<Held>();
    if (!held || !Window::Shown())
        return;
    // One at a time, the largest first: asked for together, they would all wait decoded for their uploads beside the
    // storage of each.
    std::vector<std::shared_ptr<const Texture>> pictures;
    for (const auto& [kind, name] : std::exchange(held->windows, {})) {
        std::shared_ptr<Asset> asset;
        Graphics::LoadUndecoded([&] { asset = PackageResolver::TryFind(kind, name); });
        if (!asset)
            continue;
        for (std::shared_ptr<const Texture>& picture : SharedPicturesOf(asset)) {
            held->pages.insert(picture.get());
            held->windowPictures.push_back(picture);
            pictures.push_back(std::move(picture));
        }
        held->asked.push_back(asset);
        held->assets.push_back(std::move(asset));
    }
    Graphics::PrepareForLaterInTurn(std::move(pictures));
}

bool ArrivalPictures::WindowsOnTheirWay() {
    const Held* held = Singletons::Find<Held>();
    return held && std::ranges::any_of(held->windowPictures, [](const std::weak_ptr<const Texture>& asked) {
               const std::shared_ptr<const Texture> picture = asked.lock();
               return picture && Graphics::IsOnItsWay(*picture);
           });
}

bool ArrivalPictures::WaitForWindows(float mostSeconds) {
    Held* held = Singletons::Find<Held>();
    if (!held || !WindowsOnTheirWay())
        return false;
    if (!held->windowsWaitedFor)
        held->windowsWaitedFor = Time::Real();
    return Time::Real() - *held->windowsWaitedFor < mostSeconds;
}

namespace {

void GiveBackOutOfSight(Held& held) {
    for (const std::weak_ptr<Asset>& asked : held.asked) {
        const std::shared_ptr<Asset> asset = asked.lock();
        const auto* atlas = dynamic_cast<const SpriteAtlas*>(asset.get());
        if (!atlas || !atlas->PagesApart())
            continue;
        bool gaveBack = false;
        for (const Texture* page : PicturesOf(*atlas)) {
            if (held.pages.contains(page) && Graphics::IsAwaited(*page) && !Graphics::HasDrawn(*page)) {
                Graphics::GiveBackUndrawn(*page);
                held.outOfSightPages.insert(page);
                gaveBack = true;
            }
        }
        if (gaveBack)
            held.outOfSight.push_back(asset);
    }
}

} // namespace

void ArrivalPictures::TownShown() {
    Held* held = Singletons::Find<Held>();
    if (held && !std::exchange(held->townShown, true) && (!held->screenGone || held->townCovered))
        GiveBackOutOfSight(*held);
}

void ArrivalPictures::TownCovered() {
    if (Held* held = Singletons::Find<Held>())
        held->townCovered = true;
}

void ArrivalPictures::ScreenGone() {
    Held* held = Singletons::Find<Held>();
    // Asked for beside the windows' pictures, they would all be decoded together.
    if (held && !std::exchange(held->screenGone, true) && held->townShown && !held->townCovered && !WindowsOnTheirWay())
        PrepareOutOfSight();
}

void ArrivalPictures::PrepareOutOfSight() {
    Held* held = Singletons::Find<Held>();
    if (!held)
        return;
    const std::set<const Texture*> pages = std::exchange(held->outOfSightPages, {});
    for (const std::weak_ptr<Asset>& outOfSight : std::exchange(held->outOfSight, {})) {
        // Behind everything else: they may never be drawn at all.
        if (const std::shared_ptr<Asset> asset = outOfSight.lock()) {
            for (const Texture* page : PicturesOf(*asset)) {
                if (pages.contains(page) && !Graphics::IsAwaited(*page) && !Graphics::HasDrawn(*page))
                    Graphics::PrepareForLater(*page);
            }
        }
    }
}

void ArrivalPictures::Keep(std::shared_ptr<Asset> asset) {
    if (asset && Window::Shown())
        Singletons::Get<Held>().assets.push_back(std::move(asset));
}

void ArrivalPictures::Release() {
    GiveBackUndrawn();
    if (Held* held = Singletons::Find<Held>())
        Clear(*held);
}

void ArrivalPictures::GiveBackUndrawn() {
    Held* held = Singletons::Find<Held>();
    if (!held)
        return;
    for (const std::weak_ptr<Asset>& asked : held->asked) {
        if (const std::shared_ptr<Asset> asset = asked.lock()) {
            for (const Texture* picture : PicturesOf(*asset)) {
                if (!Graphics::HasDrawn(*picture))
                    Graphics::GiveBackUndrawn(*picture);
            }
        }
    }
}

void ArrivalPictures::AskAgain() {
    const Held* held = Singletons::Find<Held>();
    if (!held)
        return;
    for (const std::shared_ptr<Asset>& asset : held->assets) {
        // Neither on its way nor uploaded: given back. The town is on its way, so they are wanted soon.
        for (const Texture* picture : PicturesOf(*asset)) {
            if (held->pages.contains(picture) && !Graphics::IsAwaited(*picture) && !Graphics::IsOnItsWay(*picture) &&
                !Graphics::HasDrawn(*picture))
                Graphics::PrepareAhead(*picture);
        }
    }
}

bool ArrivalPictures::Arrived() {
    Held* held = Singletons::Find<Held>();
    if (!held || held->assets.empty())
        return false;
    // No window keeps the player from dragging them into sight, and none's pictures come in beside them now.
    if (!held->townCovered)
        PrepareOutOfSight();
    for (std::shared_ptr<Asset>& asset : std::exchange(held->assets, {})) {
        // Besides this one, the loaded assets' own.
        constexpr long OnlyLoaded = 2;
        if (asset.use_count() <= OnlyLoaded && !AnyDrawn(*asset))
            Resources::UnloadAsset(*asset);
    }
    held->pages.clear();
    held->windows.clear();
    held->windowPictures.clear();
    held->preparing.reset();
    return true;
}

} // namespace content
