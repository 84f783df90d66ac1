#pragma once

#include "platform/http/httpclient.h"

class ContestoApplicazione;
namespace platform {
class CurlHttpClient;
}

// The client through which the engine and the note collections ask the server's pages. Each
// request runs off the window's thread, so the windows keep painting; one that lasts shows the
// progress window, whose Cancel stops it. After a Cancel the rest of that piece of work asks
// nothing more: every request fails at once as cancelled until the program is idle again.
class TRichiesteOnline : public platform::HttpClient {
public:
    TRichiesteOnline(platform::CurlHttpClient& client, ContestoApplicazione& contesto);

    platform::HttpReply get(const std::string& url) override;

private:
    platform::CurlHttpClient& client_;
    ContestoApplicazione& contesto_;
    bool inCorso_ = false;
};
