#pragma once

#include <QString>

// What the version page on the program's site says.
struct InfoVersione {
    QString versione;   // meta "Versione"
    QString indirizzo;  // meta "Indirizzo": the download
    QString leggimi;    // meta "LeggiMi": the readme's address
};

// The meta tags of the version page.
InfoVersione LeggiPaginaVersione(const QString& html);

// True when `pagina` is a later version than `attuale`, compared as dotted numbers ("10.0" is
// later than "6.50"); a version that is not such a number is never later.
bool VersionePiuNuova(const QString& attuale, const QString& pagina);

// An update is fetched only from the program's own site `sito` (an https address in the build):
// same scheme, host and port, no user name.
bool IndirizzoAggiornamentoAmmesso(const QString& indirizzo, const QString& sito);

// The file name to propose for the download: the last part of the address's path, without any
// folder part; "" when there is no usable name.
QString NomeFileScaricato(const QString& indirizzo);
