// The notes of a range of verses as one RTF document, each headed by its chapter and verse. The
// document goes under a passage in its window.
#include <cstdio>

#include "engine/rtfstream.h"
#include "notes/collezione.h"

std::string TcCollezione::NoteDiVersetti(int libro, int capitolo, int primo, int ultimo)
{
    char prefisso[16];
    std::snprintf(prefisso, sizeof prefisso, "%02d%03d", libro, capitolo);
    TRTFStream documento;
    for (int versetto = primo; versetto <= ultimo; ++versetto) {
        char chiave[24];
        std::snprintf(chiave, sizeof chiave, "%s%03d", prefisso, versetto);
        EsitoNota esito;
        const std::string nota = LeggiNota(chiave, esito);
        if (nota.empty())
            continue;
        try {
            TRTFStream blocco;
            blocco.SetTesto(nota);
            blocco.InserisceRiga(std::to_string(capitolo) + ":" + std::to_string(versetto) + ": ");
            blocco.InserisceRiga("");
            documento.AggiungiStream(blocco);
        } catch (const ERisorseEsaurite&) {
            break;  // the notes that fit are shown
        }
    }
    std::string piano = documento.SenzaFormato();
    while (!piano.empty() && (piano.back() == '\r' || piano.back() == '\n'))
        piano.pop_back();
    return piano.empty() ? std::string() : documento.GetTesto();
}
