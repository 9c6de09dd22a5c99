/*
 * Runs HTTP requests on one curl multi handle, driven from Dispatch without a thread of its own.
 * Send only files an exchange under a new token; the next Dispatch starts it, pumps curl, applies
 * deadlines and then hands each finished exchange to its handler. Abort and timeouts merely give a
 * transfer its result, so every ending reaches the handler by the same path, Deliver. In lockstep,
 * requests to a loopback server are instead waited for within the frame, so that replies arrive at
 * the same point in each run.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"
#include "engine/platform/Host.h"
#include "engine/platform/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <chrono>
#include <map>

namespace engine {

namespace {

constexpr int PollMilliseconds = 20;

struct Exchange {
    Exchange(HttpRequest request, HttpClient::Handler onEnd)
        : transfer(std::move(request)), handler(std::move(onEnd)) {}

    HttpTransfer transfer;
    HttpClient::Handler handler;
    // When, on the frame clock, a lockstep request whose server stays silent times out.
    std::optional<float> deadline;
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

struct ClientState {
    void Advance();
    void Pump();
    void RunInLockstep(Exchange& exchange);
    void Deliver();

    // The order of these members matters: they are destroyed in reverse, so the transfers go
    // before the multi handle and the library is shut down last.
    CurlLibrary library;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::map<Token, Exchange> exchanges;
    // Raised before use, so the first token handed out is 1.
    Token lastToken = 0;
    bool keepAlive = true;
    std::chrono::duration<float> patience{10};
};

void ClientState::Advance() {
    for (auto& [token, exchange] : exchanges) {
        HttpTransfer& transfer = exchange.transfer;
        if (!transfer.IsWaitingToStart())
            continue;
        if (Host::IsLockstep() && transfer.IsLoopback())
            RunInLockstep(exchange);
        else
            transfer.Start(multi.get(), {.keepAlive = keepAlive});
    }
    Pump();
    for (auto& [token, exchange] : exchanges) {
        // Runs after the pump, so a reply that has just completed wins over a deadline reached in
        // the same dispatch.
        if (!exchange.transfer.Result() && exchange.deadline && Time::Real() >= *exchange.deadline)
            exchange.transfer.Fail(HttpOutcome::TimedOut, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }
}

void ClientState::Pump() {
    int count = 0;
    // Does not block; it moves along whatever is ready. The count is then reused for the number of
    // messages left, and neither value is needed.
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        if (message->msg == CURLMSG_DONE)
            HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
    }
}

// One at a time, so that the server, too, sees the requests in the same order in every run.
void ClientState::RunInLockstep(Exchange& exchange) {
    using Clock = std::chrono::steady_clock;
    HttpTransfer& transfer = exchange.transfer;
    transfer.Start(multi.get(), {.keepAlive = keepAlive, .timed = false});
    // Kept on the frame clock instead of curl's, and checked in Advance. Zero or less leaves the
    // exchange without a deadline.
    if (const float timeout = transfer.Request().timeoutSeconds; timeout > 0)
        exchange.deadline = Time::Real() + timeout;

    // Patience limits silence in real time, not the whole exchange: with 10 seconds, a server that
    // sends something every 9 is waited for to the end. When it runs out the transfer stays on the
    // multi handle, and later dispatches go on pumping it.
    Clock::time_point lastHeard = Clock::now();
    while (!transfer.Result() && Clock::now() - lastHeard < patience) {
        const uint64_t received = transfer.Progress().received;
        // Wakes early when there is activity, so the 20 ms bound only the idle wait.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        Pump();
        if (transfer.Progress().received != received)
            lastHeard = Clock::now();
    }
}

// What a handler sends waits for the next dispatch; what it aborts is told so in its turn.
void ClientState::Deliver() {
    // Tokens are gathered first because handlers may send requests, which changes the map during
    // the calls.
    std::vector<Token> ended;
    for (const auto& [token, exchange] : exchanges) {
        if (exchange.transfer.Result())
            ended.push_back(token);
    }
    for (const Token token : ended) {
        // Taken out before the handler runs, so the token is already unknown inside it: Abort does
        // nothing and ProgressOf gives an empty Progress. The extracted node keeps the exchange
        // alive until the call is over.
        const auto entry = exchanges.extract(token);
        // An earlier handler may have led to this entry being delivered already, through a nested
        // Dispatch.
        if (!entry)
            continue;
        const Exchange& exchange = entry.mapped();
        Guarded([&] { Invoke(exchange.handler, exchange.transfer.Request(), *exchange.transfer.Result()); });
    }
}

HttpTransfer* FindTransfer(Token request) {
    // Looks the state up without creating it, so asking about a token before anything was sent
    // does not start curl.
    ClientState* state = Singletons::Find<ClientState>();
    if (!state)
        return nullptr;
    const auto found = state->exchanges.find(request);
    return found == state->exchanges.end() ? nullptr : &found->second.transfer;
}

} // namespace

Token HttpClient::Send(HttpRequest request, Handler handler) {
    ClientState& state = Singletons::Get<ClientState>();
    state.exchanges.try_emplace(++state.lastToken, std::move(request), std::move(handler));
    return state.lastToken;
}

void HttpClient::Abort(Token request) {
    // The entry stays in the map, and the next Deliver reports the result to the handler.
    if (HttpTransfer* transfer = FindTransfer(request))
        transfer->Fail(HttpOutcome::Aborted, "Request aborted");
}

HttpClient::Progress HttpClient::ProgressOf(Token request) {
    const HttpTransfer* transfer = FindTransfer(request);
    return transfer ? transfer->Progress() : Progress();
}

void HttpClient::SetKeepAlive(bool keepAlive) {
    // Read when a transfer starts, so requests already under way keep the earlier setting.
    Singletons::Get<ClientState>().keepAlive = keepAlive;
}

void HttpClient::SetLockstepPatience(float seconds) {
    Singletons::Get<ClientState>().patience = std::chrono::duration<float>(seconds);
}

void HttpClient::Dispatch() {
    ClientState* state = Singletons::Find<ClientState>();
    if (!state || state->exchanges.empty())
        return;
    // Advancing first lets a request that ends in this pass reach its handler in the same
    // dispatch.
    state->Advance();
    state->Deliver();
}

} // namespace engine
