#pragma once

#include "cloud/rest/CloudRequest.h"

namespace engine {
class Texture;
}

namespace cloud {

class CloudObject;

// The picture or text that is attached to a saved object. Each callback is given that object, or null after a failure.
class CloudObjectBody {
public:
    using Owner = std::shared_ptr<CloudObject>;
    using UploadCallback = std::function<void(const Owner&, const CloudRequestState&)>;
    using TextCallback = std::function<void(const Owner&, const std::string& text, const CloudRequestState&)>;
    using ImageCallback =
        std::function<void(const Owner&, const std::shared_ptr<engine::Texture>&, const CloudRequestState&)>;

    explicit CloudObjectBody(Owner owner) : m_owner(std::move(owner)) {}

    const Owner& BelongObject() const { return m_owner; }

    void DownLoadText(TextCallback callback) const;
    void DownLoadImg(ImageCallback callback) const;
    void UploadImgBody(std::string bytes, UploadCallback callback) const;
    void UploadTextBody(std::string text, UploadCallback callback) const;
    // Gives an address from which anybody can fetch the body, or nothing.
    void Publish(std::function<void(const std::optional<std::string>& url)> callback) const;
    // Uploads are sent whole; a broken one is sent again from the start.
    void BreakpointUpload() const {}

private:
    void Upload(IServerHead::Setter setHead, std::string bytes, UploadCallback callback) const;

    Owner m_owner;
};

} // namespace cloud
