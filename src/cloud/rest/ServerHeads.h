#pragma once

#include "engine/net/Http.h"

#include <string>

namespace cloud {

// The header dialect. None belongs to parameters made offline, and no request can be made with it.
NAMED_ENUM(CloudServerType, None, Kii, Ombrix);

// The connection values that one user, bucket or server-code entry copied from the endpoint when it was made.
struct HeadParameters {
    std::string Token;
    std::string AppId;
    std::string Appkey;
    CloudServerType ServerType = CloudServerType::None;
    std::string Url;
};

// Sets the headers of each kind of request in one dialect.
class IServerHead {
public:
    using Request = engine::HttpRequest;
    using Setter = void (IServerHead::*)(Request&, const HeadParameters&) const;

    // What sets a kind of request apart. An empty type is not sent.
    struct Kind {
        std::string_view kiiContentType;
        std::string_view kiiAccept;
        bool kiiAuthorized = true;
        // When this is empty, the dialect sends no header at all.
        std::string_view ombrixContentType = "application/json;charset=utf-8";
    };

    virtual ~IServerHead() = default;

    void SetRegisterHead(Request& request, const HeadParameters& parameters) const;
    void SetLoginHead(Request& request, const HeadParameters& parameters) const;
    void SetLoginTokenHead(Request& request, const HeadParameters& parameters) const;
    void SetRefreshHead(Request& request, const HeadParameters& parameters) const;
    void SetQueryHead(Request& request, const HeadParameters& parameters) const;
    void SetUpdateUserHead(Request& request, const HeadParameters& parameters) const;
    void SetUpdateObjectHead(Request& request, const HeadParameters& parameters) const;
    void SetDeleteHead(Request& request, const HeadParameters& parameters) const;
    void SetServerEndPointHead(Request& request, const HeadParameters& parameters) const;
    void SetDownLoadHead(Request& request, const HeadParameters& parameters) const;
    void SetUploadLoadImgHead(Request& request, const HeadParameters& parameters) const;
    void SetUploadLoadTextHead(Request& request, const HeadParameters& parameters) const;
    void SetPublishHead(Request& request, const HeadParameters& parameters) const;

    virtual void SetHead(Request& request, const HeadParameters& parameters, const Kind& kind) const = 0;
};

// Hands each request to the dialect that its parameters name.
class HeadLoader : public IServerHead {
public:
    static const HeadLoader& Instance();
    // Null for the dialect None.
    static const IServerHead* GetHeader(const HeadParameters& parameters);

    void SetHead(Request& request, const HeadParameters& parameters, const Kind& kind) const override;

private:
    struct Setters;
    static const Setters& Made();
};

} // namespace cloud
