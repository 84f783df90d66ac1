// Hyperlinks in rich-text views: what each kind of link says in a tooltip and what a click on it
// asks of the main window, on one document with every kind.
#include "app/ipertesto.h"

#include "app/contesto.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/cercafile.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "platform/ui/trovacollegamento.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// What a click asked of the main window, one line per request.
class ServiziRegistrati : public ServiziAssenti {
public:
    void MostraRisultati(const QString& titolo, std::string rtf) override
    {
        richieste.append("results " + titolo);
        documento = rtf;
    }
    void ApriNota(const QString& collezione, const QString& chiave) override
    {
        richieste.append("note " + collezione + " " + chiave);
    }
    void CercaEspressione(const QString& espressione, int) override { richieste.append("search " + espressione); }
    void ApriTraduzione(int traduzione, int libro, int capitolo, int versetto) override
    {
        richieste.append(QString("window %1 at %2 %3:%4").arg(traduzione).arg(libro).arg(capitolo).arg(versetto));
    }
    bool ApriImmagine(const QString& file) override
    {
        richieste.append("picture " + QFileInfo(file).fileName());
        return true;
    }
    QString NomeCollezioneIpertesto() const override { return ipertesto; }

    QStringList richieste;
    std::string documento;
    QString ipertesto = "Lessico";
};

testsupport::FixtureChapter Capitolo(int versetti, const std::string& parola)
{
    testsupport::FixtureChapter capitolo;
    for (int v = 1; v <= versetti; ++v)
        capitolo.push_back(testsupport::verse("In principio " + parola + " " + std::to_string(v) + "."));
    return capitolo;
}

// Every kind of link, each on a line of its own kind; the last two lines end and start with green
// underlined text.
const char* const kDocumento =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}"
    "{\\colortbl;\\red0\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
    "Verse \\ul\\cf1 Gen 2:3\\cf0\\ul0  passages \\ul\\cf1 Gen 1:2-4\\cf0\\ul0  search \\ul\\cf1 luce\\cf0\\ul0 "
    " first \\ul\\cf1 Gen 1:2\\cf0\\ul0  bad \\ul\\cf1 (luce\\cf0\\ul0 .\\par "
    "Note \\ul1\\cf2 Studio\\\\Gen 1:3\\cf0\\ul0  title \\ul1\\cf2 Creazione\\cf0\\ul0 .\\par "
    "Red \\ul\\cf3 http://example.org/x\\cf0\\ul0  \\ul\\cf3 https://example.org/y\\cf0\\ul0  \\ul\\cf3 foto\\cf0\\ul0 "
    " \\ul\\cf3 canto\\cf0\\ul0  \\ul\\cf3 lettera.txt\\cf0\\ul0  \\ul\\cf3 manca\\cf0\\ul0 "
    " \\ul\\cf3 avvia.sh\\cf0\\ul0 .\\par "
    "Plain \\cf1 Gen 2:4\\cf0  lucente and underlined \\ul\\cf1 Gen 1:1\\par "
    "Gen 1:4\\cf0\\ul0  end\\par }";

class Ipertesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
        ImpostaLinguaInterfaccia(&testi);
        testsupport::FixtureTranslation traduzione;
        traduzione.name = "A";
        traduzione.books.resize(66);
        traduzione.books[0] = {Capitolo(4, "luce"), Capitolo(4, "lucente"), Capitolo(4, "acqua")};
        traduzione.books[39] = {Capitolo(3, "luce")};
        traduzione.books[65] = {Capitolo(5, "acqua")};
        traduzione.roots = {{"luce", "lux"}, {"lucente", "lux"}};
        testsupport::writeTranslation(dir / "datiA", traduzione);
        auto nota = std::make_unique<TNota>(dir.path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A"});
        contesto.ImpostaServizi(&servizi);
        ASSERT_TRUE(contesto.RendiCorrente(0));
        for (const char* nome : {"Studio", "Lessico"})
            ASSERT_TRUE(contesto.Nota().CreaCollezione(dir.path() / nome));
        ASSERT_EQ(contesto.Nota().SalvaNota("Lessico", "lucente", "lucente: che fa luce"), TNota::Fatto);
        for (const char* file : {"foto.jpg", "canto.wav", "lettera.txt", "avvia.sh"})
            testsupport::writeFile(dir / file, "#!/bin/sh\n");
        std::filesystem::permissions(dir / "avvia.sh", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        ImpostaCartelleProgramma({});
        vista.loadRtf(kDocumento);
        origine.documento = QString::fromStdString((dir / "documento.rtf").string());
    }
    void TearDown() override
    {
        contesto.ImpostaServizi(nullptr);
        ImpostaLinguaInterfaccia(nullptr);
    }

    // The caret inside the first occurrence of `testo` (after its first character).
    void Su(const QString& testo, int dopo = 1)
    {
        const qsizetype i = vista.toPlainText().indexOf(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        vista.setCaretPosition(static_cast<int>(i) + dopo);
    }
    QString Breve() const { return QString::fromStdString(contesto.Testo().VersioneAbbreviazione()); }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    ServiziRegistrati servizi;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
    platform::RichTextView vista;
    OrigineIpertesto origine;
};

}  // namespace

TEST_F(Ipertesti, EachKindDescribesItsTargetAndAClickAsksForIt)
{
    const QString b = " (" + Breve() + ")";
    const QString ambito = "\"luce\" in Gen 1:1 - Rev 5" + b;
    const struct {
        const char* dove;
        int dopo;
        QString descrizione;
        QString richiesta;  // "" when the click asks for nothing
    } casi[] = {
        {"Gen 2:3", 1, "To a verse: Genesis 2:3" + b, "window 0 at 1 2:1"},  // two verses of context
        {"Gen 1:2-4", 1, "To a verse: Genesis 1:2-4" + b, "results Gen 1:2-4" + b},
        {"luce ", 2, "To a verse: " + ambito, "results " + ambito},
        {"Gen 1:2 ", 1, "To a verse: Genesis 1:2" + b, "window 0 at 1 1:1"},  // not before the first verse
        {"Studio", 3, "To a note: Gen 1:3 (Studio)", "note Studio 01001003"},
        {"Creazione", 3, "To a note: Creazione (Lessico)", "note Lessico Creazione"},
        {"http://", 3, "To a file: http://example.org/x", ""},
        {"https://", 3, "To a file: https://example.org/y", ""},
        {"foto", 2, "To a file: " + QString::fromStdString((dir / "foto.jpg").string()), "picture foto.jpg"},
        {"canto", 2, "To a file: " + QString::fromStdString((dir / "canto.wav").string()), ""},
        {"Plain", 8, "", ""},                                                    // green, not underlined
        {"lucente", 3, "To a note: lucente (Lessico)", "note Lessico lucente"},  // the word's own note
        {"Gen 1:1", 3, "To a verse: Genesis 1:1" + b, "window 0 at 1 1:1"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.dove);
        Su(caso.dove, caso.dopo);
        EXPECT_EQ(GestisciIpertesto(contesto, vista, 0, origine).toStdString(), caso.descrizione.toStdString());
        // The same read at a cursor of its own, with the view's caret elsewhere and left there.
        QTextCursor dove(vista.document());
        dove.setPosition(vista.caretPosition());
        vista.setCaretPosition(0);
        EXPECT_EQ(LeggiIpertesto(contesto, vista, dove, origine).descrizione, caso.descrizione);
        EXPECT_EQ(vista.caretPosition(), 0);
        Su(caso.dove, caso.dopo);
        if (QString(caso.dove).startsWith("http"))
            continue;  // the desktop would open a browser
        if (QString(caso.dove) == "canto")
            continue;  // plays through the sound system
        servizi.richieste.clear();
        EXPECT_EQ(GestisciIpertesto(contesto, vista, 1, origine), "");
        EXPECT_EQ(servizi.richieste.join('|').toStdString(), caso.richiesta.toStdString());
    }
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// The caret does not move while a link is read, and a link at a line's end stops there.
TEST_F(Ipertesti, ReadingLeavesTheCaretAndStopsAtTheLineEnd)
{
    Su("Gen 1:1", 3);
    const int caret = vista.caretPosition();
    const Collegamento link = TrovaCollegamento(vista);
    EXPECT_EQ(link.colore, ColoreCollegamento::Verde);
    EXPECT_EQ(link.testo, "Gen 1:1");
    EXPECT_EQ(vista.caretPosition(), caret);
    EXPECT_FALSE(vista.textCursor().hasSelection());

    // A selected link with the blank after it is the same link; a selection past it is none.
    const qsizetype i = vista.toPlainText().indexOf("Studio");
    vista.select(static_cast<int>(i), static_cast<int>(i) + 15);
    EXPECT_EQ(TrovaCollegamento(vista).testo, "Studio\\Gen 1:3");
    EXPECT_EQ(vista.selectionEnd(), i + 15);
    vista.select(static_cast<int>(i), static_cast<int>(i) + 16);
    EXPECT_EQ(TrovaCollegamento(vista).colore, ColoreCollegamento::Blu);
    EXPECT_EQ(TrovaCollegamento(vista).testo, "");
}

// Failures of a click are one warning each; the tooltip of the same link is empty.
TEST_F(Ipertesti, AFailedClickWarnsAndItsTooltipIsEmpty)
{
    servizi.ipertesto.clear();
    const struct {
        const char* dove;
        int dopo;
        QString descrizione;
        QString avviso;
    } casi[] = {
        {"manca", 2, "", "File not found: manca"},
        {"Creazione", 3, "", "No note collection for this link."},
        // The tooltip describes a search without running it.
        {"(luce", 2, "To a verse: \"(luce\" in Gen 1:1 - Rev 5 (" + Breve() + ")",
         "The link's expression is not a valid search."},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.dove);
        Su(caso.dove, caso.dopo);
        EXPECT_EQ(GestisciIpertesto(contesto, vista, 0, origine), caso.descrizione);
        messaggi.messaggi.clear();
        servizi.richieste.clear();
        GestisciIpertesto(contesto, vista, 1, origine);
        ASSERT_EQ(messaggi.messaggi.size(), 1u);
        EXPECT_EQ(messaggi.messaggi[0].text, caso.avviso);
        EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
        EXPECT_TRUE(servizi.richieste.isEmpty());
    }
}

// A link to a program or a script runs nothing unless the user says yes.
TEST_F(Ipertesti, AProgramOrScriptAsksFirstAndNoStopsIt)
{
    Su("avvia.sh", 2);
    EXPECT_EQ(GestisciIpertesto(contesto, vista, 0, origine),
              "To a file: " + QString::fromStdString((dir / "avvia.sh").string()));
    messaggi.risposta = platform::MessageAnswer::No;
    GestisciIpertesto(contesto, vista, 1, origine);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messaggi.messaggi[0].defaultAnswer, platform::MessageAnswer::No);
    EXPECT_TRUE(messaggi.messaggi[0].text.contains("avvia.sh"));
}

// A word that is no link leads to the note of another word of its root.
TEST_F(Ipertesti, AWordLeadsToTheNoteOfAWordOfItsRoot)
{
    vista.loadRtf("{\\rtf1\\ansi la luce vera}");
    vista.setCaretPosition(5);
    EXPECT_EQ(GestisciIpertesto(contesto, vista, 0, origine), "To a note: lucente (Lessico)");
    vista.setCaretPosition(1);
    EXPECT_EQ(GestisciIpertesto(contesto, vista, 0, origine), "");
    servizi.ipertesto.clear();
    vista.setCaretPosition(5);
    EXPECT_EQ(GestisciIpertesto(contesto, vista, 0, origine), "");
}
