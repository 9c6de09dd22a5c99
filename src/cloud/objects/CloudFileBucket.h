#pragma once

#include "cloud/objects/CloudBucket.h"

namespace cloud {

// A bucket on the file server, which speaks the Kii dialect. Until the main backend has said where that is, it is a
// bucket like any other.
class CloudFileBucket : public CloudBucket {
public:
    explicit CloudFileBucket(std::string name, BucketScope scope = BucketScope::Application);

    // Asks the main backend, unless it has answered in this run.
    static void LoadFileServerInfo();
};

} // namespace cloud
