#pragma once

#include "platform/http/httpclient.h"

#include <string>

// The interface texts of a failed online request, in the engine's coding: the request failed, the
// reason phrase, the status code.
struct TTestiErroreOnline {
    std::string Fallita;
    std::string Motivo;
    std::string Stato;
};

// A verse found by its absolute chapter number on the server.
struct TCapitoloOnline {
    int Libro = 0;
    int Capitolo = 0;
};

// The requests of the text engine to the server's pages for an online translation: passages,
// searches and counts. Every request is synchronous and goes through the HTTP client the main
// window hands over; a failed request never fails the caller: it gives an error text in place of
// the page, or the count 0.
class TOnline {
public:
    // Attaches the shared client (not owned). The first client stays: a later call returns false.
    bool ImpostaHttp(platform::HttpClient* client);
    bool HttpImpostato() const { return impostato_; }
    // The address of the server's list, whose folder holds every other page, and the texts of a
    // failed request.
    void ImpostaServer(const std::string& indirizzoElenco, TTestiErroreOnline testi);

    // The reply as RTF: a passage (translation name, reference, no phrase), a search (phrase given,
    // query the range, maybe empty) or a count (neither name nor phrase, query the statement).
    // Passages and searches come as a whole document in the display font.
    std::string RichiestaOnline(const std::string& nomeLista, const std::string& query, const std::string& frase,
                                const std::string& fontNome, int fontDimensione) const;

    // A search expression sent to the server, in the form the server's search page reads.
    std::string Ricerca(const std::string& nomeLista, const std::string& espressione, const std::string& brano,
                        const std::string& fontNome, int fontDimensione) const;

    // Counts asked of the server; 0 when the request fails, the reply is not a number (or one
    // beyond what a translation can hold) or the name cannot be written in the statement.
    int nCapitoli(const std::string& nomeLista, int libro) const;
    int nVersetti(const std::string& nomeLista, int libro, int capitolo) const;
    int CapitoloAssoluto(const std::string& nomeLista, int libro, int capitolo) const;
    TCapitoloOnline TrovaCapitolo(const std::string& nomeLista, int nLibri, int capitoloAssoluto) const;

private:
    std::string Pagina(const std::string& url, bool ricerca) const;
    int Conteggio(const std::string& nomeLista, const std::string& condizione, int massimo) const;

    platform::HttpClient* client_ = nullptr;
    bool impostato_ = false;
    std::string base_;
    TTestiErroreOnline testi_;
};
