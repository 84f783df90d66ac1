#pragma once

#include "platform/http/httpclient.h"

#include <cstddef>
#include <functional>
#include <string>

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
    // Told now and then, on the request's thread, how many bytes of the body have come.
    using ProgressReport = std::function<void(std::size_t received)>;

    explicit CurlHttpClient(HttpSettings settings = {});

    void setSettings(const HttpSettings& settings) { settings_ = settings; }
    const HttpSettings& settings() const { return settings_; }
    void setCancelCheck(CancelCheck check) { cancel_ = std::move(check); }
    void setProgressReport(ProgressReport report) { report_ = std::move(report); }

    HttpReply get(const std::string& url) override;

private:
    HttpSettings settings_;
    CancelCheck cancel_;
    ProgressReport report_;
};

}  // namespace platform
