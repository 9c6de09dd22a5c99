/*
 * Turns the steps that touch, type or press into input injected into the running game. Handlers
 * that are given an object's path let Finger find the point to touch, while those given
 * coordinates, a key or an amount call Start themselves first. A missing argument throws from
 * Step, which fails the step.
 */
#include "dev/Finger.h"
#include "dev/drive/Commands.h"
#include "engine/util/Strings.h"
#include "engine/widgets/TextInput.h"

namespace dev {

using namespace engine;

namespace {

void Tap(GameRun& game, const Step& step) {
    Finger finger(game);
    finger.Tap(finger.Aim(step.Text(0)));
}

void DoubleTap(GameRun& game, const Step& step) {
    Finger finger(game);
    // Aimed once, so both taps land on the same point even if the first one moves or closes the
    // object.
    const Vec2 point = finger.Aim(step.Text(0));
    finger.Tap(point);
    finger.Tap(point);
}

void Click(GameRun& game, const Step& step) {
    game.Start();
    Finger(game).Tap(step.Point(0));
}

void Hold(GameRun& game, const Step& step) {
    Finger finger(game);
    // A number follows the path, so a path with blanks needs quotes here, unlike in Tap, which
    // takes the rest of the line.
    finger.Hold(finger.Aim(step.Word(0)), step.Number(1));
}

void Drag(GameRun& game, const Step& step) {
    game.Start();
    Finger(game).Drag(step.Point(0), step.Point(1));
}

void Type(GameRun& game, const Step& step) {
    Finger finger(game);
    finger.Tap(finger.Aim(step.Word(0)));
    // Injected text names no field, so the tap before must have given one the focus.
    if (!TextInput::Focused())
        throw std::runtime_error(step.Word(0) + " takes no text");

    // What is typed replaces what was there. The field keeps the keyboard: Return would confirm the window.
    Input::InjectKey(Key::Control, true);
    finger.Press(Key::A);
    Input::InjectKey(Key::Control, false);
    // Control is released first, so that this is a plain Backspace on the selected text.
    finger.Press(Key::Backspace);
    // Takes all that follows the path: after one quoted path, the words Pip the Bird are typed
    // with their blanks.
    Input::InjectText(step.Text(1));
    game.RunFrames(1);
}

void Wheel(GameRun& game, const Step& step) {
    game.Start();
    Input::InjectWheel(step.Number(0));
    game.RunFrames(2);
}

void PressKey(GameRun& game, const Step& step) {
    const std::string name = ToLower(step.Word(0));
    const std::vector<Key> keys = EnumValues<Key>();
    const auto key = std::ranges::find_if(keys, [&name](Key candidate) {
        const std::string known = ToLower(EnumName(candidate));
        // Case is ignored, and a bare 7 also finds a key named Digit7.
        return known == name || known == "digit" + name;
    });
    if (key == keys.end())
        throw std::runtime_error("there is no such key");
    game.Start();
    Finger(game).Press(*key);
}

void Back(GameRun& game, const Step&) {
    game.Start();
    Finger(game).Press(Key::Escape);
}

void Pause(GameRun& game, const Step& step) {
    game.Start();
    game.SetPaused(true);
    game.RunSeconds(step.Number(0));
    game.SetPaused(false);
}

} // namespace

Commands InputCommands() {
    return {{"tap", Tap},   {"doubletap", DoubleTap}, {"click", Click},  {"hold", Hold}, {"drag", Drag},
            {"type", Type}, {"wheel", Wheel},         {"key", PressKey}, {"back", Back}, {"pause", Pause}};
}

} // namespace dev
