/*
 * Writes each message to the error output and returns its default answer without waiting.
 */
#include "shell/messaggisenzadomande.h"

#include <cstdio>

platform::MessageAnswer MessaggiSenzaDomande::show(const platform::Message& messaggio)
{
    std::fprintf(stderr, "Quorel: %s\n", messaggio.text.toLocal8Bit().constData());
    return messaggio.defaultAnswer;
}
