/*
 * Tests the report that CreaInfoBrano builds for a passage or a single word. The report holds the
 * verse in each requested translation and the notes of the listed collections, while a gauge
 * counts the work and can cancel it. Each fixture writes two translations of one two-verse
 * chapter, makes Seconda current, and saves a note for the first verse in the collection Commento.
 * Crea fills a TRichiestaInfo from its arguments and the fixture's collection list. The tests then
 * read the RTF as plain text to check what appears and in what order, how the gauge is sized and
 * advanced, and that the engine is left as it was.
 */
#include <gtest/gtest.h>

#include "engine/infobrano.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/http/curlhttpclient.h"
#include "platform/rtf/rtfreader.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/httpserver.h"
#include "tests/support/notalunga.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

#include <string>
#include <vector>

namespace {

using testsupport::chapter;

// Counts the gauge's steps and cancels after a given number of them.
class Progresso : public TProgressoInfo {
public:
    // A negative annullaDopo never cancels; otherwise Annullato turns true once that many steps
    // are done, so Progresso(1) cancels after the first step.
    explicit Progresso(int annullaDopo = -1) : annullaDopo_(annullaDopo) { }
    void Inizia(int m) override { massimo = m; }
    void Stato(const std::string& testo) override { stati.push_back(testo); }
    void Passo() override { ++passi; }
    bool Annullato() override { return annullaDopo_ >= 0 && passi >= annullaDopo_; }
    void Termina() override { terminato = true; }

    // These fields record what the report did to the gauge: its maximum, steps taken, whether it
    // was ended, and each status text.
    int massimo = 0;
    int passi = 0;
    bool terminato = false;
    std::vector<std::string> stati;

private:
    int annullaDopo_;
};

// Gives the interface text for the three numbers the report asks for and an empty string for any
// other; the titles checked below, such as "Brano: ", are built from these.
std::string Testo(int numero)
{
    switch (numero) {
    case 950:
        return "Ricerca|";
    case 6160:
        return "Note:";
    case 9220:
        return "Brano:";
    default:
        return {};
    }
}

class InfoBrano : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each translation holds one book with one chapter of two verses; Seconda is marked as
        // English.
        testsupport::writeTranslation(
            dir / "datiProva",
            {.books = {{chapter({"In principio Dio cre\xF2 l'amore.", "E l'amore era."})}}, .name = "Prova"});
        testsupport::writeTranslation(dir / "datiSeconda",
                                      {.books = {{chapter({"In the beginning God.", "And love was."})}},
                                       .language = "inglese",
                                       .name = "Seconda"});
        // The engine must find both translations before one can be made current.
        testo.CercaVersioni(dir.path());
        // Seconda is made current so the tests can check that the report restores it after
        // switching to other versions.
        ASSERT_TRUE(testo.CambiaVersione("Seconda"));
        ASSERT_TRUE(nota.CreaCollezione(dir / "Commento"));
        // Key 01001001 is the note of Gn 1:1; the word test below shows key 01001002 as "Gen 1:2".
        ASSERT_EQ(nota.SalvaNota("Commento", "01001001", "Nota sul principio"), TNota::Fatto);
    }

    TRapportoInfo Crea(const std::string& testoRichiesto, std::vector<std::string> traduzioni, Progresso& progresso)
    {
        TRichiestaInfo r;
        r.testo = testoRichiesto;
        r.traduzioni = std::move(traduzioni);
        r.traduzioneCorrente = "Prova";
        // The collection list is copied from the fixture field, which some tests replace before
        // calling Crea.
        r.collezioni = collezioni;
        r.testoInterfaccia = Testo;
        return CreaInfoBrano(testo, r, progresso);
    }

    testsupport::TempDir dir;
    TNota nota{dir.path()};
    // The engine reads notes through this TNota, so notes saved by the tests are visible to the
    // report.
    TTesto testo{QUOREL_INSTALL_DIR, {}, &nota, 0};
    std::vector<std::string> collezioni{"Commento"};
};

}  // namespace

TEST(InfoBranoTesto, PassageOrWord)
{
    // Passage references, and numbers above zero, are passages; "0" and other text are words.
    const std::pair<std::string, bool> casi[] = {{"Gn 1:1", true},  {"Sal 23", true}, {"1", true},
                                                 {"parola", false}, {"0", false},     {"Abc!", false}};
    for (const auto& [testo, brano] : casi)
        EXPECT_EQ(InfoDiBrano(testo), brano) << testo;
    // ParolaInfo lowers the word and strips the punctuation around it; "0" yields an empty word.
    EXPECT_EQ(ParolaInfo("Amore!"), "amore");
    EXPECT_EQ(ParolaInfo(" \xABVerit\xC0\xBB,"), "verit\xE0");
    EXPECT_EQ(ParolaInfo("0"), "");
}

TEST_F(InfoBrano, OneTranslationHasTheVerseWithoutANameLineThenTheNotes)
{
    Progresso progresso;
    const TRapportoInfo r = Crea("Gn 1:1", {"Prova"}, progresso);
    EXPECT_TRUE(r.trovato);
    const std::string piano = testsupport::testoSemplice(r.rtf);
    EXPECT_NE(piano.find("In principio Dio cre\xF2 l'amore."), std::string::npos) << piano;
    EXPECT_EQ(piano.find("Prova:"), std::string::npos) << piano;
    const size_t note = piano.find("Note (Commento)");
    ASSERT_NE(note, std::string::npos) << piano;
    EXPECT_GT(piano.find("Nota sul principio"), note);
    EXPECT_TRUE(r.titolo.starts_with("Brano: ")) << r.titolo;
    // The gauge is sized before any step is taken and is always ended.
    EXPECT_EQ(progresso.massimo, 1 + 1 + 2);
    EXPECT_TRUE(progresso.terminato);
}

TEST_F(InfoBrano, EveryTranslationUnderItsNameInterlinearOnesSkippedButCounted)
{
    Progresso progresso;
    const TRapportoInfo r = Crea("Gn 1:2", {"Prova", "Interlineare a Prova", "Seconda"}, progresso);
    const std::string piano = testsupport::testoSemplice(r.rtf);
    const size_t prova = piano.find("Prova:");
    const size_t seconda = piano.find("Seconda:");
    ASSERT_NE(prova, std::string::npos) << piano;
    ASSERT_NE(seconda, std::string::npos) << piano;
    EXPECT_LT(piano.find("E l'amore era."), seconda);
    EXPECT_GT(piano.find("And love was."), seconda);
    // The interlinear translation is left out of the text but still takes a step of the gauge, so
    // three translations plus the one collection make four steps.
    EXPECT_EQ(piano.find("Interlineare"), std::string::npos);
    EXPECT_EQ(progresso.passi, 3 + 1);
    // The engine is left as it was found.
    EXPECT_EQ(testo.VersioneNome(testo.VersioneAttuale()), "Seconda");
    EXPECT_EQ(testo.CollezioneNote, "");
}

TEST_F(InfoBrano, CancelLeavesOutWhatWasNotBuilt)
{
    // Cancelling after the first step keeps the first translation's verse but leaves out the
    // second translation and the notes; the gauge is still ended.
    Progresso progresso(1);
    const TRapportoInfo r = Crea("Gn 1:1", {"Prova", "Seconda"}, progresso);
    const std::string piano = testsupport::testoSemplice(r.rtf);
    EXPECT_NE(piano.find("In principio"), std::string::npos) << piano;
    EXPECT_EQ(piano.find("In the beginning"), std::string::npos) << piano;
    EXPECT_EQ(piano.find("Nota sul principio"), std::string::npos) << piano;
    EXPECT_TRUE(progresso.terminato);
}

TEST_F(InfoBrano, WordReportSearchesTheWordAndFindsNotesThatHoldIt)
{
    ASSERT_TRUE(nota.CreaCollezione(dir / "Molte"));
    ASSERT_TRUE(nota.CreaCollezione(dir / "Poche"));
    for (int i = 1; i <= 12; ++i)
        ASSERT_EQ(nota.SalvaNota("Molte", "Titolo " + std::to_string(i), "Qui si parla di amore."), TNota::Fatto);
    ASSERT_EQ(nota.SalvaNota("Poche", "01001002", "Amore nel versetto."), TNota::Fatto);
    ASSERT_EQ(nota.SalvaNota("Poche", "Un tema", "Ancora amore."), TNota::Fatto);
    ASSERT_EQ(nota.SalvaNota("Poche", "Altro", "Niente qui."), TNota::Fatto);
    // The word report finds notes through each collection's word index, so both indexes are
    // rebuilt first, with no progress callback.
    for (const char* c : {"Molte", "Poche"})
        nota.AggiornaIndiceParole(c, {});
    collezioni = {"Commento", "Molte", "Poche"};

    Progresso progresso;
    const TRapportoInfo r = Crea("Amore!", {"Prova", "Seconda"}, progresso);
    EXPECT_TRUE(r.trovato);
    EXPECT_EQ(r.titolo, "Brano: amore");
    const std::string piano = testsupport::testoSemplice(r.rtf);
    // A word report opens with the word and its hit count. Prova has "l'amore" in both verses,
    // which makes two hits.
    EXPECT_TRUE(piano.starts_with("amore; 2")) << piano;
    // Molte, with twelve notes holding the word, is not listed in this report. Poche's two
    // matching notes are listed under their passage or title, and its note without the word is
    // left out.
    EXPECT_EQ(piano.find("Note (Molte)"), std::string::npos) << piano;
    EXPECT_NE(piano.find("Note (Poche)"), std::string::npos) << piano;
    EXPECT_NE(piano.find("Gen 1:2:"), std::string::npos) << piano;
    EXPECT_NE(piano.find("Un tema:"), std::string::npos) << piano;
    EXPECT_EQ(piano.find("Niente qui"), std::string::npos) << piano;
    EXPECT_EQ(progresso.massimo, 3 + 1);
}

TEST_F(InfoBrano, AWordWithoutHitsStillReportsItsNote)
{
    ASSERT_EQ(nota.SalvaNota("Commento", "zelo", "Nota sullo zelo."), TNota::Fatto);
    Progresso progresso;
    const TRapportoInfo r = Crea("zelo", {"Prova"}, progresso);
    EXPECT_TRUE(r.trovato);
    const std::string piano = testsupport::testoSemplice(r.rtf);
    // With no hits, no "; 0" count is printed, yet the note keyed by the word is still reported.
    EXPECT_EQ(piano.find("; 0"), std::string::npos) << piano;
    EXPECT_NE(piano.find("zelo:"), std::string::npos) << piano;
    EXPECT_NE(piano.find("Nota sullo zelo."), std::string::npos) << piano;
}

// A note longer than the bound scripts have comes whole into the report, under its passage and for
// its word.
TEST_F(InfoBrano, ALongNoteComesWhole)
{
    testsupport::scriviCollezione(dir.path(), "Lunga",
                                  {{"01001001", testsupport::notaLunga()}, {"zelo", testsupport::notaLunga()}});
    collezioni = {"Lunga"};
    for (const char* richiesta : {"Gn 1:1", "zelo"}) {
        Progresso progresso;
        const TRapportoInfo r = Crea(richiesta, {"Prova"}, progresso);
        EXPECT_TRUE(r.trovato) << richiesta;
        EXPECT_TRUE(testsupport::haNotaLunga(testsupport::senzaFormato(r.rtf))) << richiesta;
    }
}

// Notes of an online collection come from a server: whatever RTF its page holds arrives as text,
// never as an object or a field of the report.
TEST_F(InfoBrano, AnOnlineNoteCannotBringObjectsOrFields)
{
    testsupport::HttpServer server;
    platform::CurlHttpClient client{platform::HttpSettings{"", 80, 5000}};
    // A name ending in " (I)" makes the collection online, so its note is fetched from this
    // server's page instead of from disk.
    ASSERT_TRUE(nota.SetHttpCli(&client, server.url("/quorel/")));
    // The page carries RTF object and field groups inside its HTML paragraph.
    server.page("/quorel/testoprg.php?riferimento=zelo&versioni[]=Commento",
                "<html><body><h3>Zelo</h3><p>Zelo {\\object\\objemb{\\*\\objdata 0102}}"
                "{\\field{\\*\\fldinst INCLUDEPICTURE \"file:///etc/passwd\"}{\\fldrslt x}}</p></body></html>");
    collezioni = {"Commento (I)"};
    Progresso progresso;
    const TRapportoInfo r = Crea("zelo", {"Prova"}, progresso);
    EXPECT_TRUE(r.trovato);
    // Parsing the report shows that no run became an object.
    const platform::RtfDocument documento = platform::readRtf(r.rtf);
    for (const auto& paragrafo : documento.paragraphs) {
        for (const auto& run : paragrafo.runs)
            EXPECT_NE(run.kind, platform::RtfRunKind::Object);
    }
    const std::string piano = testsupport::testoSemplice(r.rtf);
    // The group's control words appear literally in the plain text, so they reached the report
    // only as characters.
    EXPECT_NE(piano.find("Zelo {\\object"), std::string::npos) << piano;
    EXPECT_NE(piano.find("INCLUDEPICTURE"), std::string::npos) << piano;
}
