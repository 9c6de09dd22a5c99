/*
 * Finds the pictures that lists of templates lead to by loading those templates through a resolver
 * that writes down the atlases and textures asked for. Both lists go through one PictureRecorder,
 * so what the first has noted or read is not taken up again by the second. Template::Check and the
 * decoders call back into Find and Mention, which note pictures and queue further templates until
 * the queue is empty. CurrentRecorder passes on the calls of decoders, which ask the current
 * resolver.
 */
#include "pack/Arrival.h"

#include "content/atlases/ArrivalPictures.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/PackageResolver.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/util/Log.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace pack {

using namespace engine;

namespace {

constexpr std::string_view ArrivalList = "arrival";
constexpr std::string_view ArrivalWindowsList = "arrivalWindows";

// Reads templates as the game would, and notes every picture that they ask for on the way.
class PictureRecorder : public AssetResolver {
public:
    explicit PictureRecorder(const Names& names) : m_names(names) {}

    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override {
        if (kind == Sprite::Kind) {
            // The part before the last slash may be an atlas: "Town/door" notes the atlas "Town"
            // if there is one, otherwise the texture "Town/door". A name without a slash can only
            // be a texture.
            const size_t slash = name.rfind('/');
            if (slash != name.npos && m_names.Find(SpriteAtlas::Kind, name.substr(0, slash)))
                Note(SpriteAtlas::Kind, name.substr(0, slash));
            else
                Note(Texture::Kind, name);
            return PackageResolver::FindSprite(name, [this](std::string_view storedKind, std::string_view stored) {
                return Stored(storedKind, stored);
            });
        }
        if (kind == SpriteAtlas::Kind || kind == Texture::Kind)
            Note(kind, name);
        if (kind == Template::Kind)
            Mention(kind, name);
        return Stored(kind, name);
    }

    // A name is queued only once, whatever its letter case, so templates that name each other in a
    // circle do not keep Read going for ever.
    void Mention(std::string_view kind, const std::string& name) override {
        if (kind == Template::Kind && m_names.Find(kind, name) && m_seen.insert(ToLower(name)).second)
            m_templates.push_back(name);
    }

    // Reads the template and those that it names, and what those name in turn.
    void Read(const std::string& root) {
        Mention(Template::Kind, root);
        while (!m_templates.empty()) {
            const std::string name = m_templates.front();
            m_templates.pop_front();
            // A template that cannot be read is the checker's to report.
            try {
                if (const auto objects = std::dynamic_pointer_cast<Template>(Stored(Template::Kind, name)))
                    objects->Check(*this);
            } catch (const std::exception&) {
            }
        }
    }

    // An atlas or a texture that code loads by name. False when there is none.
    bool Name(const std::string& name) {
        // The atlas comes first: where an atlas and a texture share the name, only the atlas is
        // noted.
        for (const std::string_view kind : {SpriteAtlas::Kind, Texture::Kind}) {
            if (m_names.Find(kind, name)) {
                Note(kind, name);
                return true;
            }
        }
        return false;
    }

    std::string Lines() const { return m_lines; }

    // What is noted from now on ends its line with this field, unless it was noted before.
    void MarkFurtherLines(std::string_view mark) { m_mark = fmt::format("\t{}", mark); }

private:
    void Note(std::string_view kind, std::string_view name) {
        // Pictures are told apart by their item, not by the name asked for, so two names for one
        // item give one line, under the item's own name. A name without an item is passed over.
        const Item* item = m_names.Find(kind, name);
        if (item && m_pictures.insert(item).second)
            m_lines += fmt::format("{}\t{}{}\n", kind, item->name, m_mark);
    }

    std::shared_ptr<Asset> Stored(std::string_view kind, std::string_view name) {
        const Item* item = m_names.Find(kind, name);
        if (!item)
            return nullptr;
        // The slot is made before decoding, so an item that is asked for again while it is being
        // decoded gives null instead of decoding without end. The null stays when decoding throws,
        // and it is not tried again. A map's references hold while nested decoding adds entries.
        const auto [slot, isNew] = m_decoded.try_emplace(item);
        if (const AssetTypes::Decoder decode = AssetTypes::Find(item->kind); decode && isNew) {
            slot->second = decode({item->name, item->bytes});
            if (slot->second)
                slot->second->SetName(item->name);
        }
        return slot->second;
    }

    const Names& m_names;
    std::map<const Item*, std::shared_ptr<Asset>> m_decoded;
    std::set<const Item*> m_pictures;
    std::set<std::string> m_seen;
    std::deque<std::string> m_templates;
    std::string m_lines;
    std::string m_mark;
};

// Decoders ask the current resolver.
class CurrentRecorder : public AssetResolver {
public:
    explicit CurrentRecorder(PictureRecorder& recorder) : m_recorder(recorder) {}

    std::shared_ptr<Asset> Find(std::string_view kind, const std::string& name) override {
        return m_recorder.Find(kind, name);
    }
    void Mention(std::string_view kind, const std::string& name) override { m_recorder.Mention(kind, name); }

private:
    PictureRecorder& m_recorder;
};

} // namespace

std::string ArrivalPictures(const Names& names, const Json& delivery, Faults& faults) {
    PictureRecorder recorder(names);
    AssetResolver::SetCurrent(std::make_shared<CurrentRecorder>(recorder));
    // What the templates themselves log is the checker's to report.
    const Log::Sink console = Log::Redirect([](LogLevel, std::string_view) {});
    // The order of the lists matters: a picture that both lead to is noted with the first, without
    // the mark.
    for (const std::string_view list : {ArrivalList, ArrivalWindowsList}) {
        if (list == ArrivalWindowsList)
            recorder.MarkFurtherLines(content::ArrivalPictures::WindowMark);
        for (const Json& entry : delivery.value(list, Json::array())) {
            const std::string name = entry.get<std::string>();
            if (names.Find(Template::Kind, name))
                recorder.Read(name);
            else if (!recorder.Name(name))
                faults.Add(std::string(DeliveryFile), "", fmt::format("there is no template or picture \"{}\"", name));
        }
    }
    Log::Redirect(console);
    AssetResolver::SetCurrent(nullptr);
    return recorder.Lines();
}

} // namespace pack
