#pragma once

#include "platform/ui/messagebox.h"

#include <QStringList>

// A message sink that keeps the text of every message box the windows would have shown.
struct MessaggiMostrati : platform::MessageSink {
    platform::MessageAnswer show(const platform::Message& m) override
    {
        testi.append(m.text);
        return platform::MessageAnswer::Ok;
    }
    QStringList testi;
};
