#pragma once

#include <string>

namespace platform {

struct HttpReply {
    // The status of a request the client failed by itself (no reply, or one cut short), as the
    // program's HTTP client has always reported it.
    static constexpr int clientFailure = 404;

    bool ok = false;     // a whole reply came, whatever its status
    int status = 0;      // the server's HTTP status code, or clientFailure
    std::string reason;  // reason phrase, or what went wrong when the client failed (Windows-1252)
    std::string body;    // kept in memory, never written to a file named by the server

    // A whole reply with a success status: the only kind a requester reads as a page.
    bool succeeded() const { return ok && status >= 200 && status < 300; }
};

// A GET over HTTP. The engine and the collection store reach the web server only through this.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpReply get(const std::string& url) = 0;
};

}  // namespace platform
