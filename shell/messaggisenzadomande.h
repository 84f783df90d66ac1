#pragma once

#include "platform/ui/messagebox.h"

// Where the messages go while nobody is there to answer them (an exit by a signal, a start by the
// bus for a client): the error output; a question takes its default answer at once.
class MessaggiSenzaDomande : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& messaggio) override;
};
