#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {
class Image;
class RawImage;
class SpriteAtlas;
class Texture;
} // namespace engine

// Small components that layouts use on their own, with little or no code behind them.
namespace ui {

// Holds atlases for as long as its object lives.
class UIAtlasRef : public engine::Component {
public:
    void LoadAtlas();
    void Describe(engine::Fields& fields) override;

    std::vector<std::string> atlasPath;

private:
    void Awake() override { LoadAtlas(); }
    void OnDestroy() override;

    bool isLoaded = false;
};

// Lists pictures that can be dropped from memory together.
class ResourceUnloadMark : public engine::Component {
public:
    void Unload();
    void Describe(engine::Fields& fields) override;

    std::vector<std::shared_ptr<engine::Texture>> texture;
    std::vector<std::shared_ptr<engine::SpriteAtlas>> atlas;
};

// Copies the children of another object under its own.
class UICopyItem : public engine::Component {
public:
    void Copy();
    void Describe(engine::Fields& fields) override;

    engine::NodeHandle trans;
};

// Plays a sound when it is told to, by a call or by the message "PlaySound".
class UIPlaySound : public engine::Component {
public:
    void PlaySound();
    void Describe(engine::Fields& fields) override;

    std::string playSound;

private:
    void OnMessage(const engine::Message& message) override;
};

// Gives its object's label a localized text when it wakes, and again after every change of language. A label that
// code has written over since is left to that code.
class LocalizeUGUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string key;

    // Shows another key's text from now on, through changes of language too.
    void SetKey(std::string newKey);

private:
    void Awake() override;
    // An inactive object hears no change of language, so it catches up when it shows again.
    void OnEnable() override;
    void OnMessage(const engine::Message& message) override;
    void Localize();

    std::string m_language;
    std::string m_written;
};

// Gives many pictures one colour, so that a clip can tint them all through it.
class RawImageColor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<engine::RawImage>> rawImage_list;
    std::vector<engine::Handle<engine::Image>> image_list;
    engine::Color color;

private:
    void LateUpdate() override;
};

} // namespace ui
