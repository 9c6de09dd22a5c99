/*
 * Gives each kind of cloud request the headers of the backend's dialect. A named setter such as
 * SetQueryHead describes its kind in a Kind and passes it to the virtual SetHead. On HeadLoader
 * that call picks the dialect from the parameters' ServerType and forwards the same Kind, and
 * KiiHead or OmbrixHead then writes the headers. The dialects hold no state of their own, so one
 * shared set is enough.
 */
#include "cloud/rest/ServerHeads.h"

#include "engine/util/Checked.h"

namespace cloud {

namespace {

constexpr std::string_view PlainJson = "application/json";

class KiiHead : public IServerHead {
public:
    // Application id and key go with each kind; the other headers depend on the Kind. A default
    // Kind gives these two and Authorization, with no Content-Type or Accept.
    void SetHead(Request& request, const HeadParameters& parameters, const Kind& kind) const override {
        request.headers.Set("x-kii-appid", parameters.AppId);
        request.headers.Set("x-kii-appkey", parameters.Appkey);
        // Registration and login clear this flag, so a token left in the parameters is not sent
        // with them.
        if (kind.kiiAuthorized)
            request.headers.Set("Authorization", "Bearer " + parameters.Token);
        if (!kind.kiiContentType.empty())
            request.headers.Set("Content-Type", std::string(kind.kiiContentType));
        if (!kind.kiiAccept.empty())
            request.headers.Set("Accept", std::string(kind.kiiAccept));
    }
};

class OmbrixHead : public IServerHead {
public:
    // Reads ombrixContentType alone from the Kind, so kiiAuthorized and kiiAccept change nothing
    // here: registration and login carry the token header as well, and a download is sent with the
    // default JSON type.
    void SetHead(Request& request, const HeadParameters& parameters, const Kind& kind) const override {
        if (kind.ombrixContentType.empty())
            return;
        request.headers.Set("ombrix-token", parameters.Token);
        request.headers.Set("Content-Type", std::string(kind.ombrixContentType));
        request.headers.Set("ombrix-appid", parameters.AppId);
    }
};

} // namespace

void IServerHead::SetRegisterHead(Request& request, const HeadParameters& parameters) const {
    // Members left out of the braces keep the defaults of Kind, so this one has no Accept and the
    // JSON type for the other dialect.
    SetHead(request, parameters,
            {.kiiContentType = "application/vnd.kii.RegistrationRequest+json", .kiiAuthorized = false});
}

void IServerHead::SetLoginHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = PlainJson, .kiiAuthorized = false});
}

void IServerHead::SetLoginTokenHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {});
}

void IServerHead::SetRefreshHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {});
}

void IServerHead::SetQueryHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = "application/vnd.kii.QueryRequest+json"});
}

void IServerHead::SetUpdateUserHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = "application/vnd.kii.UserUpdateRequest+json"});
}

void IServerHead::SetUpdateObjectHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = PlainJson});
}

void IServerHead::SetDeleteHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {});
}

void IServerHead::SetServerEndPointHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = PlainJson});
}

void IServerHead::SetDownLoadHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiAccept = "*/*"});
}

void IServerHead::SetUploadLoadImgHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = "image/jpeg", .ombrixContentType = ""});
}

void IServerHead::SetUploadLoadTextHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters, {.kiiContentType = "text/plain", .ombrixContentType = "text/plain;charset=utf-8"});
}

void IServerHead::SetPublishHead(Request& request, const HeadParameters& parameters) const {
    SetHead(request, parameters,
            {.kiiContentType = "application/vnd.kii.ObjectBodyPublicationRequest+json",
             .kiiAccept = "application/vnd.kii.ObjectBodyPublicationResponse+json",
             .ombrixContentType = ""});
}

// The two setters and the loader, made together on first use.
struct HeadLoader::Setters {
    KiiHead m_kiiHead;
    OmbrixHead m_ombrixHead;
    HeadLoader m_loader;
};

const HeadLoader::Setters& HeadLoader::Made() {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together. It lives until the program ends, so the pointers from GetHeader stay valid that
    // long.
    static const Setters setters;
    return setters;
}

const HeadLoader& HeadLoader::Instance() {
    return Made().m_loader;
}

const IServerHead* HeadLoader::GetHeader(const HeadParameters& parameters) {
    switch (parameters.ServerType) {
    case CloudServerType::Kii:
        return &Made().m_kiiHead;
    case CloudServerType::Ombrix:
        return &Made().m_ombrixHead;
    default:
        return nullptr;
    }
}

// The dialect is looked up again for each request, so requests with different ServerType values
// can go out side by side. For None the lookup gives null, which Require meets before the call.
void HeadLoader::SetHead(Request& request, const HeadParameters& parameters, const Kind& kind) const {
    engine::Require(GetHeader(parameters)).SetHead(request, parameters, kind);
}

} // namespace cloud
