/*
 * Sorts the baked items into archive files and writes these with the lists that describe them. The
 * delivery settings decide which bundle a folder goes to, which loose files belong to a download
 * group and what an upgrade holds. Writing the bundles fills the manifest and the bundle details,
 * which the upgrade and the structure text read afterwards. The built-in resources are archived
 * last, since they carry that structure along with the catalogue of names. Files on the server's
 * side are links to ones already written.
 */
#include "pack/Package.h"

#include "content/atlases/ArrivalPictures.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Codec.h"
#include "engine/util/Strings.h"
#include "pack/sources/Jsonnet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace pack {

using namespace engine;

namespace {

constexpr std::string_view DefaultBundlePrefix = "loadable_part0/loadable_";
constexpr std::string_view ListFolder = "bundleinfo/";
constexpr std::string_view ServerFiles = "server/1.1.7/Android/";
constexpr std::string_view ServerRelease = "server/1.1.7/Android/release/";
constexpr std::string_view ServerUpgrades = "server/upgrade/Android/";

std::string Archive(const std::vector<const Item*>& items) {
    // Each path is a temporary, and a deque does not move its strings as it grows, so an entry can
    // refer to one until the encoding is done.
    std::deque<std::string> paths;
    std::vector<BundleEntry> entries;
    for (const Item* item : items) {
        // An item with two paths gets two entries with the same bytes.
        for (const std::string& path : item->Paths())
            entries.push_back({paths.emplace_back(path), item->name, item->kind, item->bytes});
    }
    return BundleFile::Encode(entries);
}

Item BuiltInText(std::string_view name, std::string text) {
    return {.name = std::string(name),
            .kind = std::string(TextAsset::Kind),
            .place = Place::BuiltIn,
            .bytes = std::move(text)};
}

// Good for one Write: it adds pointers to local items to the built-in file's list. The items
// passed to the constructor are held by pointer as well and must outlive it.
class PackageWriter {
public:
    PackageWriter(const std::vector<Item>& items, Json delivery, OutputFolder& output)
        : m_delivery(std::move(delivery)), m_output(output) {
        // Each bundle that the settings name gets a place up front, so one without items is still
        // written, as an empty archive.
        for (const Json& bundle : m_delivery.at("bundles"))
            m_files[Place::Bundle][bundle.get<std::string>()];
        for (const Item& item : items)
            m_files[item.place][FileOf(item)].push_back(&item);
    }

    void Write(const Names& names, const std::string& arrival) {
        // This comes first because it fills the hashes and bundle details that WriteUpgrade and
        // Structure need.
        WriteBundles();
        WriteLooseFiles();
        WriteUpgrade();

        // These three items live until the end of the method, long enough for the archive that is
        // made from pointers to them.
        const Item structure = BuiltInText("BundleStructure", Structure().dump());
        const Item catalogue = BuiltInText(PackageResolver::CataloguePath, Catalogue(names));
        const Item pictures = BuiltInText(content::ArrivalPictures::ListPath, arrival);
        const std::string file(Resources::FileName);
        std::vector<const Item*>& builtIn = m_files[Place::BuiltIn][file];
        builtIn.insert(builtIn.end(), {&structure, &catalogue, &pictures});
        m_output.Write(file, Archive(builtIn));
    }

private:
    std::string FileOf(const Item& item) const {
        if (item.place == Place::BuiltIn)
            return std::string(Resources::FileName);
        if (item.place == Place::Loose)
            return item.Paths().front() + ".bundle";
        // The top folder picks the bundle. It is looked up as spelled, and lowered just for the
        // default: "UI/Icons" without an entry for "UI" goes to "loadable_part0/loadable_ui", and
        // an item with no folder to the entry for "common" or "loadable_part0/loadable_common".
        const std::string top = item.folder.empty() ? "common" : item.folder.substr(0, item.folder.find('/'));
        return m_delivery.at("bundles").value(top, std::string(DefaultBundlePrefix) + ToLower(top));
    }

    void WriteBundles() {
        for (const auto& [name, items] : m_files[Place::Bundle]) {
            const std::string bytes = Archive(items);
            m_output.Write(name, bytes);
            m_output.Link(std::string(ServerRelease) + name, name);
            // The hash is of the very bytes written above, so the manifest and the file agree.
            m_manifest.hashes.emplace(name, Md5Hex(bytes));
            m_bundleInfos[name] = {{"bundleName", name}, {"fileSize", bytes.size()}, {"isInPackage", true}};
        }
        // Encoded after the loop, when the hashes of all bundles are in. The manifest has no hash
        // of its own there.
        const std::string text = m_manifest.Encode();
        const BundleEntry entry{BundleManifest::AssetPath, BundleManifest::FileName, BundleManifest::Kind, text};
        m_output.Write(std::string(BundleManifest::FileName), BundleFile::Encode({&entry, 1}));
    }

    // The game looks in the profile for whatever "all_files" lists, so only what it copies there may be listed.
    void WriteLooseFiles() {
        const auto groups = m_delivery.at("downloadGroups").get<std::vector<std::string>>();
        std::map<std::string, std::string> lists = {
            {"all_files", ""}, {"static_files", ""}, {"unpack_files", ""}, {"group_list", Join(groups, "\n") + "\n"}};
        // Creates an empty list, so that a group without files still gets its text file, and so
        // that the search below can tell a known group from an unknown one.
        for (const std::string& group : groups)
            lists["group/" + group];

        for (const auto& [path, items] : m_files[Place::Loose]) {
            const std::string bytes = Archive(items);
            m_output.Write(path, bytes);
            // Gives "path,HASH,HASH" with the MD5 in upper case.
            const std::string line = fmt::format("{0},{1},{1}\n", path, ToUpper(Md5Hex(bytes)));
            lists["static_files"] += line;
            // The second part of the folder names the group: "x/town/y" belongs to "town". A file
            // whose group is not in the settings is still written, but appears in "static_files"
            // alone and gets no server link.
            if (const auto group = lists.find("group/" + Split(items.front()->folder, '/').at(1));
                group != lists.end()) {
                group->second += line;
                lists["all_files"] += line;
                lists["unpack_files"] += line;
                m_output.Link(std::string(ServerFiles) + path, path);
            }
        }
        for (const auto& [name, text] : lists)
            m_output.Write(fmt::format("{}{}.txt", ListFolder, name), text);
    }

    void WriteUpgrade() {
        const Json& upgrade = m_delivery.at("upgrade");
        m_output.Write(std::string(ServerUpgrades) + "upgrade_config.json", upgrade.dump(2) + "\n");
        const std::string folder =
            fmt::format("{}version_{}/", ServerUpgrades, upgrade.at("upgradeVersion").get<int>());
        const std::string manifest(BundleManifest::FileName);
        // Links need their target on disk, so WriteBundles must have run.
        m_output.Link(folder + manifest, manifest);
        for (const char* list : {"upgradeBundles", "forceBundles"}) {
            for (const std::string& name : upgrade.at(list).get<std::vector<std::string>>()) {
                // A name in the settings that matches no written bundle stops here with a clear
                // message, before a link to a missing file is tried.
                if (!m_manifest.hashes.contains(name))
                    throw std::runtime_error("there is no bundle \"" + name + "\" to upgrade");
                m_output.Link(folder + name, name);
            }
        }
    }

    Json Structure() const {
        Json parts = Json::object();
        Json groups = Json::object();
        for (Json part : m_delivery.at("parts")) {
            // The count before insertion is the part's number, so the first is "0" and its group
            // "loadable_part0".
            const std::string number = std::to_string(parts.size());
            part["isInPackage"] = true;
            parts[number] = part;
            // Starts as an empty array, so a part without bundles is listed too.
            groups["loadable_part" + number] = Json::array();
        }
        for (const auto& [name, hash] : m_manifest.hashes)
            groups[FolderOf(name)].push_back(name);
        return {
            {"Version", 1}, {"m_BundleGroupInfo", parts}, {"m_BundleGroups", groups}, {"m_BundleInfos", m_bundleInfos}};
    }

    std::string Catalogue(const Names& names) const {
        std::string text;
        // One line for each name, not each item: an item known by a full and a bare name appears
        // twice, with the same file and path.
        for (const auto& [key, item] : names.All())
            text += fmt::format("{}\t{}\t{}\t{}\n", key.first, key.second, FileOf(*item), item->Paths().front());
        return text;
    }

    const Json m_delivery;
    OutputFolder& m_output;
    // Ordered maps make the files and the lists come out in the same order on each run.
    std::map<Place, std::map<std::string, std::vector<const Item*>>> m_files;
    BundleManifest m_manifest;
    Json m_bundleInfos = Json::object();
};

} // namespace

Json ReadDelivery(const Context& context) {
    const SourceFile* file = context.tree.Find(std::string(DeliveryFile));
    if (!file)
        throw std::runtime_error("there is no such file");
    // What is cached is the evaluated JSON text, which is parsed anew on each call. The file's
    // hash is in the key, so an edit leads to a new evaluation.
    return Json::parse(context.cache.Get("delivery 1 " + file->hash, context.tree,
                                         [file](SourceReader& imports) { return EvaluateJsonnet(*file, imports); }));
}

void WritePackage(const std::vector<Item>& items, const Names& names, const std::string& arrival, Context& context,
                  OutputFolder& output) {
    try {
        PackageWriter(items, ReadDelivery(context), output).Write(names, arrival);
    } catch (const std::system_error&) {
        // Trouble with the disk, which the filesystem library throws as this type, ends the run.
        // Other errors are put down to the settings file as a fault.
        throw;
    } catch (const std::exception& error) {
        context.faults.Add(std::string(DeliveryFile), "", error.what());
    }
}

} // namespace pack
