#include "engine/esportaversetto.h"
#include "engine/esportaversione.h"
#include "engine/importaquorel.h"
#include "engine/nomilibri.h"
#include "engine/testo.h"
#include "tests/engine/cartelladati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two books with a section title, special words, an empty verse, two chapters and roots.
testsupport::FixtureTranslation Fixture()
{
    testsupport::FixtureTranslation t;
    t.language = "italiano";
    t.books.push_back({testsupport::chapter({"In principio Dio cre\xF2 il cielo e la terra."}),
                       testsupport::chapter({"DIO separ\xF2 la luce."})});
    t.books[0][0][0] = testsupport::verse("In principio Dio cre\xF2 il cielo e la terra.", "Creazione");
    t.books[0][0].push_back(testsupport::verse("E Dio disse: $sia la %luce."));
    t.books[0][0].push_back(testsupport::FixtureVerse{});
    t.books[0][0].push_back(testsupport::verse("E vide che era buona."));
    t.books.push_back({testsupport::chapter({"Poi Dio parl\xF2."})});
    t.roots = {{"dio", "dio"}, {"disse", "dire"}};
    return t;
}

// The book names of a book language (0 Italian, 1 English).
std::string Libro(int lingua, int libro)
{
    static const std::vector<TNomiLibri> nomi = [] {
        std::vector<TNomiLibri> n(2);
        for (int l = 0; l < 2; ++l)
            n[l].Carica(kCartellaDati, l);
        return n;
    }();
    return nomi[lingua].Libro(libro);
}

EsitoImportazione Importa(const fs::path& ingresso, const fs::path& uscita, bool osis,
                          const std::string& nome = "Prova", int lingua = 0)
{
    OpzioniImportazione o;
    o.ingresso = ingresso;
    o.uscita = uscita;
    o.nome = nome;
    o.codiceLingua = lingua;
    o.nomeLibro = [lingua](int libro) { return Libro(lingua, libro); };
    return osis ? ImportaOSIS(o) : ImportaTesto(o);
}

std::vector<std::string> Nomi(const fs::path& cartella)
{
    std::vector<std::string> nomi;
    for (const auto& f : fs::directory_iterator(cartella))
        nomi.push_back(f.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

// Every file of `atteso` but the ones left out is in `ottenuto` with the same bytes.
void StessiFile(const fs::path& atteso, const fs::path& ottenuto, const std::vector<std::string>& esclusi = {})
{
    for (const std::string& nome : Nomi(atteso)) {
        if (std::find(esclusi.begin(), esclusi.end(), nome) != esclusi.end())
            continue;
        ASSERT_TRUE(fs::exists(ottenuto / nome)) << nome;
        const std::string a = testsupport::readFile(atteso / nome);
        const std::string b = testsupport::readFile(ottenuto / nome);
        EXPECT_TRUE(a == b) << nome << " differs from byte "
                            << std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    }
}

// Line `versetto` of chapter `capitolo` of a plain-text book file.
std::string Riga(const std::string& libro, int capitolo, int versetto)
{
    std::size_t inizio = 0;
    for (int c = 1; c < capitolo; ++c)
        inizio = libro.find("\r\n\r\n", inizio) + 4;
    for (int v = 1; v < versetto; ++v)
        inizio = libro.find("\r\n", inizio) + 2;
    return libro.substr(inizio, libro.find("\r\n", inizio) - inizio);
}

constexpr const char* Giovanni316 = "For God so loved the world, that he gave his only begotten Son, that whosoever "
                                    "believeth in him should not perish, but have everlasting life.";

struct Motore {
    Motore()
    {
        testsupport::writeTranslation(dati / "datiProva", Fixture());
        testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dati.path()}, nullptr, 0);
    }
    testsupport::TempDir dati;
    testsupport::TempDir uscita;
    std::unique_ptr<TTesto> testo;
};

}  // namespace

// The user's options render references, notes and headings, and the first recognised
// abbreviation of Exodus is Genesis's: none of that reaches the exported text, and the options are
// the user's again afterwards.
TEST(EsportaVersione, RendersUnderItsOwnOptionsAndRestoresTheUsers)
{
    Motore m;
    TFormato& f = m.testo->Formato;
    f.SetTesto(qrlTestoVersetti);
    f.SetRifFormato(qrlRifFormatoIntero);
    f.SetNote(qrlNoteMostrate);
    f.SetNomeAzione(1);
    f.SetTitoliSezioni(0);
    f.ParoleSpeciali.Grassetto = 1;
    f.ParoleSpeciali.Corsivo = 0;
    m.testo->ControlloAmbiguita = false;
    m.testo->SetAbbreviazioniRiconosciute(2, m.testo->AbbreviazioniRiconosciute(1));

    const EsitoEsportazione esito =
        EsportaVersione(*m.testo, "Prova", FormaEsportazione::Testo, m.uscita.path(), 2026, {});
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(esito.cartella, m.uscita / "TestoProva");
    EXPECT_EQ(testsupport::readFile(esito.cartella / (Libro(0, 1) + ".txt")),
              "|Creazione|In principio Dio cre\xF2 il cielo e la terra.\r\n"
              "E Dio disse: $sia la %luce.\r\n"
              ".\r\n"
              "E vide che era buona.\r\n"
              "\r\n"
              "DIO separ\xF2 la luce.\r\n");
    EXPECT_EQ(testsupport::readFile(esito.cartella / (Libro(0, 2) + ".txt")), "Poi Dio parl\xF2.\r\n");
    EXPECT_EQ(testsupport::readFile(esito.cartella / "Prova.parole_radici").substr(0, 16), "buona=*\r\nche=*\r\n");

    EXPECT_EQ(f.Testo(), qrlTestoVersetti);
    EXPECT_EQ(f.RifFormato(), qrlRifFormatoIntero);
    EXPECT_EQ(f.Note(), qrlNoteMostrate);
    EXPECT_EQ(f.NomeAzione(), 1);
    EXPECT_EQ(f.TitoliSezioni(), 0);
    EXPECT_EQ(f.ParoleSpeciali.Grassetto, 1);
    EXPECT_EQ(f.ParoleSpeciali.Corsivo, 0);
    EXPECT_EQ(m.testo->VersioneNome(m.testo->VersioneAttuale()), "Prova");

    EXPECT_EQ(EsportaVersione(*m.testo, "Nessuna", FormaEsportazione::Testo, m.uscita.path(), 2026, {}).stato,
              CodiceEsportazione::VersioneNonTrovata);
}

// Exporting a translation that is not the current one leaves the current translation and the
// user's options as they were, however the export ends: done, cancelled, a folder that cannot be
// made, a progress callback that throws.
TEST(EsportaVersione, TheCurrentTranslationAndOptionsStayTheUsers)
{
    testsupport::TempDir dati;
    testsupport::writeTranslation(dati / "datiAltra",
                                  {.books = {{testsupport::chapter({"Altro testo."})}}, .name = "Altra"});
    Motore m;
    m.testo->CercaVersioni(dati.path());
    ASSERT_TRUE(m.testo->CambiaVersione("Altra"));
    m.testo->Formato.SetTesto(qrlTestoVersetti);
    m.testo->Formato.SetNote(qrlNoteMostrate);
    testsupport::writeFile(m.uscita / "unfile", "");
    using Stato = CodiceEsportazione;
    const struct {
        const char* caso;
        fs::path base;
        FunzioneProgresso progresso;
        Stato stato;
    } casi[] = {
        {"done", m.uscita.path(), {}, Stato::Fatta},
        {"cancelled", m.uscita.path(), [](int) { return 0; }, Stato::Annullata},
        {"no folder", m.uscita / "unfile", {}, Stato::CartellaNonCreata},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(EsportaVersione(*m.testo, "Prova", FormaEsportazione::Testo, c.base, 2026, c.progresso).stato,
                  c.stato)
            << c.caso;
        EXPECT_EQ(m.testo->VersioneNome(m.testo->VersioneAttuale()), "Altra") << c.caso;
        EXPECT_EQ(m.testo->Formato.Testo(), qrlTestoVersetti) << c.caso;
        EXPECT_EQ(m.testo->Formato.Note(), qrlNoteMostrate) << c.caso;
    }
    const FunzioneProgresso guasto = [](int) -> int { throw std::runtime_error("disk gone"); };
    EXPECT_THROW(EsportaVersione(*m.testo, "Prova", FormaEsportazione::Osis, m.uscita.path(), 2026, guasto),
                 std::runtime_error);
    EXPECT_EQ(m.testo->VersioneNome(m.testo->VersioneAttuale()), "Altra");
    EXPECT_EQ(m.testo->Formato.Testo(), qrlTestoVersetti);
    EXPECT_NE(m.testo->Brano("Gen 1:1").find("Altro testo."), std::string::npos);
}

// A translation exported and imported again is the same translation: from plain text the same
// data files, roots included; from OSIS, which stores the end of special words in its own way, the
// same export.
TEST(EsportaVersione, RoundTripGivesTheSameTranslation)
{
    Motore m;
    const EsitoEsportazione testo =
        EsportaVersione(*m.testo, "Prova", FormaEsportazione::Testo, m.uscita.path(), 2026, {});
    ASSERT_EQ(testo.stato, CodiceEsportazione::Fatta);
    fs::copy_file(testo.cartella / "Prova.parole_radici", testo.cartella / "parole_radici.txt");
    testsupport::TempDir reimportata;
    ASSERT_TRUE(Importa(testo.cartella, reimportata / "datiTesto", false).Scritta());
    StessiFile(m.dati / "datiProva", reimportata / "datiTesto");

    const EsitoEsportazione osis =
        EsportaVersione(*m.testo, "Prova", FormaEsportazione::Osis, m.uscita.path(), 2026, {});
    ASSERT_EQ(osis.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::xmllint(osis.file), 0);
    testsupport::TempDir daOsis;
    ASSERT_TRUE(Importa(osis.file, daOsis / "datiProva", true).Scritta());
    TTesto altro(QUOREL_INSTALL_DIR, {daOsis.path()}, nullptr, 0);
    testsupport::TempDir uscita;
    for (const FormaEsportazione forma : {FormaEsportazione::Osis, FormaEsportazione::Testo})
        ASSERT_EQ(EsportaVersione(altro, "Prova", forma, uscita.path(), 2026, {}).stato, CodiceEsportazione::Fatta);
    StessiFile(testo.cartella, uscita / "TestoProva", {"parole_radici.txt", "Prova.parole_radici"});
}

// What the OSIS form could lose comes back from it byte for byte: special words opened after the
// text in front of a verse's first word, a line end in front of a verse and at a chapter's end, and
// an empty verse that the verse before it does not mark as empty beside one that it does.
TEST(EsportaVersione, OsisRoundTripKeepsEveryMark)
{
    using testsupport::FixtureToken;
    auto v = [](std::initializer_list<FixtureToken> tokens) { return testsupport::FixtureVerse{tokens}; };
    testsupport::FixtureTranslation t{.markers = false};
    t.books.push_back({{v({{"alfa", "\x05\x10\x05 "}, {"beta", ".\r"}}),
                        v({{"di", "\x05\xB6 $\x05\x01% "}, {"zeta", ".\r"}}), v({{"eta", ".\x10\r\r"}})},
                       {v({{"theta", ".\r"}}), v({}), v({{"iota", ".\r\x0C"}}), v({}), v({{"kappa", ".\r\r"}})}});
    testsupport::TempDir dati, uscita, reimportata;
    testsupport::writeTranslation(dati / "datiProva", t);
    TTesto testo(QUOREL_INSTALL_DIR, {dati.path()}, nullptr, 0);
    const EsitoEsportazione osis = EsportaVersione(testo, "Prova", FormaEsportazione::Osis, uscita.path(), 2026, {});
    ASSERT_EQ(osis.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::xmllint(osis.file), 0);
    ASSERT_TRUE(Importa(osis.file, reimportata / "datiProva", true).Scritta());
    StessiFile(dati / "datiProva", reimportata / "datiProva");
}

// A title of two heading lines (two titles of one verse in an OSIS file) goes out as two titles in
// the OSIS form and as one title with a line end in the plain-text form; both read back the same.
TEST(EsportaVersione, TitleOfTwoLinesGoesOutAsTwoTitles)
{
    testsupport::FixtureTranslation t;
    t.language = "inglese";
    t.books.push_back({testsupport::chapter({"Peace."})});
    t.books[0][0][0] = testsupport::verse("The former treatise.", "The Church and the Jews\x10The Acts");
    testsupport::TempDir dati, uscita;
    testsupport::writeTranslation(dati / "datiProva", t);
    TTesto testo(QUOREL_INSTALL_DIR, {dati.path()}, nullptr, 1);

    const EsitoEsportazione osis = EsportaVersione(testo, "Prova", FormaEsportazione::Osis, uscita.path(), 2026, {});
    ASSERT_EQ(osis.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::xmllint(osis.file), 0);
    EXPECT_NE(
        testsupport::readFile(osis.file).find(
            "<verse osisID=\"Gen.1.1\"><head>The Church and the Jews</head><head>The Acts</head><p eID=\"1\" /><p "
            "sID=\"2\" />The former treatise."),
        std::string::npos)
        << testsupport::readFile(osis.file);
    const EsitoEsportazione libri = EsportaVersione(testo, "Prova", FormaEsportazione::Testo, uscita.path(), 2026, {});
    ASSERT_EQ(libri.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(Riga(testsupport::readFile(libri.cartella / (Libro(1, 1) + ".txt")), 1, 1),
              "|The Church and the Jews/The Acts|The former treatise.");

    for (const bool daOsis : {true, false}) {
        SCOPED_TRACE(daOsis ? "OSIS" : "plain text");
        testsupport::TempDir reimportata;
        ASSERT_TRUE(
            Importa(daOsis ? osis.file : libri.cartella, reimportata / "datiProva", daOsis, "Prova", 1).Scritta());
        StessiFile(dati / "datiProva", reimportata / "datiProva");
    }
}

// A "/", "|" or "\xA3" in a verse's text (as an OSIS import stores them) is read by the plain-text
// form as a line end, a title or the end of special words: the export names those verses, and only
// those. In transliterated Hebrew "|" is an ordinary character of the form.
TEST(EsportaVersione, VersesTheTextFormCannotHoldAreNamed)
{
    using testsupport::FixtureToken;
    auto v = [](std::initializer_list<FixtureToken> tokens) { return testsupport::FixtureVerse{tokens}; };
    struct Caso {
        const char* lingua;
        std::vector<std::string> nonRileggibili;
    };
    const Caso casi[] = {
        {"inglese", {"Genesi 1:2", "Genesi 1:3", "Genesi 2:1"}},
        {"ebraico traslitterato", {"Genesi 1:2", "Genesi 2:1"}},
    };
    for (const Caso& c : casi) {
        testsupport::FixtureTranslation t{.language = c.lingua};
        t.books.push_back({{v({{"worth", " "}, {"it", "."}}), v({{"worth", " "}, {"1", "/"}, {"25th", "."}}),
                            v({{"either", " | "}, {"or", "."}})},
                           {v({{"ten", " \xA3"}, {"more", "."}}), v({{"a", ", "}, {"b", "."}})}});
        testsupport::TempDir dati, uscita;
        testsupport::writeTranslation(dati / "datiProva", t);
        TTesto testo(QUOREL_INSTALL_DIR, {dati.path()}, nullptr, 0);
        const EsitoEsportazione esito =
            EsportaVersione(testo, "Prova", FormaEsportazione::Testo, uscita.path(), 2026, {});
        ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
        EXPECT_EQ(esito.nonRileggibili, c.nonRileggibili) << c.lingua;
        // The OSIS form holds every character as text.
        EXPECT_TRUE(
            EsportaVersione(testo, "Prova", FormaEsportazione::Osis, uscita.path(), 2026, {}).nonRileggibili.empty());
    }
}

// A verse that starts on a new line (a psalm's first line) starts with a line break before its
// reference when it follows another verse, and a control byte in a verse never reaches the
// document.
TEST(EsportaVersione, VerseOnANewLine)
{
    testsupport::TempDir tmp;
    testsupport::FixtureTranslation t;
    t.books.push_back({testsupport::chapter({"Beato l'uomo.",
                                             "\x10"
                                             "Non \x01"
                                             "cos\xEC."})});
    testsupport::writeTranslation(tmp / "dati" / "datiProva", t);
    TTesto testo(QUOREL_INSTALL_DIR, {tmp / "dati"}, nullptr, 0);
    ASSERT_TRUE(testo.CambiaVersione("Prova"));
    testo.Formato.SetTesto(qrlTestoParagrafi);
    const std::string brano = testo.BranoDiBrani(CreaRif(1, 1, 1) + CreaRif(1, 1, 2), false, {}, nullptr, {});
    EXPECT_EQ(brano.find('\x10'), std::string::npos);
    EXPECT_NE(brano.find("l'uomo. \\par \\b1 Genesi 2\\b0  Non"), std::string::npos) << brano;
    testo.Formato.SetTesto(qrlTestoVersetti);

    const EsitoEsportazione esito = EsportaVersione(testo, "Prova", FormaEsportazione::Osis, tmp.path(), 2026, {});
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::xmllint(esito.file), 0);
    // The line end in front of the verse stays, as a paragraph milestone after a blank of the verse.
    EXPECT_NE(testsupport::readFile(esito.file)
                  .find("<verse osisID=\"Gen.1.2\"> <p eID=\"1\" /><p sID=\"2\" />Non cos&#236;.</verse>"),
              std::string::npos);
}

// The King James Version of Debian's sword-text-kjv, exported by mod2osis and imported once for
// the run by ImportaOSIS.KingJamesVersion: John 3:16 renders as its text, the OSIS export is
// well-formed, and the export in either form imports back as a translation that exports to the
// same files.
TEST(EsportaVersione, KingJamesVersion)
{
    const char* kjv = std::getenv("QUOREL_KJV_OSIS");
    if (kjv == nullptr || *kjv == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    const char* importata = std::getenv("QUOREL_KJV_DATI");
    if (importata == nullptr || *importata == '\0')
        GTEST_SKIP() << "QUOREL_KJV_DATI is not set: run under CTest, which imports the KJV there first";
    testsupport::TempDir tmp;
    TTesto testo(QUOREL_INSTALL_DIR, {importata}, nullptr, 1);
    ASSERT_TRUE(testo.CambiaVersione("King James Version"));
    {
        const TFormatoTemporaneo opzioniUtente(testo.Formato);
        OpzioniEsportazione(testo.Formato);
        int contatore = -1;
        const std::string versetto = ConverteVersettoRTF(testo.Brano("John 3:16"), contatore, [&testo](char c) {
            return testo.ELetteraLingua(static_cast<unsigned char>(c));
        });
        // The module marks the start of a paragraph with a pilcrow.
        EXPECT_TRUE(versetto == Giovanni316 || versetto == std::string("\xB6 ") + Giovanni316) << versetto;
    }

    const fs::path uscita = tmp / "uscita";
    const EsitoEsportazione osis =
        EsportaVersione(testo, "King James Version", FormaEsportazione::Osis, uscita, 2026, {});
    ASSERT_EQ(osis.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::xmllint(osis.file), 0);
    const EsitoEsportazione libri =
        EsportaVersione(testo, "King James Version", FormaEsportazione::Testo, uscita, 2026, {});
    ASSERT_EQ(libri.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(Nomi(libri.cartella).size(), 67u);  // 66 books and the OSIS file
    EXPECT_TRUE(Riga(testsupport::readFile(libri.cartella / "John.txt"), 3, 16).ends_with(Giovanni316));

    // Imported again from either form, the translation exports to the same files; from OSIS it is
    // the same in every data file. (From plain text the data files may differ where two stored forms
    // render alike, e.g. the end of a one-word special span before or after the word.)
    for (const bool daOsis : {true, false}) {
        SCOPED_TRACE(daOsis ? "OSIS" : "plain text");
        testsupport::TempDir altra;
        ASSERT_TRUE(
            Importa(daOsis ? osis.file : libri.cartella, altra / "Datikjv", daOsis, "King James Version", 1).Scritta());
        if (daOsis)
            StessiFile(fs::path(importata) / "Datikjv", altra / "Datikjv");
        TTesto reimportata(QUOREL_INSTALL_DIR, {altra.path()}, nullptr, 1);
        for (const FormaEsportazione forma : {FormaEsportazione::Osis, FormaEsportazione::Testo}) {
            ASSERT_EQ(EsportaVersione(reimportata, "King James Version", forma, altra / "uscita", 2026, {}).stato,
                      CodiceEsportazione::Fatta);
        }
        StessiFile(libri.cartella, altra / "uscita" / libri.cartella.filename());
    }
}

// The World English Bible of Debian's sword-text-web, exported by mod2osis, has poetry lines in
// front of verses and at chapter ends, and empty verses of both kinds: imported, exported to OSIS
// and imported again it is the same in every data file.
TEST(EsportaVersione, WorldEnglishBibleOsisRoundTrip)
{
    const char* web = std::getenv("QUOREL_WEB_OSIS");
    if (web == nullptr || *web == '\0')
        GTEST_SKIP() << "QUOREL_WEB_OSIS is not set";
    testsupport::TempDir dati, uscita, reimportata;
    ASSERT_TRUE(testsupport::importaOsisKjv(web, dati / "Datiweb"));
    TTesto testo(QUOREL_INSTALL_DIR, {dati.path()}, nullptr, 1);
    const std::string nome = "World English Bible with Deuterocanon";
    const EsitoEsportazione osis = EsportaVersione(testo, nome, FormaEsportazione::Osis, uscita.path(), 2026, {});
    ASSERT_EQ(osis.stato, CodiceEsportazione::Fatta);
    ASSERT_TRUE(testsupport::importaOsisKjv(osis.file, reimportata / "Datiweb"));
    StessiFile(dati / "Datiweb", reimportata / "Datiweb");
}

// Debian's World English Bible writes "1/25th" in the glossary its export appends to Revelation
// 22:21, the one verse whose text holds a mark of the plain-text form: the export names it.
TEST(EsportaVersione, WorldEnglishBiblePlainTextNamesItsSlash)
{
    const char* web = std::getenv("QUOREL_WEB_OSIS");
    if (web == nullptr || *web == '\0')
        GTEST_SKIP() << "QUOREL_WEB_OSIS is not set";
    testsupport::TempDir dati, uscita;
    ASSERT_TRUE(testsupport::importaOsisKjv(web, dati / "Datiweb"));
    TTesto testo(QUOREL_INSTALL_DIR, {dati.path()}, nullptr, 1);
    const EsitoEsportazione esito = EsportaVersione(testo, "World English Bible with Deuterocanon",
                                                    FormaEsportazione::Testo, uscita.path(), 2026, {});
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(esito.nonRileggibili, std::vector<std::string>{"Revelation 22:21"});
}
