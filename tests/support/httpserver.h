#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// One page the test server gives, or the way it fails to give it.
struct HttpPage {
    enum class Kind {
        Complete,   // status line, headers and the whole body
        Truncated,  // announces the whole body, sends half of it and closes
        Hang,       // reads the request and never answers (until the server stops)
        Stalls,     // announces the whole body, sends half of it and waits (until the server stops)
        Late,       // reads the request and answers in full once release() is called
    };
    int status = 200;
    std::string reason = "OK";
    std::string body;
    Kind kind = Kind::Complete;
};

// A small HTTP/1.1 server for the tests, on 127.0.0.1 at a free port, answering on its own thread
// one connection at a time. Pages are looked up by the request target as sent ("/p?x=1"), then by
// its path alone; anything else is "404 Not Found". A request through a proxy (an absolute
// target "http://host/p") is looked up by its path the same way, so the server can stand in for
// a proxy too.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void page(const std::string& target, HttpPage page);
    void page(const std::string& target, const std::string& body) { page(target, HttpPage{200, "OK", body}); }

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string& path = "/") const;
    // The request targets received so far, in order, exactly as sent.
    std::vector<std::string> requests() const;
    // Lets the Late pages be answered, those awaited now and those asked later.
    void release();

private:
    void serve();
    void answer(int connection);
    HttpPage find(const std::string& target) const;

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, HttpPage> pages_;
    std::vector<std::string> requests_;
    std::vector<int> held_;  // connections of Hang pages, closed when the server stops
    std::condition_variable released_;
    bool late_ = true;  // Late pages wait (until release() or the server stops)
    std::thread thread_;
};

}  // namespace testsupport
