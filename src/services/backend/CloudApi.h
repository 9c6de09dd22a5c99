#pragma once

#include "services/backend/Backend.h"
#include "services/backend/Call.h"

#include <functional>
#include <memory>
#include <mutex>

namespace services {

class Store;

// The REST interface of accounts, buckets and server code. It takes requests one at a time, each as one transaction,
// so whatever it has acknowledged is on disk.
class CloudApi {
public:
    explicit CloudApi(const BackendOptions& options);
    ~CloudApi();

    static bool Serves(const Call& call);
    // Any thread may call it.
    Reply Answer(const Call& call);

private:
    Reply Locked(const std::function<Reply()>& work);
    Reply Register(const Call& call);
    Reply LogIn(const Call& call);
    Reply AnswerAnybody(const Call& call);
    Reply AnswerPlayer(const Call& call);

    std::mutex m_mutex;
    std::unique_ptr<Store> m_store;
};

} // namespace services
