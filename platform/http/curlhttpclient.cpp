/*
 * Runs one libcurl easy transfer per call. perform builds a Transfer on its stack and points the
 * body, header and progress callbacks at it. During curl_easy_perform those callbacks fill in the
 * body, the status line and the cancel decision. A libcurl failure becomes clientFailure, with a
 * message from failureText. Otherwise the reply carries the last status line and the body.
 */
#include "platform/http/curlhttpclient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// libcurl's global set-up is not thread-safe: done once, before the first handle.
void initCurlOnce()
{
    // A function-local static is initialised once, and C++ makes that thread-safe. A failed init
    // is not reported here; curl_easy_init would then fail later.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// State shared between perform and the callbacks. It lives on perform's stack for the length of
// curl_easy_perform.
struct Transfer {
    std::string body;
    std::size_t maxBody = 0;
    bool tooLong = false;
    const CurlHttpClient::BodySink* sink = nullptr;
    bool sinkRefused = false;
    int status = 0;
    std::string reason;
    const CurlHttpClient::CancelCheck* cancel = nullptr;
    const CurlHttpClient::ProgressReport* report = nullptr;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->sink) {
        // Returning fewer bytes than given makes libcurl end with a write error. With a sink,
        // nothing is kept and maxBody is not applied.
        t->sinkRefused = !(*t->sink)(std::string_view(data, n));
        return t->sinkRefused ? 0 : n;
    }
    // Written as a subtraction so that adding n cannot overflow; body never exceeds maxBody, so
    // the subtraction cannot wrap. Example: with maxBody 10, body 8 and n 3, 3 > 2 stops the
    // transfer.
    if (n > t->maxBody - t->body.size()) {
        t->tooLong = true;
        return 0;  // makes libcurl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

// Keeps the status line of the last response ("HTTP/1.1 404 Not Found"): after a "100 Continue"
// only the final one counts.
size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    // Other header lines pass through. Returning n tells libcurl each line was taken.
    if (line.rfind("HTTP/", 0) != 0)
        return n;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    const auto code = line.find(' ');
    if (code == std::string::npos)
        return n;
    const auto phrase = line.find(' ', code + 1);
    // "HTTP/1.1 404 Not Found" gives 404 and "Not Found". "HTTP/2 200" has no second space, so the
    // reason is empty.
    t->status = std::atoi(line.c_str() + code + 1);
    t->reason = phrase == std::string::npos ? std::string() : line.substr(phrase + 1);
    return n;
}

int onProgress(void* user, curl_off_t announced, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    // Testing the std::function itself skips an unset report. Upload counts are ignored.
    if (*t->report && received >= 0)
        (*t->report)(static_cast<std::size_t>(received), announced > 0 ? static_cast<std::size_t>(announced) : 0);
    // A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK.
    return (*t->cancel && (*t->cancel)()) ? 1 : 0;
}

std::string numbered(const std::string& text, long number)
{
    // Example: "x" and 7 give "x (Errore #7)".
    return text + " (Errore #" + std::to_string(number) + ")";
}

// What went wrong, in the words the program shows for its HTTP client's failures.
std::string failureText(CURLcode code, CURL* curl, const Transfer& t, const char* detail)
{
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return "Collegamento annullato";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "non \xE8 stato possibile risolvere il nome del server";
    case CURLE_COULDNT_CONNECT: {
        long osError = 0;
        curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
        // The system's errno is preferred, both for the text and for the number shown; libcurl's
        // code is used when there is none.
        const std::string why = osError ? std::strerror(static_cast<int>(osError)) : curl_easy_strerror(code);
        return "non \xE8 possibile collegarsi: " + numbered(why, osError ? osError : static_cast<long>(code));
    }
    case CURLE_WRITE_ERROR:
        // A write error comes from onBody, which refused the data for one of these two reasons;
        // otherwise the generic text follows.
        if (t.tooLong)
            return numbered("risposta oltre " + std::to_string(t.maxBody) + " byte", code);
        if (t.sinkRefused)
            return numbered("scrittura non riuscita", code);
        break;
    default:
        break;
    }
    // detail is libcurl's error buffer; when it is empty, libcurl's text for the code is used.
    return numbered(detail[0] ? detail : curl_easy_strerror(code), code);
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpSettings settings) : settings_(std::move(settings))
{
    initCurlOnce();
}

HttpReply CurlHttpClient::get(const std::string& url)
{
    return perform(url, nullptr);
}

HttpReply CurlHttpClient::getInto(const std::string& url, const BodySink& sink)
{
    return perform(url, &sink);
}

HttpReply CurlHttpClient::perform(const std::string& url, const BodySink* sink)
{
    HttpReply reply;
    // Each request gets a fresh handle, freed on every return path.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        reply.status = HttpReply::clientFailure;
        reply.reason = "Componente HTTP non disponibile";
        return reply;
    }
    Transfer t;
    t.maxBody = settings_.maxBodyBytes;
    t.cancel = &cancel_;
    t.report = &report_;
    t.sink = sink;
    // libcurl writes into this buffer during the transfer, so it must outlive curl_easy_perform.
    char detail[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    // Keeps libcurl from using signals for its time-outs, which a threaded program needs.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    if (sink) {
        // A long download may take its time, as long as it moves.
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Fewer than 1 byte/s for the whole window aborts the transfer. Example: timeoutMs 30000
        // gives 30 s, and 500 gives max(1, 0) = 1 s.
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, settings_.timeoutMs / 1000));
    } else {
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, settings_.timeoutMs);
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, settings_.timeoutMs);
    // An empty proxy turns off the environment's proxy variables too: the settings decide.
    curl_easy_setopt(c, CURLOPT_PROXY, settings_.proxyHost.c_str());
    if (!settings_.proxyHost.empty())
        curl_easy_setopt(c, CURLOPT_PROXYPORT, static_cast<long>(settings_.proxyPort));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // The progress callback, and with it cancelling, only runs with this off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(c);
    // An HTTP error status such as 404 still ends with CURLE_OK, so it reaches the success branch.
    if (code != CURLE_OK) {
        reply.status = HttpReply::clientFailure;
        reply.reason = failureText(code, c, t, detail);
        return reply;
    }
    // ok means the transfer completed, not that the status was a success.
    reply.ok = true;
    reply.status = t.status;
    reply.reason = t.reason;
    reply.body = std::move(t.body);
    return reply;
}

}  // namespace platform
