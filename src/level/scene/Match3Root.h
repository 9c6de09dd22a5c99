#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

namespace level {

class BlockAreaGame;
class Match3BirthMask;
class Match3BlockBackground;
class Match3BubbleCoverLayer;
class Match3FruitExistLayer;
class Match3GridFlash;
class Match3IceLayer;
class Match3PortalLayer;
class Match3PuzzleLayer;
class Match3RopeLayer;
class Match3TableClothLayer;
class Match3TransporterLayer;
class Match3UnderIceLayer;

// The root of all that a level shows: the board's camera, the holders that the layers draw into, the anchors of the
// widgets and the parents of effects. It outlives a level that is lost or left, and serves the next.
class Match3Root : public engine::Component {
public:
    struct LayerBottom {
        void Describe(engine::Fields& fields);

        engine::Handle<Match3BlockBackground> blockBackground;
        engine::Handle<Match3GridFlash> layerGridFlash;
        engine::Handle<Match3UnderIceLayer> layerFish;
        engine::Handle<Match3IceLayer> layerIce;
        engine::Handle<Match3TransporterLayer> layerTransporter;
        engine::Handle<Match3RopeLayer> layerRope;
    };

    struct LayerMid {
        void Describe(engine::Fields& fields);

        engine::NodeHandle layerBlock;
        engine::NodeHandle layerBlockPool;
        engine::Handle<Match3BirthMask> birthMask;
    };

    struct LayerTop {
        void Describe(engine::Fields& fields);

        // Covers the screen; its object is inactive until a tutorial step shows it.
        engine::Handle<engine::SpriteRenderer> ftueMaskTop;
        engine::NodeHandle ftuePointer;
        engine::NodeHandle layerVerticalCover;
        engine::Handle<Match3BubbleCoverLayer> layerBubbleCover;
        engine::Handle<Match3TableClothLayer> layerTableCloth;
        engine::Handle<Match3PuzzleLayer> layerPuzzle;
        engine::Handle<Match3PortalLayer> layerPortal;
        engine::Handle<Match3FruitExistLayer> layerFruitExist;
    };

    // The objects of the editor's overlays.
    struct LayerEdit {
        void Describe(engine::Fields& fields);

        engine::NodeHandle birthFlag;
        engine::NodeHandle planeScore;
        engine::NodeHandle planeExtraScore;
    };

    // Points on a canvas that the windows' camera draws, below every window.
    struct UIRoot {
        void Describe(engine::Fields& fields);

        engine::NodeHandle center;
        engine::NodeHandle left;
        engine::NodeHandle right;
        engine::NodeHandle topLeft;
        engine::NodeHandle topRight;
        engine::NodeHandle flyEffectParent;
    };

    // The root that exists, active or not, or null.
    static engine::Handle<Match3Root> Instance();
    // Where a holder stands so that its children count from the screen's top-left corner.
    static engine::Vec3 TopLeftCorner();

    void Init();
    void InitData(const BlockAreaGame& blockArea);
    void ClearLogic();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Camera> match3Camera;
    std::vector<engine::NodeHandle> layerParent;
    LayerBottom layerBottom;
    LayerMid layerMid;
    LayerTop layerTop;
    LayerEdit layerEdit;
    UIRoot uiRoot;
    engine::NodeHandle layerBackGround;
    engine::NodeHandle effectPool;
    engine::NodeHandle planeEffectBuffer;
    engine::NodeHandle blockPositionTemp;
    engine::NodeHandle layerEditParent;
    engine::NodeHandle selectFrameParent;

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace level
