// Sends arbitrary requests to the local backend over loopback, as a hostile client would. An input is a request line
// ("POST /api/oauth2/token"), header lines, an empty line and the body; "$TOKEN" and "$ID" stand for the access token
// and the id of a player who has signed up, so that the calls behind the login are reached too. The backend may refuse
// anything, but must never fail inside: a 500 is a fault of its own.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/backend_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/backends

#include "FuzzSession.h"
#include "services/backend/Backend.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string SourcePath(const std::string& relative) {
    return std::string(QUESSEL_SOURCE_DIR) + "/" + relative;
}

struct Server {
    Server()
        : backend({.dataFolder = session.profile.Path() / "backend",
                   .seedFile = SourcePath("assets/backend/seed.json"),
                   .passwordRounds = 1}),
          client(backend.Url()) {
        const std::string app = "/api/apps/quessel/";
        const std::string account = R"({"loginName":"fuzz","password":"open-sesame"})";
        client.Post(app + "users", account, "application/json");
        const auto login =
            client.Post("/api/oauth2/token", R"({"username":"fuzz","password":"open-sesame"})", "application/json");
        fuzz::Expect(login && login->status == 200);
        const nlohmann::json reply = nlohmann::json::parse(login->body);
        token = reply.at("access_token");
        id = reply.at("id");
    }

    std::string Fill(std::string text) const {
        for (const auto& [name, value] : {std::pair{"$TOKEN", token}, std::pair{"$ID", id}})
            for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
                text.replace(at, std::string_view(name).size(), value);
        return text;
    }

    fuzz::Session session;
    services::Backend backend;
    httplib::Client client;
    std::string token;
    std::string id;
};

std::string_view Line(std::string_view& rest) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Server server;
    std::string_view rest = fuzz::Text(data, size);

    const std::string_view request = Line(rest);
    const size_t blank = request.find(' ');
    if (blank == std::string_view::npos)
        return 0;
    const std::string method(request.substr(0, blank));
    const std::string path = server.Fill(std::string(request.substr(blank + 1)));
    if (path.empty() || path.front() != '/' || path.find_first_of(" \r\n") != std::string::npos)
        return 0;

    httplib::Headers headers;
    for (std::string_view line = Line(rest); !line.empty(); line = Line(rest)) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        headers.emplace(std::string(line.substr(0, colon)), server.Fill(std::string(value)));
    }
    const std::string body = server.Fill(std::string(rest));

    httplib::Request sent;
    sent.method = method;
    sent.path = path;
    sent.headers = headers;
    sent.body = body;
    if (!body.empty() && !sent.has_header("Content-Type"))
        sent.set_header("Content-Type", "application/json");
    httplib::Result result = server.client.send(sent);
    if (result)
        fuzz::Expect(result->status != 500);
    return 0;
}
