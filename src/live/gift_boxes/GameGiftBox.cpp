/*
 * Turns JSON resources into gift boxes whose rewards are already parsed. ReadAsset fetches and
 * parses the text, ReadBox and ReadStoreBox fill one record, and LoadGiftBox or ReadList catches
 * what they throw. Faults in an asset therefore reach callers as a log entry with no box or a
 * shorter list, not as an exception.
 */
#include "live/gift_boxes/GameGiftBox.h"

#include "core/config/CapsConfig.h"
#include "core/config/Config.h"
#include "live/gift_boxes/GiftBoxConfigs.h"

#include <nlohmann/json.hpp>

namespace live {

// Replaces the earlier rewards, so it has to run again whenever the text changes.
void GameGiftBox::Load() {
    gameRewards = core::CapsConfig::TranslateStrToRewards(gameRewards_str);
}

namespace {

// The record's current values serve as defaults: without "fakeMuti" the box keeps 1. A key holding
// the wrong type throws, which the loaders catch.
void ReadBox(const engine::Json& json, GameGiftBox& box) {
    box.showName = json.value("showName", box.showName);
    box.code = json.value("code", box.code);
    box.fakeMuti = json.value("fakeMuti", box.fakeMuti);
    box.minPurchaseTotal = json.value("minPurchaseTotal", box.minPurchaseTotal);
    box.gameRewards_str = json.value("gameRewards_str", box.gameRewards_str);
    // This comes last because it parses the text read just above.
    box.Load();
}

void ReadStoreBox(const engine::Json& json, GameGiftBox_Store& box) {
    ReadBox(json, box);
    box.isHot = json.value("isHot", box.isHot);
    // Without a colour the ribbon stays at the default of the struct.
    if (!json.contains("color"))
        return;
    const engine::Json& color = json.at("color");
    // The colour may be written as a number or as the name of an enum member.
    if (color.is_number_integer()) {
        box.color = static_cast<GameGiftBox_Store::RebbionColor>(color.get<int>());
        // The cast accepts integers outside the enum, so the result is checked afterwards. The
        // half-filled box is discarded when this throws.
        if (!engine::IsDefined(box.color))
            throw std::out_of_range("no ribbon " + color.dump());
    } else {
        const std::optional<GameGiftBox_Store::RebbionColor> named =
            engine::ParseEnum<GameGiftBox_Store::RebbionColor>(color.get<std::string>());
        if (!named)
            throw std::out_of_range("no ribbon " + color.dump());
        box.color = *named;
    }
}

std::optional<engine::Json> ReadAsset(const std::string& path, const FeatureLog& log) {
    const std::optional<std::string> text = core::Config::ReadResource(path);
    if (!text) {
        log.Error("没有礼包配置：" + path);
        return std::nullopt;
    }
    try {
        return engine::Json::parse(*text);
    } catch (const std::exception& error) {
        log.Error("礼包配置错误：" + path + ": " + error.what());
        return std::nullopt;
    }
}

template <class Box, class Read>
std::vector<Box> ReadList(const std::string& path, const FeatureLog& log, Read read) {
    std::vector<Box> boxes;
    const std::optional<engine::Json> json = ReadAsset(path, log);
    if (!json)
        return boxes;
    // The try surrounds the whole loop, so the first bad entry ends the reading: if the third of
    // four fails, the first two are returned and the fourth is not looked at.
    try {
        for (const engine::Json& entry : json->at("AllGiftBox")) {
            Box box;
            read(entry, box);
            boxes.push_back(std::move(box));
        }
    } catch (const std::exception& error) {
        log.Error("礼包配置错误：" + path + ": " + error.what());
    }
    // A list that fails at its first entry logs this as a second error; a missing or unparsable
    // asset has already returned above.
    if (boxes.empty())
        log.Error("礼包列表为空：" + path);
    return boxes;
}

} // namespace

std::optional<GameGiftBox> LoadGiftBox(const std::string& path, const FeatureLog& log) {
    const std::optional<engine::Json> json = ReadAsset(path, log);
    if (!json)
        return std::nullopt;
    try {
        GameGiftBox box;
        // A record without "GiftBox" makes at() throw, which ends in the catch below.
        ReadBox(json->at("GiftBox"), box);
        return box;
    } catch (const std::exception& error) {
        log.Error("礼包配置错误：" + path + ": " + error.what());
        return std::nullopt;
    }
}

std::vector<GameGiftBox> LoadGiftBoxes(const std::string& path, const FeatureLog& log) {
    return ReadList<GameGiftBox>(path, log, ReadBox);
}

std::vector<GameGiftBox_Store> LoadStoreGiftBoxes(const std::string& path, const FeatureLog& log) {
    return ReadList<GameGiftBox_Store>(path, log, ReadStoreBox);
}

} // namespace live
