#pragma once

#include <string>

// Addresses of the web server's pages for online translations. Every value placed in a query is
// percent-encoded, so a reference, a name or a search phrase can never add a key of its own.

// A query value: a blank becomes "%20"; "%", "&", "+", "#", "=" and every byte outside printable
// ASCII become "%" and two hexadecimal digits; everything else stays.
std::string CodificaValoreUrl(const std::string& valore);

// The folder of an address: everything up to and including its last "/"; "" when it has none.
std::string IndirizzoBase(const std::string& url);

// The name the server knows an online translation by: its list name without the suffix " (I)".
std::string NomeSulServer(const std::string& nomeLista);

// "testoprg.php?riferimento=...&versioni[]=..."
std::string UrlTestoOnline(const std::string& base, const std::string& riferimento, const std::string& nomeServer);

// "ricercaprg.php?frase=...&versione=..." and "&brano=..." when a range is given.
std::string UrlRicercaOnline(const std::string& base, const std::string& frase, const std::string& nomeServer,
                             const std::string& brano);

// "sqlprg.php?comando=..."
std::string UrlConteggioOnline(const std::string& base, const std::string& comando);
