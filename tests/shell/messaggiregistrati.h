#pragma once

#include "platform/ui/messagebox.h"

#include <vector>

// A message sink that records every message and gives the answer the test chose.
class MessaggiRegistrati : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& message) override
    {
        messaggi.push_back(message);
        return risposta;
    }

    std::vector<platform::Message> messaggi;
    platform::MessageAnswer risposta = platform::MessageAnswer::Ok;
};
