#pragma once

#include <QString>

#include <string>

// What the version page on the program's site says; "" for what it does not say.
struct InfoVersione {
    QString versione;   // tag "Versione"
    QString indirizzo;  // tag "Indirizzo": the download
    QString leggimi;    // tag "LeggiMi": the readme's address
};

// The values of the version page, a Windows-1252 text of lines such as
// <META HTTP-EQUIV="Versione" CONTENT="6.60">. A version longer than 32 characters, or holding a
// control character, is no version.
InfoVersione LeggiPaginaVersione(const std::string& pagina);

// True when `pagina` is a later version than `attuale`: greater in a byte-by-byte comparison of
// the two texts in Windows-1252, where a text that begins another is the smaller ("6.51" and "7.0"
// are later than "6.50", "10.0" is not).
bool VersionePiuNuova(const QString& attuale, const QString& pagina);

// An update is fetched only from the program's own site `sito` (an https address in the build):
// same scheme, host and port, no user name.
bool IndirizzoAggiornamentoAmmesso(const QString& indirizzo, const QString& sito);

// The file name to propose for the download: the last part of the address's path, without any
// folder part; "" when there is no usable name.
QString NomeFileScaricato(const QString& indirizzo);
