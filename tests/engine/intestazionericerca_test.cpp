#include "engine/intestazionericerca.h"

#include <gtest/gtest.h>

#include "engine/espressione.h"

namespace {

const std::string Prologo = "{\\rtf1{\\fonttbl{\\f2\\fnil Arial;}}\\f2\\fs24 ";

DatiIntestazione Dati(const std::string& descrizione) {
    DatiIntestazione d;
    d.fontNome = "Arial";
    d.riscrivere = true;
    d.fontDimensione = 10;
    d.descrizione = descrizione;
    d.in = "in";
    d.versetto = "versetto";
    d.versetti = "versetti";
    return d;
}

TEST(IntestazioneRicerca, IntestazioniRiscritte) {
    struct Caso {
        const char* intestazione;
        const char* descrizione;
        const char* attesa;
    };
    const Caso casi[] = {
        {"\"luce\"; Genesi 1:1-3:3; 12:", "luce", "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi 1:1-3:3\\b1  12\\b0  versetti:}"},
        {"\"luce\"; Genesi 1:1-3:3; 1:", "luce", "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi 1:1-3:3\\b1  1\\b0  versetto:}"},
        {"\"luce\"; Genesi 1:1-3:3; 21:", "luce", "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi 1:1-3:3\\b1  21\\b0  versetti:}"},
        {"\"nulla\"; Genesi; 0.", "nulla", "{\\f2\"}nulla{\\f2\"}{\\f2  in Genesi\\b1  0\\b0  versetti.}"},
        // Landmarks missing: the heading stays as the engine wrote it, its groups balanced.
        {"luce; Genesi; 3:", "luce", "luce; Genesi; 3:"},
        {"\"luce\"\\f2 Genesi 3:", "luce", "\"luce\"\\f2 Genesi 3:"},
    };
    for (const auto& c : casi) {
        const std::string documento = Prologo + c.intestazione + "\\par \\par testo}";
        EXPECT_EQ(RiscriviIntestazione(documento, Dati(c.descrizione)), Prologo + c.attesa + "\\par \\par testo}")
            << c.intestazione;
    }
}

// The count beside "verses" is the verses listed; the engine's count of hits, a verse once for each,
// follows as hits where it differs.
TEST(IntestazioneRicerca, ContaIVersettiElencati) {
    struct Caso {
        long long elencati;
        const char* conteggio;
        const char* atteso;
    };
    const Caso casi[] = {
        {280, "310:", "\\b1  280\\b0  versetti (310 occorrenze):}"},
        {1, "2:", "\\b1  1\\b0  versetto (2 occorrenze):}"},
        {12, "12:", "\\b1  12\\b0  versetti:}"},
        {0, "0.", "\\b1  0\\b0  versetti.}"},
        {-1, "310:", "\\b1  310\\b0  versetti:}"},
    };
    for (const auto& c : casi) {
        DatiIntestazione d = Dati("luce");
        d.elencati = c.elencati;
        d.colpi = "occorrenze";
        const std::string documento = Prologo + "\"luce\"; Genesi; " + c.conteggio + "\\par \\par testo}";
        EXPECT_EQ(RiscriviIntestazione(documento, d),
                  Prologo + "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi" + c.atteso + "\\par \\par testo}")
            << c.elencati;
    }
}

TEST(IntestazioneRicerca, SenzaTitoloNienteCambia) {
    DatiIntestazione d = Dati("luce");
    d.riscrivere = false;
    const std::string documento = Prologo + "\"luce\"; Genesi; 3:\\par }";
    EXPECT_EQ(RiscriviIntestazione(documento, d), documento);
}

// Hebrew terms take the font code and size of the engine's own heading; Romanian words of the
// interface go in their font and back.
TEST(IntestazioneRicerca, FontDellaScrittura) {
    DatiIntestazione ebraico = Dati("{\\febraicoab}");
    ebraico.lingua = LinguaEbraico;
    const std::string documento = Prologo + "\"{\\f5\\fs32 ab}\\f2\"; Genesi; 3:\\par }";
    EXPECT_EQ(RiscriviIntestazione(documento, ebraico),
              Prologo + "{\\f2\"}{\\f5\\fs32 ab}{\\f2\"}{\\f2  in Genesi\\b1  3\\b0  versetti:}\\par }");

    DatiIntestazione romeno = Dati("luce");
    romeno.romeno = true;
    EXPECT_EQ(RiscriviIntestazione(Prologo + "\"luce\"; Genesi; 3:\\par }", romeno),
              Prologo + "{\\f2\"}luce{\\f2\"}{\\f2\\f6   in\\f2  Genesi\\b1  3\\b0  versetti:}\\par }");
}

}  // namespace
