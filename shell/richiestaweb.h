#pragma once

#include "platform/http/httpclient.h"

#include <QString>

class TfProgresso;
namespace platform {
class CurlHttpClient;
}

#include <functional>
#include <string>

// A GET on a thread of its own while the windows keep painting (the client has its time-out);
// `ogniTanto`, when given, runs on this thread every 50 ms until the reply is in. The user's input
// waits too unless `conInput` (for a modal progress window whose Cancel must work). A window or an
// object that the events close or release meanwhile stays whole until the caller's loop runs again.
platform::HttpReply GetSenzaBloccare(platform::HttpClient& client, const std::string& url,
                                     const std::function<void()>& ogniTanto = {}, bool conInput = false);
// The same for any request: `richiesta` runs on the thread of its own.
platform::HttpReply RichiestaSenzaBloccare(const std::function<platform::HttpReply()>& richiesta,
                                           const std::function<void()>& ogniTanto, bool conInput);

// A GET on a thread of its own, as GetSenzaBloccare. One that lasts shows `progresso` (or uses it
// when it already shows) with `stato` (the server's name when empty), whose Cancel stops the
// request; until then the user's input waits. `annullata` tells whether the Cancel stopped it. A
// progress window that goes meanwhile (with its owner) stops the request too: nobody waits for it.
platform::HttpReply GetConProgresso(platform::CurlHttpClient& client, const std::string& url, TfProgresso* progresso,
                                    bool& annullata, const QString& stato = {});
