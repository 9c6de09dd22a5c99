#pragma once

namespace level {

// The board's sorting orders; a larger one draws in front.
struct Match3LayerDepth {
    // Absolute, behind the pieces.
    static constexpr int BackGround = -10000;
    static constexpr int GameZone = -9902;
    static constexpr int GameZoneGrid = -9901;
    static constexpr int GridFlash = -9900;
    static constexpr int Fish = -9800;
    static constexpr int StrenthIce = -9800;
    static constexpr int Ice = -9700;
    static constexpr int Transporter = -8000;
    static constexpr int TransporterGrid = -7000;

    // Added to the base depth of a cell.
    static constexpr int BlockShadow = 0;
    static constexpr int Block = 5;
    static constexpr int BlockHP = 6;
    static constexpr int BlockLight = 7;
    static constexpr int BlockCage = 8;
    static constexpr int BlockParticle = 13;
    static constexpr int SelfGrow = 15;
    static constexpr int Box = 300;
    static constexpr int BubbleCover1 = 3400;
    static constexpr int BubbleCover2 = 3600;
    static constexpr int TreasureBox = 3700;

    // Absolute, over the pieces.
    static constexpr int VerticalCover = 9400;
    static constexpr int TableCloth = 9500;
    static constexpr int Puzzle = 9600;
    static constexpr int Effect = 12000;
    static constexpr int PlaneFly = 12000;

    // The tutorial's dark mask, and what is lifted above it.
    static constexpr int FTUEMask = 15000;
    static constexpr int FTUEUnderIce = 16000;
    static constexpr int FTUEIce = 17000;
    static constexpr int FTUEHighLight = 18000;
    static constexpr int FTUEPointer = 19000;

    // Keeps the flat things of neighbouring cells in a fixed order.
    static constexpr int OfCell(int x, int y) { return x + 20 * y; }
};

// How the things behind the pieces rank among themselves.
struct GameBGDepth {
    static constexpr int GridBG = 0;
    static constexpr int Fish = 1;
    static constexpr int Tranporter = 2;
    static constexpr int TranporterCorner = 3;
    static constexpr int TranporterGrid = 4;
    static constexpr int Ice = 4;
    static constexpr int GridFlash = 6;
};

} // namespace level
