#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Asset;
}

namespace content {

// The pictures that the town shows as the player arrives from the login, as the package lists them. In a window they
// are decoded and uploaded while the login waits for the player, behind everything that is needed sooner, and kept
// until the town has arrived, so that its first frames do not wait for them.
class ArrivalPictures {
public:
    // The built-in text: a line of kind ("atlas" or "texture") and name, parted by a tab, for each; the line of a
    // picture that only the windows opening on arrival draw ends with a third field, this mark.
    static constexpr std::string_view ListPath = "ArrivalPictures";
    static constexpr std::string_view WindowMark = "window";

    // Asks for them. Of an atlas whose pages are drawn apart, such as the buildings', only the pages that the sprites
    // of the `placed` templates are on: those that the town's load will place for this player, which are kept too.
    // Without a window nothing is decoded ahead, and it does nothing.
    static void Prepare(std::span<const std::string> placed = {});
    // The same a piece at a time, for a caller that spreads it over frames: each PrepareMore reads one of the placed
    // templates, or one picture of the list, and asks for it, and tells whether anything is left.
    static void BeginPreparing(std::vector<std::string> placed);
    static bool PrepareMore();
    // The pictures of the windows that open on arrival, which Prepare leaves out: asked for as the town's load begins,
    // rather than while the login waits, and in turn, the largest first, as by
    // Graphics::PrepareForLaterInTurn, behind the town's own. Only after Prepare, and until the arrival has ended.
    static void PrepareWindows();
    // Some of what PrepareWindows asked for is still on its way: waiting for its turn, being decoded, or waiting for
    // its upload. A window that opened now would hold the town's frames back until it is in.
    static bool WindowsOnTheirWay();
    // For the windows about to open on arrival: WindowsOnTheirWay, for at most so many seconds of this arrival's
    // real time from the first call that found them so.
    static bool WaitForWindows(float mostSeconds);
    // A frame has drawn the town as its load placed it, under its loading screen. Of an atlas whose pages are drawn
    // apart, the pages that no frame has drawn, such as those of buildings out of sight, give back their memory then,
    // while the screen, and then a window opened on arrival, keeps the player from dragging to them, so that they are
    // not held beside the windows' pictures as those come in. One that a frame draws before they are asked for again
    // is decoded then.
    static void TownShown();
    // A window opened on arrival covers the town.
    static void TownCovered();
    // The loading screen has gone. Unless a window opened on arrival covers the town, what TownShown gave back is asked
    // for again now, as a drag could bring it into sight at once; under a window, or while the windows' pictures are
    // still on their way and a window is about to open, it waits for PrepareOutOfSight.
    static void ScreenGone();
    // Asks again, for later, for what TownShown gave back, unless the town has gone. For once the arrival has ended
    // and its windows' pictures have gone.
    static void PrepareOutOfSight();
    // Keeps something that the town's load will need, such as the scene read to find what it places, with them.
    static void Keep(std::shared_ptr<engine::Asset> asset);
    // The town goes, for a level: they stay loaded as any asset does, until a change of scene lets go of what is
    // unused, and the pages that no frame has drawn give back their memory, as by GiveBackUndrawn.
    static void Release();
    // The pages that no frame has drawn of what was asked for give back their memory, such as the buildings' pages of
    // the styles and chapters that this town does not show, which a level would otherwise carry through; one that the
    // town draws later is decoded again. For when the town is about to make way for a level.
    static void GiveBackUndrawn();
    // Asks again, before the pictures asked for later, for those whose pictures a release has given back since: one
    // made while the town's loading screen covers everything judges by frames that show the screen alone, and can give
    // back pages that the login drew and the town shows once the screen has gone, such as the HUD's.
    static void AskAgain();
    // Nothing more opens by itself on arrival. What something still holds, or a frame has drawn, is released as by
    // Release; the rest, which this arrival did not show (a window that did not open), is let go of now. When no
    // window covered the town, what TownShown gave back is asked for again at once, as by PrepareOutOfSight. True
    // when this ended an arrival.
    static bool Arrived();
};

} // namespace content
