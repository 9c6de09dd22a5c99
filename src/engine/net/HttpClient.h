#pragma once

#include "engine/net/Http.h"
#include "engine/util/Event.h"

#include <cstdint>
#include <functional>

namespace engine {

// Asynchronous HTTP and HTTPS, on the main thread only. Every request ends in exactly one call of its handler, from
// the frame's dispatch and never from Send; requests that are open at shutdown are dropped.
//
// In lockstep the dispatch waits for the replies from loopback and hands them over in the order of sending. A server
// that stays silent is waited for only once; its request then times out by the frame clock.
class HttpClient {
public:
    using Handler = std::function<void(const HttpRequest&, const HttpResult&)>;

    struct Progress {
        uint64_t received = 0;
        // Zero while it is unknown.
        uint64_t expected = 0;
    };

    static Token Send(HttpRequest request, Handler handler);
    // The handler is told Aborted at the next dispatch. Does nothing once the handler has run.
    static void Abort(Token request);
    static Progress ProgressOf(Token request);

    // Whether connections stay open for later requests. They do unless told otherwise.
    static void SetKeepAlive(bool keepAlive);
    // How long, in real time, a lockstep frame waits for a loopback server that sends nothing.
    static void SetLockstepPatience(float seconds);

    // Moves the transfers on and calls the handlers of those that have ended. The runtime calls it once a frame.
    static void Dispatch();
};

} // namespace engine
