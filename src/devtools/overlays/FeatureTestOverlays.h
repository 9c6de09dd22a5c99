#pragma once

#include "core/base/ComponentSingleton.h"
#include "live/common/OverlaySwitch.h"

#include <string>
#include <vector>

// Red lines over the screen with the clock and state of a timed feature, for testing on a device. A manager attaches
// its overlay while the feature's debug switch is stored; the overlays only read.
namespace devtools {

// One row of an overlay: the caption carries its colour tag, which the row closes after the value.
struct OverlayRow {
    std::string caption;
    std::string value;
};

// Draws the rows that Rows gives, once a frame.
class FeatureTestOverlay {
public:
    virtual ~FeatureTestOverlay() = default;

protected:
    void Draw(float fontSize) const;
    virtual std::vector<OverlayRow> Rows() const = 0;
};

class TestBattlePass : public core::MBSingleton<TestBattlePass>, public FeatureTestOverlay {
public:
    void Init() {}

protected:
    // Attaching it is how a developer gets a battle pass at all.
    void Awake() override;
    void Update() override { Draw(24); }
    std::vector<OverlayRow> Rows() const override;
};

class TestConsencutivePass : public core::MBSingleton<TestConsencutivePass>, public FeatureTestOverlay {
public:
    void Init() {}

protected:
    void Update() override { Draw(24); }
    std::vector<OverlayRow> Rows() const override;
};

class TestPiggyBank : public core::MBSingleton<TestPiggyBank>, public FeatureTestOverlay {
public:
    void Init() {}

protected:
    void Update() override { Draw(24); }
    std::vector<OverlayRow> Rows() const override;
};

class TestVersionUpdate : public core::MBSingleton<TestVersionUpdate>, public FeatureTestOverlay {
public:
    void Init() {}

protected:
    void Update() override { Draw(36); }
    std::vector<OverlayRow> Rows() const override;
};

// These two show nothing: attaching them is all.
class TestFeastChallenge : public core::MBSingleton<TestFeastChallenge> {
public:
    void Init() {}
};

class TestSandwichChallenge : public core::MBSingleton<TestSandwichChallenge> {
public:
    void Init() {}
};

// Attaches the overlay that a feature's switch asks for.
class AttachedOverlays : public live::DeveloperOverlays {
public:
    void Init(live::FeatureOverlay overlay) override;
};

// Kept for the pre-game clock's tests; it carries nothing yet.
class TestPreGameTime {};

} // namespace devtools
