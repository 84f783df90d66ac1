#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/libriosis.h"
#include "engine/maiuscole.h"
#include "engine/rifcodificato.h"
#include "engine/sostituzionecartella.h"
#include "engine/testo.h"
#include "platform/disk/fileio.h"
#include "platform/text/utf8.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Token = std::pair<std::string, std::string>;  // the word (lower case) and its punctuation string

// The token stream of a data folder, read back verse by verse.
class Testo {
public:
    explicit Testo(const fs::path& dati)
        : bin_(testsupport::readFile(dati / "quorel.bin")), ind_(testsupport::readFile(dati / "quorel.ind")),
          parole_(testsupport::readFile(dati / "parole.lst")), fineParole_(testsupport::readFile(dati / "parole.ind")),
          punteggiature_(testsupport::readFile(dati / "puntegg.lst"))
    {
        inizioPunteggiatura_.push_back(0);
        for (std::size_t i = punteggiature_.find('\0'); i != std::string::npos; i = punteggiature_.find('\0', i + 1))
            inizioPunteggiatura_.push_back(i + 1);
    }

    std::vector<Token> Tokens(int versetto) const
    {
        std::size_t pos = versetto > 1 ? Dati::Leggi3(ind_, 3 * (versetto - 2)) : 0;
        const std::size_t fine = Dati::Leggi3(ind_, 3 * (versetto - 1));
        std::vector<Token> out;
        Dati::Token t;
        while (pos < fine && Dati::LeggiToken(bin_, pos, t)) {
            const std::size_t inizio = t.parola > 1 ? Dati::Leggi3(fineParole_, 3 * (t.parola - 2)) : 0;
            const std::size_t p = inizioPunteggiatura_.at(t.punteggiatura - 1);
            out.emplace_back(parole_.substr(inizio, Dati::Leggi3(fineParole_, 3 * (t.parola - 1)) - inizio),
                             punteggiature_.substr(p, punteggiature_.find('\0', p) - p));
        }
        return out;
    }

    // The verse as it reads: the text before its first word, each word with its capitals and what
    // follows it, without markers (no "$" or "%" of the text itself survives an import).
    std::string Versetto(int versetto) const
    {
        std::string out;
        for (auto [parola, p] : Tokens(versetto)) {
            std::size_t i = 0;
            if (!p.empty() && p[0] == Dati::Segno::TestoPrima) {
                i = p.find(Dati::Segno::TestoPrima, 1) + 1;
                out += SenzaSegni(p.substr(1, i - 2));
            }
            if (i < p.size() && static_cast<unsigned char>(p[i]) < 7 && p[i] != Dati::Segno::TestoPrima)
                parola = Capitali(parola, p[i], 1);
            out += parola + SenzaSegni(p.substr(i));
        }
        return out;
    }

private:
    static std::string SenzaSegni(std::string s)
    {
        std::erase_if(s, [](char c) { return static_cast<unsigned char>(c) < 32 || c == '$' || c == '%'; });
        return s;
    }

    std::string bin_, ind_, parole_, fineParole_, punteggiature_;
    std::vector<std::size_t> inizioPunteggiatura_;
};

// The words of a verse, in lower case, read back from the data files.
std::string Parole(const fs::path& dati, int versetto)
{
    std::string out;
    for (const Token& t : Testo(dati).Tokens(versetto))
        out += (out.empty() ? "" : " ") + t.first;
    return out;
}

// The absolute number of a verse (book in the translation's order), from the chapter counts.
int Assoluto(const std::string& vincinl, int nLibri, int libro, int capitolo, int versetto)
{
    int primoCapitolo = nLibri;
    for (int l = 0; l < libro - 1; ++l)
        primoCapitolo += static_cast<unsigned char>(vincinl.at(l));
    for (int c = nLibri; c < primoCapitolo + capitolo - 1; ++c)
        versetto += static_cast<unsigned char>(vincinl.at(c));
    return versetto;
}

// The report without the lines of a kind.
std::vector<RigaRapporto> Senza(std::vector<RigaRapporto> rapporto, int testo)
{
    std::erase_if(rapporto, [testo](const RigaRapporto& riga) { return !riga.empty() && riga.front().testo == testo; });
    return rapporto;
}

std::string Osis(std::string_view corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText xml:lang=\"en\">\n<header><work>"
           "<title>Test</title></work></header>\n" +
        std::string(corpo) + "\n</osisText></osis>\n";
}

}  // namespace

// Each OSIS body against the plain-text lines it must give for its one book.
TEST(ImportaOSIS, ElementsBecomeLines)
{
    struct Caso {
        const char* nome;
        const char* corpo;
        const char* righe;  // the book file that gives the same data
    };
    const Caso casi[] = {
        {"container verses",
         "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">\n  <verse osisID=\"Gen.1.1\">In the "
         "beginning.</verse>\n"
         "  <verse osisID=\"Gen.1.2\">And the earth.</verse>\n</chapter></div>",
         "In the beginning.\nAnd the earth."},
        {"milestone verses",
         "<chapter sID=\"Gen.1\" osisID=\"Gen.1\"/>\n<verse sID=\"Gen.1.1\" osisID=\"Gen.1.1\"/>In the "
         "beginning.<verse eID=\"Gen.1.1\"/>\n"
         "<verse sID=\"Gen.1.2\" osisID=\"Gen.1.2\"/>And the earth.<verse eID=\"Gen.1.2\"/>\n<chapter eID=\"Gen.1\"/>",
         "In the beginning.\nAnd the earth."},
        {"head and psalm title",
         "<chapter osisID=\"Gen.1\">\n <head>The  Creation</head>\n <verse osisID=\"Gen.1.1\">In the "
         "beginning.</verse>\n"
         " <verse osisID=\"Gen.1.2\"><title type=\"psalm\">A Psalm.</title> And the earth.</verse></chapter>",
         "|The Creation|In the beginning.\n|A Psalm.|And the earth."},
        {"added words and quotations",
         "<verse osisID=\"Gen.1.1\">God <transChange type=\"added\">was</transChange> there; <q "
         "who=\"Jesus\">Come</q>, "
         "<q n=\"a\">said he</q>.</verse>",
         "God $was\xA3 there; Come, $said he\xA3."},
        {"notes are left out",
         "<verse osisID=\"Gen.1.1\">Light<note>Heb. <transChange type=\"added\">or</transChange> day</note> "
         "came.</verse>",
         "Light came."},
        {"gaps and empty verses",
         "<verse osisID=\"Gen.1.1\">One.</verse><verse osisID=\"Gen.1.4\">Four.</verse><verse "
         "osisID=\"Gen.1.5\"></verse>"
         "<verse osisID=\"Gen.3.1\">Three.</verse>",
         "One.\n.\n.\nFour.\n.\n\n\nThree."},
        {"section titles between milestone verses",
         "<div type=\"book\" osisID=\"Gen\"><title type=\"main\">The First Book</title>\n"
         "<chapter sID=\"Gen.1\" osisID=\"Gen.1\"/>\n<div type=\"section\"><title type=\"section\">The "
         "Creation</title>\n<p><verse sID=\"Gen.1.1\" osisID=\"Gen.1.1\"/>In the beginning.<verse "
         "eID=\"Gen.1.1\"/>\n<verse sID=\"Gen.1.2\" osisID=\"Gen.1.2\"/>And the earth.<verse eID=\"Gen.1.2\"/></p>"
         "</div>\n<div type=\"section\"><title type=\"section\">Genealogy</title>\n<p><verse sID=\"Gen.1.3\" "
         "osisID=\"Gen.1.3\"/>Light.<verse eID=\"Gen.1.3\"/></p></div>\n<chapter eID=\"Gen.1\"/></div>",
         "|The First Book/The Creation|In the beginning.\nAnd the earth.\n|Genealogy|Light."},
        {"titles and heads between container verses",
         "<chapter osisID=\"Gen.1\"><verse osisID=\"Gen.1.1\">One.</verse>\n<head>Two</head>\n<title>Parts</title>\n"
         "<verse osisID=\"Gen.1.2\">Two.</verse></chapter>",
         "One.\n|Two/Parts|Two."},
        {"mismatched tags",
         "<verse osisID=\"Gen.1.1\">The <divineName>Lord <note>n</divineName> x</note> spoke.</verse>",
         "The Lord spoke."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml", Osis(caso.corpo));
        const EsitoImportazione osis = testsupport::importaOsis(tmp / "t.xml", tmp / "datiOsis");
        ASSERT_TRUE(osis.Scritta());

        fs::create_directories(tmp / "testo");
        testsupport::writeFile(tmp / "testo" / "Gen.txt", caso.righe);
        OpzioniImportazione o;
        o.ingresso = tmp / "testo";
        o.uscita = tmp / "datiTesto";
        o.nome = "Test";
        o.codiceLingua = 1;
        o.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
        ASSERT_TRUE(ImportaTesto(o).Scritta());
        for (std::string_view nome : Dati::FileSempre)
            EXPECT_EQ(testsupport::readFile(tmp / "datiOsis" / nome), testsupport::readFile(tmp / "datiTesto" / nome))
                << nome;
        EXPECT_EQ(fs::exists(tmp / "datiOsis" / "titoli.bin"), fs::exists(tmp / "datiTesto" / "titoli.bin"));
    }
}

// A note often stands where the source leaves out the blank between two words (Genesis 1:1 of the
// World English Bible: "God</w><note>...</note><w>created"): the words stay apart, while what closes
// the text before the note stays joined to it. Other markup inside a word keeps it whole.
TEST(ImportaOSIS, NoteBetweenWordsPartsThem)
{
    struct Caso {
        const char* corpo;
        const char* versetto;
    };
    const Caso casi[] = {
        {"<w>God</w><note>Heb. Elohim</note><w>created</w> all.", "God created all."},
        {"he said,<note>n</note>and went.", "he said, and went."},
        {"and said,<note>n</note>\xE2\x80\x9C"
         "Come.\xE2\x80\x9D",
         "and said, \x93"
         "Come.\x94"},
        {"<q who=\"Jesus\">be holy.<note>n</note>\xE2\x80\x9D</q> So", "be holy.\x94 So"},
        {"twenty gerahs<note>n</note>); a shekel.", "twenty gerahs); a shekel."},
        {"the land of<note>n</note><transChange type=\"added\">Tob</transChange>.", "the land of Tob."},
        {"God<note>n</note> created.", "God created."},
        {"a (<note>n</note>see) b.", "a (see) b."},
        {"<w>God</w><note n=\"a\"/><w>created</w> all.", "God created all."},
        {"<w>give</w>n.", "given."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.corpo);
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml",
                               Osis(std::string("<verse osisID=\"Gen.1.1\">") + caso.corpo + "</verse>"));
        ASSERT_TRUE(testsupport::importaOsis(tmp / "t.xml", tmp / "dati").Scritta());
        EXPECT_EQ(Testo(tmp / "dati").Versetto(1), caso.versetto);
    }
}

// Characters of the text are never read as the markers the import writes: added words after a
// punctuation mark (1 John 2:23 in the KJV) and a text holding the marker characters themselves.
// The verse after them shows that no token took another's punctuation.
TEST(ImportaOSIS, TextCharactersAreNeverMarkers)
{
    struct Caso {
        const char* nome;
        const char* versetto1;
        std::vector<Token> token;
        std::string titoli;
    };
    const Caso casi[] = {
        {"added words open with a bracket",
         "<verse osisID=\"Gen.1.1\">the Father: <transChange type=\"added\">[but] he also</transChange>.</verse>",
         {{"the", " "}, {"father", "\x01: ["}, {"but", "$] "}, {"he", " "}, {"also", "%.\r"}},
         ""},
        {"marker characters in the text",
         "<head>A|B/C</head><verse osisID=\"Gen.1.1\">God/Lord | one$ two% \xC2\xA3 three [x].</verse>",
         {{"god", "\x05\x0E\x05\x01/"},
          {"lord", "\x01 | "},
          {"one", " "},
          {"two", " \xA3 "},
          {"three", " ["},
          {"x", "].\r"}},
         std::string("A|B/C\0", 6)},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml",
                               Osis(std::string(caso.versetto1) + "<verse osisID=\"Gen.1.2\">Let that.</verse>"));
        ASSERT_TRUE(testsupport::importaOsis(tmp / "t.xml", tmp / "dati").Scritta());
        const Testo testo(tmp / "dati");
        EXPECT_EQ(testo.Tokens(1), caso.token);
        EXPECT_EQ(testo.Tokens(2), (std::vector<Token>{{"let", "\x01 "}, {"that", ".\r\r"}}));
        if (!caso.titoli.empty()) {
            EXPECT_EQ(testsupport::readFile(tmp / "dati" / "titoli.bin").substr(6), caso.titoli);
        }
    }
}

TEST(ImportaOSIS, BookOrderLanguageAndBadIds)
{
    testsupport::TempDir tmp;
    // Genesis after Exodus takes its own place; Baruch makes it a 73-book text; EpJer 1 is Baruch 6.
    testsupport::writeFile(tmp / "t.xml",
                           "<osis><osisText xml:lang=\"fr\"><header><work><language>it</language></work></header>"
                           "<verse osisID=\"Exod.1.1\">Uno.</verse><verse osisID=\"Gen.1.1\">Due.</verse>"
                           "<verse osisID=\"Bar.1.1\">Tre.</verse><verse osisID=\"EpJer.1.1\">Sei.</verse>"
                           "<verse osisID=\"Matt\">x</verse></osisText></osis>");
    const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());
    const auto intestazione = Dati::AnalizzaIntestazione(testsupport::readFile(tmp / "dati" / "nocc.ind"));
    ASSERT_TRUE(intestazione);
    EXPECT_EQ(intestazione->lingua, "italiano");
    EXPECT_EQ(intestazione->nome, "");
    EXPECT_EQ(intestazione->nLibri, 73);
    const std::string vincinl = testsupport::readFile(tmp / "dati" / "vincinl.bin");
    ASSERT_EQ(vincinl.size(), 73u + 1u + 1u + 6u);
    EXPECT_EQ(vincinl[0], 1);
    EXPECT_EQ(vincinl[1], 1);
    EXPECT_EQ(vincinl[31], 6);  // position 32, Baruch: chapters 1 to 6
    EXPECT_EQ(Parole(tmp / "dati", 1), "due");
    EXPECT_EQ(Parole(tmp / "dati", 2), "uno");
    const std::vector<RigaRapporto> attese = {{TestoRapporto::OsisCapitoloMancante, "Bar", " ", "2"},
                                              {TestoRapporto::OsisCapitoloMancante, "Bar", " ", "3"},
                                              {TestoRapporto::OsisCapitoloMancante, "Bar", " ", "4"},
                                              {TestoRapporto::OsisCapitoloMancante, "Bar", " ", "5"},
                                              {TestoRapporto::OsisFuoriOrdine, "Matt"},
                                              {TestoRapporto::NessunNuovoTestamento},
                                              {TestoRapporto::NessunaRadice}};
    EXPECT_EQ(Senza(esito.rapporto, TestoRapporto::OsisLibroMancante), attese);
}

// Books are placed by their identifiers whatever their order in the file (the deuterocanonical
// books after Malachi, a book split in two); a book outside the 73 is reported once, not once per
// verse.
TEST(ImportaOSIS, BooksArePlacedByTheirIds)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "t.xml",
                           Osis("<verse osisID=\"Gen.1.1\">uno</verse><verse osisID=\"Mal.1.1\">due</verse>"
                                "<verse osisID=\"Matt.1.1\">tre</verse><verse osisID=\"Tob.1.1\">quattro</verse>"
                                "<verse osisID=\"Tob.1.2\">cinque</verse><verse osisID=\"PrMan.1.1\">sei</verse>"
                                "<verse osisID=\"PrMan.1.2\">sette</verse><verse osisID=\"1Macc.1.1\">otto</verse>"
                                "<verse osisID=\"Gen.2.1\">nove</verse>"));
    const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());
    EXPECT_EQ(
        Senza(esito.rapporto, TestoRapporto::OsisLibroMancante),
        (std::vector<RigaRapporto>{{TestoRapporto::OsisFuoriOrdine, "PrMan.1.1"}, {TestoRapporto::NessunaRadice}}));
    const Dati::EsitoControllo controllo = Dati::ControllaCartella(tmp / "dati");
    ASSERT_TRUE(controllo.ok) << controllo.errore;
    EXPECT_EQ(controllo.intestazione.nLibri, 73);
    std::vector<std::string> versetti;
    for (int v = 1; v <= controllo.nVersetti; ++v)
        versetti.push_back(Parole(tmp / "dati", v));
    EXPECT_EQ(versetti, (std::vector<std::string>{"uno", "nove", "quattro", "cinque", "otto", "due", "tre"}));
}

// What the file lacks is filled as the text's shape asks (empty verses, an empty chapter, a book
// without chapters), and the report names each gap inside the part of the Bible the file holds; a
// Testament the file holds no book of is one line, after them.
TEST(ImportaOSIS, GapsAreFilledAndTold)
{
    using Righe = std::vector<RigaRapporto>;
    const RigaRapporto nessunAntico = {TestoRapporto::NessunAnticoTestamento};
    const RigaRapporto nessunNuovo = {TestoRapporto::NessunNuovoTestamento};
    struct Caso {
        const char* nome;
        const char* corpo;
        Righe lacune;  // the report's lines of verses and chapters
        int libriMancanti;
        RigaRapporto primoMancante;
        Righe testamenti;
    };
    const Caso casi[] = {
        {"verses skipped",
         "<verse osisID=\"Gen.1.1\">a</verse><verse osisID=\"Gen.1.4\">b</verse><verse osisID=\"Gen.1.6\">c</verse>",
         {{TestoRapporto::OsisVersettiMancanti, "Gen", " ", "1", ":", "2-3"},
          {TestoRapporto::OsisVersettiMancanti, "Gen", " ", "1", ":", "5"}},
         38,
         {TestoRapporto::OsisLibroMancante, "Exod"},
         {nessunNuovo}},
        {"chapter skipped",
         "<verse osisID=\"Gen.1.1\">a</verse><verse osisID=\"Gen.3.1\">b</verse>",
         {{TestoRapporto::OsisCapitoloMancante, "Gen", " ", "2"}},
         38,
         {TestoRapporto::OsisLibroMancante, "Exod"},
         {nessunNuovo}},
        {"book starting late",
         "<verse osisID=\"Gen.2.2\">a</verse>",
         {{TestoRapporto::OsisCapitoloMancante, "Gen", " ", "1"},
          {TestoRapporto::OsisVersettiMancanti, "Gen", " ", "2", ":", "1"}},
         38,
         {TestoRapporto::OsisLibroMancante, "Exod"},
         {nessunNuovo}},
        {"the New Testament only",
         "<verse osisID=\"Matt.1.1\">a</verse><verse osisID=\"Rev.1.1\">b</verse>",
         {},
         25,
         {TestoRapporto::OsisLibroMancante, "Mark"},
         {nessunAntico}},
        {"the last book of each Testament",
         "<verse osisID=\"Mal.1.1\">a</verse><verse osisID=\"Rev.1.1\">b</verse>",
         {},
         64,
         {TestoRapporto::OsisLibroMancante, "Gen"},
         {}},
        {"a deuterocanonical book and the New Testament",
         "<verse osisID=\"Tob.1.1\">a</verse><verse osisID=\"Matt.1.1\">b</verse>",
         {},
         71,
         {TestoRapporto::OsisLibroMancante, "Gen"},
         {}},
        {"a deuterocanonical book",
         "<verse osisID=\"Gen.1.1\">a</verse><verse osisID=\"Tob.1.1\">b</verse>",
         {},
         44,
         {TestoRapporto::OsisLibroMancante, "Exod"},
         {nessunNuovo}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml", Osis(caso.corpo));
        const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
        ASSERT_TRUE(esito.Scritta());
        Righe lacune;
        Righe mancanti;
        Righe testamenti;
        for (const RigaRapporto& riga : esito.rapporto) {
            const int testo = riga.front().testo;
            if (testo == TestoRapporto::NessunAnticoTestamento || testo == TestoRapporto::NessunNuovoTestamento) {
                testamenti.push_back(riga);
                continue;
            }
            if (testo == TestoRapporto::OsisLibroMancante)
                mancanti.push_back(riga);
            else if (testo == TestoRapporto::OsisVersettiMancanti || testo == TestoRapporto::OsisCapitoloMancante)
                lacune.push_back(riga);
            else
                continue;
            EXPECT_TRUE(testamenti.empty()) << "a gap told after a Testament's line";
        }
        EXPECT_EQ(lacune, caso.lacune);
        ASSERT_EQ(static_cast<int>(mancanti.size()), caso.libriMancanti);
        EXPECT_EQ(mancanti.front(), caso.primoMancante);
        EXPECT_EQ(testamenti, caso.testamenti);
        EXPECT_TRUE(Dati::ControllaCartella(tmp / "dati").ok);
    }
}

// A New Testament that lacks Philippians, the first chapter of Mark and Matthew 3 (the shape of a
// Bible made by another converter): those gaps come first, each on its line, and the Old Testament
// it does not hold is one line.
TEST(ImportaOSIS, ANewTestamentReportsItsGapsFirst)
{
    std::string corpo = "<verse osisID=\"Matt.1.1\">a</verse><verse osisID=\"Matt.2.1\">b</verse>"
                        "<verse osisID=\"Matt.4.1\">c</verse><verse osisID=\"Mark.2.1\">d</verse>";
    for (int libro = 42; libro <= LibriSenzaDeuterocanonici; ++libro) {
        if (IdOsis(libro) != "Phil")
            corpo += "<verse osisID=\"" + std::string(IdOsis(libro)) + ".1.1\">e</verse>";
    }
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "t.xml", Osis(corpo));
    const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());
    EXPECT_EQ(esito.rapporto,
              (std::vector<RigaRapporto>{{TestoRapporto::OsisCapitoloMancante, "Matt", " ", "3"},
                                         {TestoRapporto::OsisCapitoloMancante, "Mark", " ", "1"},
                                         {TestoRapporto::OsisLibroMancante, "Phil"},
                                         {TestoRapporto::NessunAnticoTestamento},
                                         {TestoRapporto::NessunaRadice}}));
    const Dati::EsitoControllo controllo = Dati::ControllaCartella(tmp / "dati");
    ASSERT_TRUE(controllo.ok) << controllo.errore;
    EXPECT_EQ(controllo.intestazione.nLibri, LibriSenzaDeuterocanonici);
    const std::string vincinl = testsupport::readFile(tmp / "dati" / "vincinl.bin");
    EXPECT_EQ(vincinl.substr(0, 39), std::string(39, '\0'));
    EXPECT_EQ(vincinl.substr(39, 3), "\x04\x02\x01");
    EXPECT_EQ(vincinl[49], '\0');  // Philippians
}

// Characters with no Windows-1252 form are read as "¿", as they must, and the report says how
// many, which ones and the first verses that held them; the text of notes, which is left out,
// does not count.
TEST(ImportaOSIS, ReplacedCharactersAreTold)
{
    testsupport::TempDir tmp;
    std::string corpo = "<verse osisID=\"Matt.1.1\">J\xC4\x93zus Kristus, D\xC4\x81vida d\xC4\x93la"
                        "<note>\xC4\x81</note></verse><title>Ko\xC5\x86</title>"
                        "<verse osisID=\"Matt.1.2\">a</verse>";
    for (int v = 3; v <= 7; ++v)
        corpo += "<verse osisID=\"Matt.1." + std::to_string(v) + "\">b\xC5\xAB</verse>";
    corpo += "<verse osisID=\"Matt.1.8\">c\xFF</verse>";
    testsupport::writeFile(tmp / "t.xml", Osis(corpo));
    const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());
    const RigaRapporto attesa = {TestoRapporto::CaratteriSostituiti,
                                 "10",
                                 TestoRapporto::CaratteriSostituitiQuali,
                                 "U+0113, U+0101, U+0146, U+016B, U+FFFD",
                                 TestoRapporto::CaratteriSostituitiDove,
                                 "Matt.1.1, Matt.1.2, Matt.1.3, Matt.1.4, Matt.1.5, ...",
                                 "."};
    const auto riga = std::find_if(esito.rapporto.begin(), esito.rapporto.end(), [](const RigaRapporto& r) {
        return r.front().testo == TestoRapporto::CaratteriSostituiti;
    });
    ASSERT_NE(riga, esito.rapporto.end());
    EXPECT_EQ(*riga, attesa);
    EXPECT_EQ(Testo(tmp / "dati").Versetto(1), "J\xBFzus Kristus, D\xBFvida d\xBFla");

    testsupport::writeFile(tmp / "t.xml", Osis("<verse osisID=\"Matt.1.1\">J\xC4\x93zus<note>\xC4\x81</note></verse>"));
    EXPECT_EQ(testsupport::importaOsis(tmp / "t.xml", tmp / "dati").rapporto.front(),
              (RigaRapporto{TestoRapporto::CaratteriSostituiti, "1", TestoRapporto::CaratteriSostituitiQuali, "U+0113",
                            TestoRapporto::CaratteriSostituitiDove, "Matt.1.1", "."}));
}

// A file that ends inside its document (cut short while copied or downloaded) is refused whole:
// the translation already in the output folder stays as it was.
TEST(ImportaOSIS, IncompleteFileIsRefused)
{
    const std::string intero = Osis("<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">"
                                    "<verse osisID=\"Gen.1.1\">In the beginning.</verse>"
                                    "<verse osisID=\"Gen.1.2\">And the earth.</verse></chapter></div>");
    const std::string tagli[] = {"the earth.", "</verse>", "</chapter></div>", "</osisText>", "</osi"};
    for (const std::string& taglio : tagli) {
        SCOPED_TRACE(taglio);
        testsupport::TempDir tmp;
        testsupport::FixtureTranslation vecchia;
        vecchia.books.push_back({{testsupport::verse("Vecchio testo.")}});
        testsupport::writeTranslation(tmp / "dati", vecchia);
        testsupport::writeFile(tmp / "t.xml", intero.substr(0, intero.rfind(taglio) + taglio.size()));
        const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
        EXPECT_FALSE(esito.Scritta());
        ASSERT_FALSE(esito.rapporto.empty());
        EXPECT_EQ(esito.rapporto.back().front().testo, TestoRapporto::FileIncompleto);
        EXPECT_EQ(Parole(tmp / "dati", 1), "vecchio testo");
    }
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "t.xml", intero);
    EXPECT_TRUE(testsupport::importaOsis(tmp / "t.xml", tmp / "dati").Scritta());
}

// A title after a verse's words (the closing note of an epistle) stays after them; a title before
// them heads the verse.
TEST(ImportaOSIS, TitleAfterTheWordsStaysAfterThem)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "t.xml",
                           Osis("<verse osisID=\"Gen.1.1\"><title type=\"psalm\">Michtam.</title>Preserve me.</verse>"
                                "<verse osisID=\"Gen.1.2\">Amen. <title>Written to the Romans.</title></verse>"));
    ASSERT_TRUE(testsupport::importaOsis(tmp / "t.xml", tmp / "dati").Scritta());
    const Testo testo(tmp / "dati");
    EXPECT_EQ(testo.Tokens(1), (std::vector<Token>{{"preserve", "\x05\x0E\x05\x01 "}, {"me", ".\r"}}));
    EXPECT_EQ(testo.Tokens(2), (std::vector<Token>{{"amen", "\x01. \x0E\r\r"}}));
    const std::string titoli = testsupport::readFile(tmp / "dati" / "titoli.bin");
    EXPECT_NE(titoli.find(std::string("Michtam.\0Written to the Romans.\0", 32)), std::string::npos);
}

// Two titles in one verse with only an empty paragraph between them (Acts 1:1 of a Bible made by
// another converter) are both kept, in their order, as two heading lines of the verse's title; the
// passage shows both, each on a line of its own, before the verse.
TEST(ImportaOSIS, TwoTitlesInAVerseAreTwoHeadingLines)
{
    const char* casi[] = {
        "<verse osisID=\"Acts.1.1\"><title>The Church and the Jews</title><p></p>"
        "<title>The Acts of the Apostles Peter and John</title>The former treatise.</verse>",
        "<verse sID=\"Acts.1.1\" osisID=\"Acts.1.1\"/>\n<title>The Church and the Jews</title>\n<p/>\n"
        "<title>The Acts of the Apostles Peter and John</title>\n<p>The former treatise.<verse eID=\"Acts.1.1\"/>",
    };
    for (const char* versetto : casi) {
        SCOPED_TRACE(versetto);
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml",
                               Osis(std::string(versetto) + "<verse osisID=\"Acts.1.2\">Until.</verse>"));
        const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "traduzioni" / "Datitest");
        ASSERT_TRUE(esito.Scritta());
        EXPECT_FALSE(testsupport::haRigaRapporto(esito, TestoRapporto::SecondoTitolo));
        const std::string titoli = testsupport::readFile(tmp / "traduzioni" / "Datitest" / "titoli.bin");
        EXPECT_EQ(titoli.substr(6),
                  std::string("The Church and the Jews\x10The Acts of the Apostles Peter and John\0", 64));

        TTesto testo(QUOREL_INSTALL_DIR, {tmp / "traduzioni"}, nullptr, 1);
        ASSERT_TRUE(testo.CambiaVersione("Test"));
        const std::string brano = testo.Brano("Acts 1:1");
        EXPECT_NE(brano.find("\\titolo1The Church and the Jews\\par The Acts of the Apostles Peter and "
                             "John\\titolo0\\par "),
                  std::string::npos)
            << brano;
        EXPECT_NE(brano.find("The former treatise."), std::string::npos) << brano;
    }
}

// The typographic apostrophe of "LORD’s" and the straight one of "sons'" are one apostrophe: a
// search typed with either finds the words written with either, and the capitals stop at it.
TEST(ImportaOSIS, ApostrophesOfEitherKind)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "t.xml",
                           Osis("<verse osisID=\"Gen.1.1\">The LORD\xE2\x80\x99s day.</verse>"
                                "<verse osisID=\"Gen.1.2\">The sons' wives.</verse>"
                                "<verse osisID=\"Gen.1.3\">My lord's house.</verse>"));
    ASSERT_TRUE(testsupport::importaOsis(tmp / "t.xml", tmp / "traduzioni" / "Datitest").Scritta());
    EXPECT_EQ(Testo(tmp / "traduzioni" / "Datitest").Versetto(1), "The LORD's day.");
    EXPECT_EQ(testsupport::readFile(tmp / "traduzioni" / "Datitest" / "parole.lst").find('\x92'), std::string::npos);

    TTesto testo(QUOREL_INSTALL_DIR, {tmp / "traduzioni"}, nullptr, 1);
    ASSERT_TRUE(testo.CambiaVersione("Test"));
    struct Caso {
        const char* espressione;
        ElencoVersetti attesi;
    };
    const Caso casi[] = {
        {"lord's", CreaRif(1, 1, 1) + CreaRif(1, 1, 3)},
        {"lord\x92s", CreaRif(1, 1, 1) + CreaRif(1, 1, 3)},
        {"sons'", CreaRif(1, 1, 2)},
        {"sons\x92", CreaRif(1, 1, 2)},
        {"[the sons\x92 wives]", CreaRif(1, 1, 2)},
    };
    for (const Caso& caso : casi) {
        EsitoRicerca stato = RicercaErrore::Sintassi;
        EXPECT_EQ(testo.RicercaElenco(caso.espressione, "", {}, stato), caso.attesi) << caso.espressione;
        EXPECT_EQ(NumeroErrore(stato), 0) << caso.espressione;
    }
}

// A chapter or verse number past what the files can count is refused like a book that long, not
// filled with empty lines up to it.
TEST(ImportaOSIS, NumbersPastTheLimitsAreRefused)
{
    struct Caso {
        const char* id;
        int rapporto;
    };
    const Caso casi[] = {
        {"Gen.2000000000.1", TestoRapporto::CapitoliTroppi},
        {"EpJer.2147483647.1", TestoRapporto::CapitoliTroppi},
        {"Gen.1.2000000000", TestoRapporto::VersettiTroppi},
        {"Gen.3.256", TestoRapporto::VersettiTroppi},
    };
    for (const Caso& caso : casi) {
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml",
                               std::string("<osis><verse osisID=\"Gen.1.1\">Uno.</verse><verse osisID=\"") + caso.id +
                                   "\">Due.</verse></osis>");
        const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
        EXPECT_FALSE(esito.Scritta()) << caso.id;
        EXPECT_TRUE(std::find_if(esito.rapporto.begin(), esito.rapporto.end(),
                                 [&](const RigaRapporto& riga) {
                                     return !riga.empty() && riga.front().testo == caso.rapporto;
                                 }) != esito.rapporto.end())
            << caso.id;
        EXPECT_FALSE(fs::exists(tmp / "dati")) << caso.id;
    }
}

// More words than the verses' data file can hold are refused as soon as that is sure, without
// reading on: what stands after that point in the file is never reached.
TEST(ImportaOSIS, TooManyWordsAreRefusedWithoutReadingOn)
{
    std::string parole;
    for (int i = 0; i < 1000; ++i)
        parole += "a ";
    std::string osis = "<osis>";
    for (int v = 0; v < 5700; ++v)
        osis += "<verse osisID=\"Gen." + std::to_string(v / 200 + 1) + "." + std::to_string(v % 200 + 1) + "\">" +
            parole + "</verse>";
    osis += "<verse osisID=\"Matt\">x</verse></osis>";
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "t.xml", osis);
    const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
    EXPECT_FALSE(esito.Scritta());
    EXPECT_EQ(esito.rapporto, (std::vector<RigaRapporto>{{TestoRapporto::FileTroppoGrande, "quorel.bin"}}));
    EXPECT_FALSE(fs::exists(tmp / "dati"));
}

TEST(ImportaOSIS, UnreadableFileWritesNothing)
{
    testsupport::TempDir tmp;
    for (const char* contenuto : {"", "<osis><osisText></osisText></osis>"}) {
        testsupport::writeFile(tmp / "t.xml", contenuto);
        const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
        EXPECT_FALSE(esito.Scritta());
        EXPECT_FALSE(esito.rapporto.empty());
        EXPECT_FALSE(fs::exists(tmp / "dati"));
    }
    EXPECT_FALSE(testsupport::importaOsis(tmp / "missing.xml", tmp / "dati").Scritta());
}

// A file in UTF-16, as some editors save XML, reads as the same file in UTF-8: with or without a
// byte-order mark, in either byte order. A letter outside the BMP is one letter with no byte.
TEST(ImportaOSIS, Utf16FileReadsAsUtf8)
{
    const std::string osis = Osis("<verse osisID=\"Gen.1.1\">Caf\xC3\xA9 \xF0\x9D\x94\xB8 ok.</verse>");
    const auto utf16 = [&osis](bool bigEndian, bool segno) {
        std::string out = segno ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        const auto unita = [&](char32_t u) {
            const char alto = static_cast<char>(u >> 8);
            const char basso = static_cast<char>(u & 0xFF);
            out += bigEndian ? std::string{alto, basso} : std::string{basso, alto};
        };
        for (std::size_t i = 0; i < osis.size();) {
            const auto cp = static_cast<char32_t>(platform::decodeUtf8(osis, i));
            if (cp < 0x10000) {
                unita(cp);
            } else {
                unita(0xD800 + ((cp - 0x10000) >> 10));
                unita(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
        return out;
    };
    const struct {
        const char* nome;
        std::string file;
    } casi[] = {
        {"little-endian with mark", utf16(false, true)},
        {"big-endian with mark", utf16(true, true)},
        {"little-endian without mark", utf16(false, false)},
        {"big-endian without mark", utf16(true, false)},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        testsupport::TempDir tmp;
        testsupport::writeFile(tmp / "t.xml", caso.file);
        const EsitoImportazione esito = testsupport::importaOsis(tmp / "t.xml", tmp / "dati");
        ASSERT_TRUE(esito.Scritta());
        EXPECT_FALSE(testsupport::haRigaRapporto(esito, TestoRapporto::FileIncompleto));
        EXPECT_EQ(Testo(tmp / "dati").Versetto(1), "Caf\xE9 \xBF ok.");
        const auto intestazione = Dati::AnalizzaIntestazione(testsupport::readFile(tmp / "dati" / "nocc.ind"));
        ASSERT_TRUE(intestazione);
        EXPECT_EQ(intestazione->nome, "Test");
        EXPECT_EQ(intestazione->lingua, "inglese");
    }
}

// A new import over an older translation replaces it whole; a cancelled one leaves it as it was.
TEST(ImportaOSIS, ReplacesAnOlderTranslationWholeOrNotAtAll)
{
    testsupport::TempDir tmp;
    testsupport::FixtureTranslation vecchia;
    vecchia.books.push_back({{testsupport::verse("Vecchio testo.", "Titolo")}});
    vecchia.interlinear = {{1, "interlineare"}};
    testsupport::writeTranslation(tmp / "dati", vecchia);
    testsupport::writeFile(tmp / "t.xml", Osis("<verse osisID=\"Gen.1.1\">New text.</verse>"));

    OpzioniImportazione o;
    o.ingresso = tmp / "t.xml";
    o.uscita = tmp / "dati";
    o.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
    o.progresso = [](int) { return 0; };
    const EsitoImportazione annullata = ImportaOSIS(o);
    EXPECT_TRUE(annullata.Annullata());
    EXPECT_FALSE(annullata.Scritta());
    EXPECT_EQ(Parole(tmp / "dati", 1), "vecchio testo");

    o.progresso = {};
    ASSERT_TRUE(ImportaOSIS(o).Scritta());
    EXPECT_EQ(Parole(tmp / "dati", 1), "new text");
    EXPECT_FALSE(fs::exists(tmp / "dati" / "titoli.bin"));
    EXPECT_FALSE(fs::exists(tmp / "dati" / "interlin.bin"));
    EXPECT_FALSE(fs::exists(tmp / "dati" / "interlin.ind"));
    EXPECT_TRUE(Dati::ControllaCartella(tmp / "dati").ok);
    int voci = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(tmp.path()))
        ++voci;
    EXPECT_EQ(voci, 2);  // t.xml and dati: no working folder left behind
}

// An import cut off at any of its steps on the disk (that step and every later one fail, as in a
// crash): the folder holds the old translation whole or the new one whole, and so it does after
// the next start has finished or undone the replacement, with the files of its own that the
// folder held and nothing left beside it. Where names cannot be exchanged, the folder may be
// missing for a moment, and the next start puts the old one back.
TEST(ImportaOSIS, AnImportCutOffAtAnyStepLeavesOneWholeTranslation)
{
    for (bool scambio : {true, false}) {
        SCOPED_TRACE(scambio ? "exchange" : "two renames");
        for (int passo = 1;; ++passo) {
            SCOPED_TRACE(::testing::Message() << "step " << passo);
            ASSERT_LT(passo, 200);
            testsupport::TempDir tmp;
            testsupport::FixtureTranslation vecchia;
            vecchia.books.push_back({{testsupport::verse("Vecchio testo.", "Titolo")}});
            testsupport::writeTranslation(tmp / "dati", vecchia);
            testsupport::writeFile(tmp / "dati" / "fonte.txt", "mia");
            testsupport::writeFile(tmp / "t.xml", Osis("<verse osisID=\"Gen.1.1\">New text.</verse>"));
            const auto intera = [&] {
                return Dati::ControllaCartella(tmp / "dati").ok &&
                    (Parole(tmp / "dati", 1) == "vecchio testo" || Parole(tmp / "dati", 1) == "new text");
            };

            platform::injectNoExchange(!scambio);
            platform::injectFault(passo, true);
            const bool scritta = testsupport::importaOsis(tmp / "t.xml", tmp / "dati").Scritta();
            const int passi = platform::faultSteps();
            platform::injectFault(0, false);
            platform::injectNoExchange(false);
            if (scambio) {
                EXPECT_TRUE(intera());
            }

            Sostituzione::CompletaSostituzioni(tmp.path());
            EXPECT_TRUE(intera());
            if (scritta) {
                EXPECT_EQ(Parole(tmp / "dati", 1), "new text");
            }
            EXPECT_EQ(testsupport::readFile(tmp / "dati" / "fonte.txt"), "mia");
            EXPECT_EQ(fs::exists(tmp / "dati" / "titoli.bin"), Parole(tmp / "dati", 1) == "vecchio testo");
            EXPECT_FALSE(fs::exists(tmp / "dati" / ".sostituzione"));
            EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), {}), 2);
            if (passo > passi) {
                EXPECT_TRUE(scritta);
                break;
            }
        }
    }
}

// An import that is running, writing its new folder or putting it in place, is left alone by a
// start meanwhile, and by a second import into the same folder.
TEST(ImportaOSIS, AStartLeavesARunningImportAlone)
{
    testsupport::TempDir tmp;
    testsupport::FixtureTranslation vecchia;
    vecchia.books.push_back({{testsupport::verse("Vecchio testo.")}});
    testsupport::writeTranslation(tmp / "dati", vecchia);
    testsupport::writeFile(tmp / "t.xml", Osis("<verse osisID=\"Gen.1.1\">New text.</verse>"));
    testsupport::writeFile(tmp / "u.xml", Osis("<verse osisID=\"Gen.1.1\">Other text.</verse>"));
    int avvii = 0;
    bool seconda = true;
    const auto avvio = [&] {
        ++avvii;
        Sostituzione::CompletaSostituzioni(tmp.path());
        seconda = seconda && testsupport::importaOsis(tmp / "u.xml", tmp / "dati").Scritta();
    };
    platform::onRename([&](const fs::path&) { avvio(); });
    OpzioniImportazione o;
    o.ingresso = tmp / "t.xml";
    o.uscita = tmp / "dati";
    o.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
    o.progresso = [&](int percentuale) {
        if (percentuale >= 70)
            avvio();
        return 1;
    };
    const bool scritta = ImportaOSIS(o).Scritta();
    platform::onRename({});
    EXPECT_TRUE(scritta);
    EXPECT_GT(avvii, 1);
    EXPECT_FALSE(seconda);
    EXPECT_EQ(Parole(tmp / "dati", 1), "new text");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), {}), 3);
}

// The King James Version of Debian's sword-text-kjv, exported by mod2osis. Under CTest this import
// is the one the other tests on the KJV read, in the folder $QUOREL_KJV_DATI.
TEST(ImportaOSIS, KingJamesVersion)
{
    const char* kjv = std::getenv("QUOREL_KJV_OSIS");
    if (kjv == nullptr || *kjv == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    testsupport::TempDir tmp;
    const char* condivisa = std::getenv("QUOREL_KJV_DATI");
    const fs::path dati = (condivisa != nullptr && *condivisa != '\0' ? fs::path(condivisa) : tmp.path()) / "Datikjv";
    const EsitoImportazione esito = testsupport::importaOsis(kjv, dati);
    ASSERT_TRUE(esito.Scritta());
    // The Hebrew letters heading the stanzas of Psalm 119 are the only characters without a byte.
    ASSERT_EQ(esito.rapporto.size(), 2u);
    EXPECT_EQ(esito.rapporto[0].front(), ParteRapporto(TestoRapporto::CaratteriSostituiti));
    EXPECT_EQ(esito.rapporto[0].at(5).parola, "Ps.119.9, Ps.119.17, Ps.119.25, Ps.119.33, Ps.119.41, ...");
    EXPECT_EQ(esito.rapporto[1], RigaRapporto{TestoRapporto::NessunaRadice});

    const Dati::EsitoControllo controllo = Dati::ControllaCartella(dati);
    ASSERT_TRUE(controllo.ok) << controllo.errore;
    EXPECT_EQ(controllo.intestazione.nLibri, 66);
    EXPECT_EQ(controllo.intestazione.lingua, "inglese");
    EXPECT_EQ(controllo.intestazione.nome, "King James Version");
    EXPECT_EQ(controllo.nCapitoli, 1189);
    EXPECT_EQ(controllo.nVersetti, 31102);

    const std::string vincinl = testsupport::readFile(dati / "vincinl.bin");
    int capitoliPrima = 0;
    for (int libro = 0; libro < 18; ++libro)
        capitoliPrima += static_cast<unsigned char>(vincinl[libro]);
    EXPECT_EQ(static_cast<unsigned char>(vincinl[66 + capitoliPrima + 118]), 176);  // Psalm 119

    const std::string titoli = testsupport::readFile(dati / "titoli.bin");
    std::size_t vuoti = 0;
    for (std::size_t i = 3 * 31102; i < titoli.size(); i = titoli.find('\0', i) + 1)
        vuoti += titoli[i] == '\0' || titoli[i] == ' ';
    EXPECT_EQ(vuoti, 0u);

    // Every token carries its own punctuation: the end of a verse stands in its last token only.
    const Testo testo(dati);
    std::vector<int> fuoriPosto;
    for (int v = 1; v <= controllo.nVersetti; ++v) {
        const std::vector<Token> token = testo.Tokens(v);
        for (std::size_t t = 0; t < token.size(); ++t) {
            const bool fine = token[t].second.find(Dati::Segno::FineVersetto) != std::string::npos;
            if (fine != (t + 1 == token.size())) {
                fuoriPosto.push_back(v);
                break;
            }
        }
    }
    EXPECT_EQ(fuoriPosto, std::vector<int>{});

    const std::pair<int, std::string> versetti[] = {
        {Assoluto(vincinl, 66, 43, 3, 16),
         "\xB6 For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should "
         "not perish, but have everlasting life."},
        {Assoluto(vincinl, 66, 62, 2, 23),
         "Whosoever denieth the Son, the same hath not the Father: [but] he that acknowledgeth the Son hath the "
         "Father also."},
        {Assoluto(vincinl, 66, 62, 2, 24),
         "Let that therefore abide in you, which ye have heard from the beginning. If that which ye have heard "
         "from the beginning shall remain in you, ye also shall continue in the Son, and in the Father."},
        {31102, "The grace of our Lord Jesus Christ be with you all. Amen."},
    };
    for (const auto& [numero, atteso] : versetti)
        EXPECT_EQ(testo.Versetto(numero), atteso) << numero;
}
