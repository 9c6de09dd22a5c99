#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace test {

// A black screen of 192 by 108 pixels under a camera that makes a unit a pixel, with the origin in the middle.
class DrawingTest : public EngineTest {
protected:
    static constexpr engine::Color Red{1, 0, 0, 1};
    static constexpr engine::Color Green{0, 1, 0, 1};
    static constexpr engine::Color Blue{0, 0, 1, 1};

    DrawingTest() {
        engine::Screen::SetPixels({192, 108});
        camera = AddCamera();
    }

    static engine::Handle<engine::Camera> AddCamera() {
        const auto added = engine::Node::Create("Camera")->Add<engine::Camera>();
        added->SetOrthographicSize(54);
        return added;
    }

    static std::shared_ptr<engine::Sprite> Plain(engine::Color color, engine::Vec2Int size = {20, 20}) {
        return engine::Sprite::FromTexture(engine::Texture::FromBitmap(engine::Bitmap(size, color)));
    }

    // A picture of 64 by 64 pixels of noise, as a PNG: its smaller copies differ wherever they are made differently.
    static std::string NoisePng(uint32_t seed) {
        engine::Bitmap noise({64, 64});
        for (uint8_t& byte : noise.Bytes()) {
            seed = seed * 1664525 + 1013904223;
            byte = static_cast<uint8_t>(seed >> 24);
        }
        return noise.EncodePng();
    }

    static engine::Handle<engine::SpriteRenderer> Show(std::shared_ptr<engine::Sprite> sprite,
                                                       engine::Vec2 position = {}, int order = 0,
                                                       engine::NodeHandle parent = nullptr) {
        const auto renderer = engine::Node::Create("Sprite", parent)->Add<engine::SpriteRenderer>();
        renderer->Owner().SetLocalPosition({position, 0});
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // Draws once, so that there is a graphics context to ask.
    static bool IsSoftware() {
        engine::Graphics::Screenshot();
        const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    }

    // The pixel above and to the right of a point.
    static engine::Color At(const engine::Bitmap& picture, int x, int y) {
        return picture.Pixel(picture.Width() / 2 + x, picture.Height() / 2 - 1 - y);
    }

    // Draws the scene, and gives a letter for the colour at each point: R, G, B, W, "." for black, "?" for any other.
    static std::string Colors(std::initializer_list<engine::Vec2Int> points) {
        const engine::Bitmap picture = engine::Graphics::Screenshot();
        std::string letters;
        for (const engine::Vec2Int& point : points) {
            const engine::Color color = At(picture, point.x, point.y);
            const engine::Vec3 channels(color.r, color.g, color.b);
            const engine::Vec3 rounded = glm::round(channels);
            const auto index = static_cast<size_t>(glm::dot(rounded, engine::Vec3(1, 2, 4)));
            letters += glm::distance(channels, rounded) < 0.1f ? std::string_view(".RG?B??W")[index] : '?';
        }
        return letters;
    }

    engine::Handle<engine::Camera> camera;
};

// The engine in a window of its own, drawn offscreen, with frames run as the game runs them in a window.
class WindowDrawingTest : public DrawingTest {
protected:
    WindowDrawingTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.display = engine::Display::Window;
        options.lockstep = false;
        Reopen({480, 270});
    }

    // The game again, in a window of this size.
    void Reopen(engine::Vec2Int size) {
        runtime.reset();
        options.size = size;
        runtime = std::make_unique<engine::Runtime>(options);
    }

    // Runs a frame and reads back what the window shows, bottom line first.
    engine::Bitmap FrameInWindow() {
        runtime->Frame();
        const engine::Vec2Int size = engine::Screen::Pixels();
        engine::Bitmap picture(size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
        return picture;
    }
};

} // namespace test
