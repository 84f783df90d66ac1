#pragma once

#include "platform/http/httpclient.h"

#include <functional>
#include <string>

// A GET on a thread of its own while the windows keep painting (the client has its time-out);
// `ogniTanto`, when given, runs on this thread every 50 ms until the reply is in. The user's input
// waits too unless `conInput` (for a modal progress window whose Cancel must work).
platform::HttpReply GetSenzaBloccare(platform::HttpClient& client, const std::string& url,
                                     const std::function<void()>& ogniTanto = {}, bool conInput = false);
