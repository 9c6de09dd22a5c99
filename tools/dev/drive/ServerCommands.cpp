#include "dev/drive/Commands.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/util/Singletons.h"
#include "services/backend/Backend.h"

namespace dev {

using namespace engine;
using services::Backend;
using services::BackendFault;

namespace {

// The game's own backend. Before the game starts it is started here, as the game would start it, so that a fault can
// strike the first request of the launch; the game then finds the server address set and starts none.
Backend& LocalBackend(const GameRun& game) {
    if (Backend* running = Singletons::Find<Backend>())
        return *running;
    if (game.IsStarted() || Settings::Flag("OffLineMode") || !Settings::Text("ServerUrl").empty())
        throw std::runtime_error("the game runs no local backend");
    const auto options = services::BackendOptions::InGame(Host::PackageFolder(), Host::ProfileFolder());
    Backend& backend = Singletons::Create<Backend>(options);
    Settings::Set("ServerUrl", backend.Url());
    return backend;
}

BackendFault::Kind KindOf(const std::string& word) {
    if (word == "answer")
        return BackendFault::Kind::Answer;
    if (word == "cut")
        return BackendFault::Kind::Truncate;
    if (word == "silence")
        return BackendFault::Kind::Silence;
    if (word == "late")
        return BackendFault::Kind::Late;
    throw std::runtime_error(word + ": expected answer, cut, silence, late or clear");
}

// fault answer MATCH STATUS [BODY], fault cut MATCH, fault silence MATCH, fault late MATCH, fault clear. A fault
// strikes every request whose method and path contain MATCH until it is cleared; clearing also ends the waits of the
// silent requests, which then get no answer, and of the late ones, which then get theirs.
void Fault(GameRun& game, const Step& step) {
    Backend& backend = LocalBackend(game);
    if (step.Word(0) == "clear")
        return backend.ClearFaults();
    BackendFault fault{.kind = KindOf(step.Word(0)), .match = step.Word(1), .times = BackendFault::Always};
    if (fault.kind == BackendFault::Kind::Answer) {
        fault.status = step.Int(2);
        fault.body = step.Count() > 3 ? step.Text(3) : std::string();
    }
    backend.AddFault(std::move(fault));
}

} // namespace

Commands ServerCommands() {
    return {{"fault", Fault}};
}

} // namespace dev
