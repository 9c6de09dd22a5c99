/*
 * Makes buckets that talk to a separate file server, whose address and keys the main backend hands
 * out. LoadFileServerInfo stores them in one shared slot, and the constructor copies that slot
 * into HeadPars, so a bucket made before the answer arrives is not updated by it.
 */
#include "cloud/objects/CloudFileBucket.h"

#include "cloud/objects/CloudObject.h"
#include "engine/util/Singletons.h"

namespace cloud {

namespace {

struct FileServer {
    std::optional<HeadParameters> parameters;
};

std::optional<HeadParameters>& FileServerParameters() {
    return engine::Singletons::Get<FileServer>().parameters;
}

} // namespace

CloudFileBucket::CloudFileBucket(std::string name, BucketScope scope) : CloudBucket(std::move(name), scope) {
    HeadPars = FileServerParameters().value_or(HeadPars);
}

void CloudFileBucket::LoadFileServerInfo() {
    if (FileServerParameters())
        return;
    CloudBucket(FileServerBucketName).Query({}, [](const CloudObjects& objects, const CloudRequestState&) {
        // The list is also empty after a failure; the slot then stays unset and the next call asks
        // again.
        if (objects.empty())
            return;
        const CloudObject& info = *objects.front();
        FileServerParameters() = HeadParameters{.Token = info.Get<std::string>("Token"),
                                                .AppId = info.Get<std::string>("AppId"),
                                                .Appkey = info.Get<std::string>("AppKey"),
                                                .ServerType = CloudServerType::Kii,
                                                .Url = info.Get<std::string>("Url")};
    });
}

} // namespace cloud
