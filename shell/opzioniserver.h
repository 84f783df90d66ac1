#pragma once

#include <QStringList>

// The automation server's switches on the command line: "RegServer", "UnregServer", "Automation"
// and "Embedding", after "-", "--" or "/", in any case; and "--help" (or "-h") and "--version",
// which print and end the program before any window exists.
struct OpzioniServer {
    bool registra = false;
    bool deregistra = false;
    bool automazione = false;  // started by the bus for a client: no registration of its own
    bool aiuto = false;
    bool versione = false;
};

// `argomenti` without the program's own path.
OpzioniServer LeggiOpzioniServer(const QStringList& argomenti);

// What "--help" prints.
QString TestoUso();
