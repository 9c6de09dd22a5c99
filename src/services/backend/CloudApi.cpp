/*
 * Routes each API call to the code that answers it and guards the one store they share. Requests
 * run under the mutex inside a store transaction, first through the paths open to anybody and
 * then, once the token names an account, through those for players. Registration and login are
 * picked out before that, because they handle passwords between or ahead of their locked steps.
 * Answer expects a call that Serves has accepted, since the later steps read the first path
 * segment without checking that there is one.
 */
#include "services/backend/CloudApi.h"

#include "services/backend/AccountApi.h"
#include "services/backend/BucketApi.h"
#include "services/backend/Seed.h"
#include "services/backend/ServerCode.h"
#include "services/backend/Store.h"

namespace services {

using engine::HttpMethod;

namespace {

// What follows "api/apps/{app}".
constexpr size_t Resource = 3;

Reply FetchPublished(Store& store, const std::string& name) {
    const std::optional<ObjectBody> body = store.PublishedBody(name);
    if (!body)
        throw Refused(Status::NotFound, "Nothing is published here.");
    return {.body = body->bytes, .contentType = body->contentType};
}

// True only if at least one more segment follows the given ones, so the caller may read the
// bucket's name right after them. For "buckets" the path needs five segments: "api/apps/a/buckets"
// has four and fails.
bool ContinuesWith(const Call& call, std::initializer_list<std::string_view> segments) {
    const std::vector<std::string>& path = call.Path();
    return path.size() > Resource + segments.size() &&
           std::equal(segments.begin(), segments.end(), path.begin() + Resource);
}

} // namespace

CloudApi::CloudApi(const BackendOptions& options)
    : m_store(std::make_unique<Store>(options.dataFolder, options.passwordRounds)) {
    // No lock is needed, as no other thread can know this object before its constructor ends.
    if (!options.seedFile.empty())
        ApplySeed(*m_store, options.seedFile);
}

CloudApi::~CloudApi() = default;

bool CloudApi::Serves(const Call& call) {
    return !call.Path().empty() && (call.Path()[0] == "api" || call.Path()[0] == BucketApi::PublishedFolder);
}

Reply CloudApi::Answer(const Call& call) {
    if (call.Matches(HttpMethod::Post, "api/oauth2/token"))
        return LogIn(call);
    if (call.Matches(HttpMethod::Post, "api/apps/*/users"))
        return Register(call);
    return Locked([&] { return AnswerAnybody(call); });
}

// The mutex is not recursive, so the work must not call Locked again. An exception from the work
// passes through to the caller, and the reply is then dropped.
Reply CloudApi::Locked(const std::function<Reply()>& work) {
    const std::lock_guard lock(m_mutex);
    Reply reply;
    m_store->Transact([&] { reply = work(); });
    return reply;
}

// A password is slow to hash on purpose. That is done outside the lock, or a burst of logins would hold up every
// other player.
Reply CloudApi::Register(const Call& call) {
    const PasswordHash password = m_store->HashNewPassword(RequireText(call.Document(), "password"));
    return Locked([&] { return AccountApi(*m_store, call).Register(password); });
}

// Takes the lock twice: once to fetch the account with its stored hash, and once to log in after
// the comparison. Results leave the first step through the captured variables, and its empty reply
// is discarded.
Reply CloudApi::LogIn(const Call& call) {
    std::optional<Account> account;
    std::optional<PasswordHash> kept;
    Locked([&] {
        account = AccountApi(*m_store, call).FindLogin();
        if (account)
            kept = m_store->PasswordOf(*account);
        return Reply{};
    });
    // An unknown account and a wrong password share one message, so the text does not tell which
    // it was.
    if (!kept || !kept->Matches(RequireText(call.Document(), "password")))
        throw Refused(Status::BadRequest, "The account or the password is wrong.");
    return Locked([&] { return AccountApi(*m_store, call).LogIn(*account); });
}

Reply CloudApi::AnswerAnybody(const Call& call) {
    const std::vector<std::string>& path = call.Path();
    if (path[0] == BucketApi::PublishedFolder)
        return FetchPublished(*m_store, path.back());
    // The game asks for this without any headers, and there is nothing to do or to give away.
    if (call.Matches(HttpMethod::Get, "api/apps/*/index"))
        return {};
    // The first segment is known to be "api" by now, since the published folder was dealt with
    // above. The size test comes first and also covers the read of path[1].
    if (path.size() > Resource && path[1] == "apps")
        return AnswerPlayer(call);
    throw Refused(Status::NotFound, "There is no such path.");
}

Reply CloudApi::AnswerPlayer(const Call& call) {
    const std::optional<Account> caller = m_store->AccountWithToken(call.Token());
    if (!caller)
        throw Refused(Status::Unauthorized, "The access token is missing or unknown.");

    const std::vector<std::string>& path = call.Path();
    if (ContinuesWith(call, {"buckets"}))
        return BucketApi(*m_store, call, *caller, {path[Resource + 1]}).Answer(Resource + 2);
    // In "api/apps/a/users/me/buckets/b/objects" the bucket's name is segment 6, and BucketApi
    // goes on from segment 7. The caller's id goes with the name, unlike in the branch above.
    if (ContinuesWith(call, {"users", "me", "buckets"}))
        return BucketApi(*m_store, call, *caller, {path[Resource + 3], caller->id}).Answer(Resource + 4);
    // An empty body is passed on as null, because Document would refuse it for not being an
    // object.
    if (call.Matches(HttpMethod::Post, "server-code/versions/current/*", Resource))
        return ServerCode(*m_store, *caller).Run(path.back(), call.Body().empty() ? engine::Json() : call.Document());

    AccountApi accounts(*m_store, call);
    if (call.Matches(HttpMethod::Get, "users/*", Resource))
        return accounts.Read(*caller, path.back());
    if (call.Matches(HttpMethod::Post, "users/*", Resource))
        return accounts.Update(*caller, path.back());
    if (call.Matches(HttpMethod::Delete, "users/*", Resource))
        return accounts.Delete(*caller, path.back());
    throw Refused(Status::NotFound, "There is no such path.");
}

} // namespace services
