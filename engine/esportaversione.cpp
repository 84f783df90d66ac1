/*
 * Adapts a TTesto to the export: the named translation is made current through a SessioneMotore,
 * the export's output options are set on that session's format, and a SorgenteEsportazione whose
 * callbacks read the text goes to EsportaTraduzione. The callbacks capture `testo` by reference,
 * so they work only while it lives, and they read whatever translation is current when they run.
 */
#include "engine/esportaversione.h"

#include "engine/rifcodificato.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "engine/traduzione.h"

SorgenteEsportazione SorgenteDiTesto(TTesto& testo, const std::string& nome)
{
    SorgenteEsportazione s;
    s.nome = nome;
    s.abbreviazione = testo.VersioneAbbreviazione();
    s.lingua = testo.VersioneLingua();
    s.nLibri = testo.nLibri();
    s.libroDiPosizione = [&testo](int p) { return testo.LibroDiPosizione(p); };
    s.nCapitoli = [&testo](int p) { return testo.nCapitoli(p); };
    s.nVersetti = [&testo](int p, int c) { return testo.nVersetti(p, c); };
    s.rtfVersetto = [&testo](int p, int c, int v) {
        const RifCodificato versetto = CreaRif(p, c, v);
        return testo.BranoDiBrani(versetto + versetto, false, {}, nullptr, {});
    };
    s.vuotoSenzaSegno = [&testo](int p, int c, int v) {
        TcTraduzione* t = testo.Traduzione();
        if (!t || v < 2)
            return false;
        // The last verse with words before it in the chapter marks the empty verses after it.
        const int assoluto = t->VersettoAssoluto(CreaRif(p, c, v));
        // The walk goes back from the verse before `v` but never below verse 1 of the chapter, at
        // absolute assoluto - v + 1. Example: v = 5, verses 3 and 4 empty, verse 2 with words and
        // one empty verse marked after it: 5 - 2 = 3 > 1, so verse 5 is unmarked. If verse 1 is
        // empty too, the walk stops on it and the result is false.
        int prima = assoluto - 1;
        while (prima > assoluto - v + 1 && t->ParoleDelVersetto(prima).empty())
            --prima;
        return !t->ParoleDelVersetto(prima).empty() && assoluto - prima > t->VuotiSegnatiDopo(prima);
    };
    s.nomeLibro = [&testo](int libro) { return testo.Libro(libro); };
    s.letteraLingua = [&testo](char c) { return testo.ELetteraLingua(static_cast<unsigned char>(c)); };
    s.nParole = testo.nParole();
    s.nRadici = testo.nRadici();
    s.vocaro = [&testo](int n) { return testo.Vocaro(n); };
    s.radiceDiVocaro = [&testo](const std::string& parola) { return testo.RadiceDiVocaro(parola); };
    return s;
}

void OpzioniEsportazione(TFormato& formato)
{
    formato.SetTesto(qrlTestoParagrafi);
    formato.SetACapoFineRiga(1);
    formato.SetRifFormato(qrlRifFormatoNessuno);
    formato.SetNote(qrlNoteNessuna);
    formato.SetNomeAzione(0);
    formato.SetTitoliSezioni(1);
    formato.ParoleSpeciali.Grassetto = 0;
    formato.ParoleSpeciali.Corsivo = 1;
    formato.ParoleSpeciali.Sottolineato = 0;
}

EsitoEsportazione EsportaVersione(TTesto& testo, const std::string& nome, FormaEsportazione forma,
                                  const std::filesystem::path& base, int anno, const FunzioneProgresso& progresso,
                                  const std::function<std::string(int libro)>& nomeLibroMessaggi)
{
    // The session must be open before the options are set and before SorgenteDiTesto runs, since
    // both act on the current translation.
    SessioneMotore sessione(testo, nome);
    if (!sessione.Aperta()) {
        EsitoEsportazione esito;
        esito.stato = CodiceEsportazione::VersioneNonTrovata;
        return esito;
    }
    OpzioniEsportazione(sessione.Formato());
    SorgenteEsportazione sorgente = SorgenteDiTesto(testo, nome);
    sorgente.nomeLibroMessaggi = nomeLibroMessaggi;
    return EsportaTraduzione(sorgente, forma, base, anno, progresso);
}
