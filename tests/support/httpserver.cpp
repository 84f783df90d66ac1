#include "tests/support/httpserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {
namespace {

// A client that has not sent a complete head within this many milliseconds has its connection
// closed without an answer.
constexpr int requestWaitMs = 2000;
// Reading stops at this size even without a blank line, and the target is still parsed from what
// was read.
constexpr std::size_t maxRequestBytes = 64 * 1024;

void sendAll(int fd, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE in the test process; on an error
        // or zero the rest of the data is dropped silently.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

// The request head up to its blank line; "" when the client sends none in time.
std::string readHead(int fd)
{
    std::string head;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(requestWaitMs);
    char buffer[4096];
    // recv may deliver the head in pieces, so bytes accumulate until the blank line "\r\n\r\n"
    // appears.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < maxRequestBytes) {
        // The time left is recomputed on each round, so the whole head shares one deadline rather
        // than one per recv.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return "";
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the client closed before finishing the head.
        if (n <= 0)
            return "";
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
}

// "GET /p?x=1 HTTP/1.1" -> "/p?x=1"
std::string targetOf(const std::string& head)
{
    // "GET /p HTTP/1.1": first = 3, second = 6, and the substring from 4 of length 2 is "/p". A
    // head without two spaces gives "", which answer() treats as no request.
    const auto first = head.find(' ');
    if (first == std::string::npos)
        return "";
    const auto second = head.find(' ', first + 1);
    if (second == std::string::npos)
        return "";
    return head.substr(first + 1, second - first - 1);
}

// An absolute target, as a client sends it to a proxy, loses its scheme and host.
std::string originForm(const std::string& target)
{
    const auto scheme = target.find("://");
    if (target.empty() || target[0] == '/' || scheme == std::string::npos)
        return target;
    const auto path = target.find('/', scheme + 3);
    return path == std::string::npos ? "/" : target.substr(path);
}

}  // namespace

HttpServer::HttpServer()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("test HTTP server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test HTTP server: cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

HttpServer::~HttpServer()
{
    // Release comes first so that a connection blocked on a Late page wakes and the thread can
    // reach the poll that sees the stop byte.
    release();
    const char stop = 's';
    (void)!::write(wake_[1], &stop, 1);
    thread_.join();
    // Held connections are closed only after the join, once the server thread no longer touches
    // held_.
    for (int fd : held_)
        ::close(fd);
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void HttpServer::page(const std::string& target, HttpPage page)
{
    std::lock_guard lock(mutex_);
    // Replaces any page already set for that target.
    pages_[target] = std::move(page);
}

void HttpServer::release()
{
    {
        std::lock_guard lock(mutex_);
        late_ = false;
    }
    released_.notify_all();
}

std::string HttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

HttpPage HttpServer::find(const std::string& target) const
{
    std::lock_guard lock(mutex_);
    const std::string local = originForm(target);
    auto found = pages_.find(local);
    if (found == pages_.end())
        found = pages_.find(local.substr(0, local.find('?')));
    if (found == pages_.end())
        return HttpPage{404, "Not Found", "<h1>Not Found</h1>"};
    return found->second;
}

void HttpServer::serve()
{
    for (;;) {
        pollfd p[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0)
            continue;
        // The wake pipe is checked before the listener, so stopping wins even when a connection is
        // pending.
        if (p[1].revents)
            return;
        if (!(p[0].revents & POLLIN))
            continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            answer(connection);
    }
}

void HttpServer::answer(int connection)
{
    // The target is recorded before the lookup, so requests() also lists targets that got a 404.
    const std::string target = targetOf(readHead(connection));
    if (target.empty()) {
        ::close(connection);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(target);
    }
    const HttpPage page = find(target);
    if (page.kind == HttpPage::Kind::Hang) {
        held_.push_back(connection);
        return;
    }
    if (page.kind == HttpPage::Kind::Late) {
        std::unique_lock lock(mutex_);
        // While this waits, no other connection is served; once release() clears late_, later Late
        // pages do not wait at all.
        released_.wait(lock, [this] { return !late_; });
    }
    // For a 10-byte body, Stalls and Truncated send 5 bytes while Content-Length still says 10.
    const std::string sent = page.kind == HttpPage::Kind::Stalls || page.kind == HttpPage::Kind::Truncated
        ? page.body.substr(0, page.body.size() / 2)
        : page.body;
    sendAll(connection,
            "HTTP/1.1 " + std::to_string(page.status) + " " + page.reason + "\r\n" +
                "Content-Type: text/html; charset=windows-1252\r\n" +
                "Content-Length: " + std::to_string(page.body.size()) + "\r\n" + "Connection: close\r\n\r\n" + sent);
    if (page.kind == HttpPage::Kind::Stalls) {
        held_.push_back(connection);
        return;
    }
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

}  // namespace testsupport
