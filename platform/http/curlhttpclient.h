#pragma once

#include "platform/http/httpclient.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What the settings say about reaching the web server; the caller reads them and passes them in.
struct HttpSettings {
    std::string proxyHost;  // empty: no proxy, whatever the environment says
    int proxyPort = 80;
    long timeoutMs = 30000;                // the whole request, from connecting to the last byte
    std::size_t maxBodyBytes = 16u << 20;  // a longer reply fails instead of filling memory
};

// The program's HTTP client over libcurl. One request at a time, synchronous, on the caller's
// thread. Only http and https are fetched; redirects are not followed.
class CurlHttpClient : public HttpClient {
public:
    // Asked now and then while a request runs; true stops the request ("Collegamento annullato").
    using CancelCheck = std::function<bool()>;
    // Told now and then, on the request's thread, how many bytes of the body have come and how
    // many the server announced (0 when it did not say).
    using ProgressReport = std::function<void(std::size_t received, std::size_t announced)>;
    // Takes the body piece by piece as it comes; false stops the request.
    using BodySink = std::function<bool(std::string_view piece)>;

    explicit CurlHttpClient(HttpSettings settings = {});

    void setSettings(const HttpSettings& settings) { settings_ = settings; }
    const HttpSettings& settings() const { return settings_; }
    void setCancelCheck(CancelCheck check) { cancel_ = std::move(check); }
    void setProgressReport(ProgressReport report) { report_ = std::move(report); }

    HttpReply get(const std::string& url) override;
    // As get, with the body handed to `sink` in place of the reply's: it may be of any length, and
    // the time limit is on a stall (no byte for the time-out) instead of on the whole request. A
    // sink that refuses a piece fails the request.
    HttpReply getInto(const std::string& url, const BodySink& sink);

private:
    HttpReply perform(const std::string& url, const BodySink* sink);

    HttpSettings settings_;
    CancelCheck cancel_;
    ProgressReport report_;
};

}  // namespace platform
