#pragma once

#include <QStringList>

// The automation server's switches on the command line: "RegServer", "UnregServer", "Automation"
// and "Embedding", after "-", "--" or "/", in any case.
struct OpzioniServer {
    bool registra = false;
    bool deregistra = false;
    bool automazione = false;  // started by the bus for a client: no registration of its own
};

// `argomenti` without the program's own path.
OpzioniServer LeggiOpzioniServer(const QStringList& argomenti);
