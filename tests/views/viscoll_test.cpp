// Collection browse windows against an application context of their own: the note of the verse,
// the all-collections window, and a collection window following a translation window.
#include "views/viscoll.h"

#include "app/contesto.h"
#include "app/testomotore.h"
#include "editor/editor.h"
#include "engine/onlineurl.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "noteviews/sceglierenota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/collegamento.h"
#include "shell/principale.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/giricaricamento.h"
#include "tests/support/httpserver.h"
#include "tests/support/notalunga.h"
#include "tests/support/tempdir.h"
#include "tests/views/programmaprova.h"
#include "views/visquorel.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace {

QStringList Righe(const TfVis& vis)
{
    return vis.Controllo()->toPlainText().split('\n');
}

class VisColl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
        ImpostaLinguaInterfaccia(&testi);
        testsupport::FixtureBook genesi;
        for (int c = 1; c <= 3; ++c)
            genesi.push_back(testsupport::chapter({"In principio uno.", "E poi due.", "Poi tre.", "Infine quattro."}));
        testsupport::writeTranslation(dir / "datiA", {.books = {genesi}, .name = "A"});
        auto nota = std::make_unique<TNota>(dir.path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A"});
        ASSERT_TRUE(contesto.RendiCorrente(0));
        for (const char* nome : {"Studio", "Lessico"}) {
            ASSERT_TRUE(contesto.Nota().CreaCollezione(dir.path() / nome));
            contesto.AggiungiCollezione(nome);
        }
    }
    void TearDown() override { ImpostaLinguaInterfaccia(nullptr); }

    void Salva(const char* collezione, const char* chiave, const std::string& testo)
    {
        ASSERT_EQ(contesto.Nota().SalvaNota(collezione, chiave, testo), TNota::Fatto);
    }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

// The navigation bar moves an online collection's window while an online translation is current,
// as it does while an offline one is: the note of the verse is asked for and the caption names it.
TEST(VisCollOnline, TheNavigationBarMovesItWhateverTranslationIsCurrent)
{
    testsupport::HttpServer server;
    const auto conteggio = [](const std::string& condizione) {
        return UrlConteggioOnline("/online/",
                                  "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                  "Versioni.id_t WHERE Versioni.Nome = \"Rete\" AND " +
                                      condizione);
    };
    server.page("/online/versioni.txt", "Rete,v,66,\r\nColl,c,0,\r\n");
    server.page(conteggio("Versetti.Libro = 1 AND Versetti.Versetto = 1"), "3");
    server.page(conteggio("Versetti.Libro = 1 AND Versetti.Capitolo = 1"), "5");
    server.page(conteggio("Versetti.Libro = 1 AND Versetti.Capitolo = 2"), "5");
    const std::string nota = "/online/testoprg.php?riferimento=01002003&versioni[]=Coll";
    server.page(nota, "<html><body><p>Nota di Genesi due tre</p></body></html>");
    MessaggiRegistrati messaggi;
    const platform::ScopedMessageSink pozzo(messaggi);
    ProgrammaProva programma;
    {
        platform::Settings registro;
        registro.writeString("Internet", "Sito", QString::fromStdString(server.url("/")));
        registro.writeInteger("Internet", "SitoCollegamento", 0);
        registro.sync();
    }
    TfPrincipale& principale = programma.Avvia();
    ASSERT_TRUE(principale.findChild<TCollegamento*>()->Collega());
    ContestoApplicazione& contesto = principale.Contesto();
    for (const char* corrente : {"Prova", "Rete (I)"}) {
        SCOPED_TRACE(corrente);
        ASSERT_TRUE(contesto.RendiCorrente(static_cast<int>(contesto.Traduzioni().indexOf(corrente))));
        auto* vis = new TfVisColl(contesto, nullptr, "Coll (I)");
        vis->MostraInArea();
        QCoreApplication::processEvents();
        ASSERT_EQ(TfVis::DiFinestra(contesto.FinestraAttiva()), vis);
        const auto richieste = server.requests().size();
        programma.Digita("Genesis 2:3");
        int l = 0, c = 0, v = 0;
        vis->GetPosizione(l, c, v);
        EXPECT_EQ(std::make_tuple(l, c, v), std::make_tuple(1, 2, 3))
            << principale.PannelloStato(0)->text().toStdString();
        EXPECT_TRUE(vis->windowTitle().startsWith("Coll (I) (")) << vis->windowTitle().toStdString();
        EXPECT_TRUE(vis->windowTitle().endsWith(" 2:3)")) << vis->windowTitle().toStdString();
        ASSERT_GT(server.requests().size(), richieste);
        EXPECT_EQ(server.requests().back(), nota);
        vis->parentWidget()->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(messaggi.messaggi.empty());
}

}  // namespace

TEST(ChiaveNota, BookChapterAndVerseArePaddedToEightDigits)
{
    const struct {
        int libro, capitolo, versetto;
        const char* chiave;
    } casi[] = {{1, 1, 1, "01001001"}, {66, 22, 21, "66022021"}, {43, 3, 16, "43003016"}, {19, 119, 176, "19119176"}};
    for (const auto& c : casi)
        EXPECT_EQ(TfVisColl::ChiaveNota(c.libro, c.capitolo, c.versetto), c.chiave);
}

// A book the program does not know is named in the interface's words, not in the engine's.
TEST_F(VisColl, AnUnknownBookIsNamedInTheInterfacesLanguage)
{
    TfVisColl vis(contesto, nullptr, "Studio");
    vis.VaiA(0, 1, 1, true);
    EXPECT_EQ(vis.windowTitle(), "Studio (" + TestoInterfaccia(7051) + " 1:1)");
}

// The window starts at the first verse with a heading line above the note; a verse without a note
// shows the placeholder text, without a message.
TEST_F(VisColl, ShowsTheNoteOfTheVerseUnderItsReference)
{
    Salva("Studio", "01001001",
          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f3 Greek;}}{\\b\\f3 ktisis} del mondo\\par }");
    TfVisColl vis(contesto, nullptr, "Studio");
    EXPECT_EQ(vis.windowTitle(), "Studio");
    EXPECT_EQ(vis.Traduzione(), -1);
    QStringList righe = Righe(vis);
    ASSERT_GE(righe.size(), 2);
    EXPECT_EQ(righe[0], "Genesis 1:1");
    EXPECT_EQ(vis.Controllo()->document()->begin().next().text().mid(6), " del mondo");
    // The heading takes the format the note starts with, but not its Greek letters.
    const QTextCharFormat nota = vis.Controllo()->document()->begin().next().begin().fragment().charFormat();
    const QTextCharFormat intestazione = vis.Controllo()->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(nota.fontFamilies().toStringList().value(0), "Greek");
    EXPECT_TRUE(intestazione.font().bold());
    EXPECT_NE(intestazione.fontFamilies().toStringList().value(0), "Greek");

    vis.VaiA(1, 2, 3, true);
    righe = Righe(vis);
    EXPECT_EQ(righe.value(0), "Genesis 2:3");
    EXPECT_EQ(righe.value(1), TestoInterfaccia(7050));
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A link in a note follows from the Jump command and from a double click; a note link without a
// collection names a note of the window's own collection.
TEST_F(VisColl, LinksInTheNoteFollowFromJumpAndDoubleClick)
{
    struct Servizi : ServiziAssenti {
        void ApriNota(const QString& collezione, const QString& chiave) override
        {
            aperte.append(collezione + " " + chiave);
        }
        QStringList aperte;
    } servizi;
    contesto.ImpostaServizi(&servizi);
    Salva("Studio", "01001001",
          "{\\rtf1\\ansi{\\colortbl;\\red0\\green128\\blue0;\\red0\\green0\\blue255;}"
          "vedi \\ul\\cf2 Creazione\\cf0\\ul0  qui\\par }");
    TfVisColl vis(contesto, nullptr, "Studio");
    const int posizione = static_cast<int>(vis.Controllo()->toPlainText().indexOf("Creazione")) + 2;
    vis.Controllo()->setCaretPosition(posizione);
    ASSERT_TRUE(vis.AccettaComando("EditJump1"));
    vis.EseguiComando("EditJump1");
    EXPECT_EQ(servizi.aperte, QStringList{"Studio Creazione"});

    vis.Controllo()->setCaretPosition(posizione);
    const QPointF dove = vis.Controllo()->cursorRect().center();
    QMouseEvent doppio(QEvent::MouseButtonDblClick, dove, vis.Controllo()->viewport()->mapToGlobal(dove),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vis.Controllo()->viewport(), &doppio);
    EXPECT_EQ(servizi.aperte.size(), 2);
    contesto.ImpostaServizi(nullptr);
}

// A note kept as plain text shows as written, backslashes and braces included.
TEST_F(VisColl, APlainTextNoteShowsLiterally)
{
    Salva("Studio", "01001001", "vedi C:\\note\\{uno}");
    TfVisColl vis(contesto, nullptr, "Studio");
    EXPECT_EQ(Righe(vis).value(1), "vedi C:\\note\\{uno}");
}

// A collection that cannot be opened says so once and shows the placeholder.
TEST_F(VisColl, ACollectionThatCannotBeOpenedWarnsAndShowsThePlaceholder)
{
    TfVisColl vis(contesto, nullptr, "Manca");
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(messaggi.messaggi[0].text.contains("Manca"));
    EXPECT_EQ(Righe(vis).value(1), TestoInterfaccia(7050));
}

// Every collection with a note on the verse, in the menus' order, each under its centred italic
// name; an empty line between one and the next; none at all shows the placeholder.
TEST_F(VisColl, AllCollectionsShowEachNoteUnderItsName)
{
    Salva("Studio", "01001002", "{\\rtf1\\ansi prima nota\r\n\\par }");
    Salva("Lessico", "01001002", "seconda nota");
    TfVisColl vis(contesto, nullptr, TestoInterfaccia(318));
    EXPECT_EQ(Righe(vis).value(1), TestoInterfaccia(7050));

    vis.VaiA(1, 1, 2, false);
    const QStringList righe = Righe(vis);
    ASSERT_GE(righe.size(), 8) << righe.join('|').toStdString();
    EXPECT_EQ(righe.mid(0, 8),
              (QStringList{"Genesis 1:2", "Lessico", "", "seconda nota", "", "Studio", "", "prima nota"}));
    const QTextDocument& documento = *vis.Controllo()->document();
    for (int riga : {1, 5}) {
        const QTextBlock intestazione = documento.findBlockByNumber(riga);
        EXPECT_EQ(intestazione.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << riga;
        EXPECT_TRUE(intestazione.begin().fragment().charFormat().font().italic()) << riga;
    }
    EXPECT_FALSE(documento.findBlockByNumber(3).begin().fragment().charFormat().font().italic());
    EXPECT_NE(documento.findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A note longer than a builder holds shows whole among all the collections' notes, as it does alone.
TEST_F(VisColl, AllCollectionsShowANoteLongerThanABuilderHolds)
{
    const std::string lunga(4'800'000, 'x');
    Salva("Studio", "01001002", lunga);
    TfVisColl vis(contesto, nullptr, TestoInterfaccia(318));
    vis.VaiA(1, 1, 2, false);
    const QString testo = vis.Controllo()->toPlainText();
    EXPECT_TRUE(testo.startsWith("Genesis 1:2\nStudio\n")) << testo.left(40).toStdString();
    EXPECT_EQ(testo.count('x'), qsizetype{4'800'000});
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A note longer than the bound scripts have shows whole in its collection's window, and what the
// window prints of it, the whole text selected, is the whole note.
TEST_F(VisColl, ACollectionsLongNoteShowsAndPrintsWhole)
{
    Salva("Studio", "01001002", testsupport::notaLunga());
    TfVisColl vis(contesto, nullptr, "Studio");
    vis.VaiA(1, 1, 2, false);
    EXPECT_TRUE(testsupport::haNotaLunga(vis.Controllo()->toPlainText().toStdString()));
    vis.Controllo()->selectAll();
    EXPECT_TRUE(testsupport::haNotaLunga(vis.DocumentoSelezione()->toPlainText().toStdString()));
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A long note comes in while the program's events run, and shows whole under its heading once the
// window is made or moved to its verse. A window closed meanwhile stays whole until then, and goes
// after.
TEST_F(VisColl, ALongNoteComesInWhileTheProgramsEventsRun)
{
    std::string nota = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}";
    for (int i = 1; i <= 3000; ++i)
        nota += "\\pard\\plain\\f0\\fs20 Verse " + std::to_string(i) + ".\\par";
    nota += "}";
    Salva("Studio", "01001001", nota);
    Salva("Studio", "01002001", nota);
    platform::RichTextView intera;
    intera.loadRtf(nota);
    testsupport::GiriCaricamento caricamento;
    auto* vis = new TfVisColl(contesto, nullptr, "Studio");
    const QPointer<TfVisColl> guardia(vis);
    EXPECT_GT(caricamento.giri, 0);
    EXPECT_FALSE(vis->Controllo()->loading());
    EXPECT_EQ(vis->Controllo()->toPlainText(), "Genesis 1:1\n" + intera.toPlainText());
    caricamento.giri = 0;
    vis->VaiA(1, 2, 1, false);
    EXPECT_GT(caricamento.giri, 0);
    EXPECT_EQ(vis->Controllo()->toPlainText(), "Genesis 2:1\n" + intera.toPlainText());
    caricamento.battito.stop();

    QTimer::singleShot(0, vis, [vis] { vis->close(); });
    vis->VaiA(1, 1, 1, false);
    ASSERT_TRUE(guardia);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guardia);
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// Synchronised with a translation window, the collection window follows each move of it.
TEST_F(VisColl, FollowsASynchronisedTranslationWindow)
{
    Salva("Studio", "01003004", "nota su Genesi tre");
    QMdiArea area;
    contesto.ImpostaArea(&area);
    auto* traduzione = new TfVisQuorel(contesto, nullptr, 0);
    traduzione->MostraInArea();
    auto* vis = new TfVisColl(contesto, nullptr, "Studio");
    vis->MostraInArea();
    traduzione->SetSinc(true);
    vis->SetSinc(true);

    traduzione->VaiA(1, 3, 4, true);
    int l = 0, c = 0, v = 0;
    vis->GetPosizione(l, c, v);
    EXPECT_EQ((std::tuple{l, c, v}), (std::tuple{1, 3, 4}));
    EXPECT_EQ(Righe(*vis).mid(0, 2), (QStringList{"Genesis 3:4", "nota su Genesi tre"}));
    EXPECT_TRUE(vis->windowTitle().startsWith("Studio ("));

    vis->SetSinc(false);
    traduzione->VaiA(1, 2, 1, true);
    vis->GetPosizione(l, c, v);
    EXPECT_EQ((std::tuple{l, c, v}), (std::tuple{1, 3, 4})) << "a window without the box stays";
    area.closeAllSubWindows();
    contesto.ImpostaArea(nullptr);
}

// The View menu opens a collection's window, and the next start brings it back at its verse.
TEST(VisCollPrincipale, TheMenuOpensItAndTheNextStartRestoresIt)
{
    ProgrammaProva programma;
    const std::filesystem::path utente = programma.Cartella() / "utente";
    std::filesystem::create_directories(utente);
    {
        TNota note(utente);
        ASSERT_TRUE(note.CreaCollezione(utente / "Studio"));
        ASSERT_EQ(note.SalvaNota("Studio", "01002003", "nota di Genesi due"), TNota::Fatto);
    }
    TfPrincipale& p = programma.Avvia();
    const QList<QAction*> voci = p.Menu("VisualNotaItem")->actions();
    ASSERT_EQ(voci.size(), 1);
    ASSERT_TRUE(voci[0]->isEnabled());
    voci[0]->trigger();
    auto collezione = [&programma]() -> TfVis* {
        for (TfVis* vis : programma.Finestre())
            if (vis->Traduzione() < 0)
                return vis;
        return nullptr;
    };
    ASSERT_NE(collezione(), nullptr);
    EXPECT_EQ(collezione()->Titolo(), "Studio");
    collezione()->VaiA(1, 2, 3, true);

    programma.Chiudi();
    programma.Avvia();
    ASSERT_EQ(programma.Finestre().size(), 2u);
    TfVis* ripristinata = collezione();
    ASSERT_NE(ripristinata, nullptr);
    int l = 0, c = 0, v = 0;
    ripristinata->GetPosizione(l, c, v);
    EXPECT_EQ((std::tuple{l, c, v}), (std::tuple{1, 2, 3}));
    EXPECT_EQ(Righe(*ripristinata).value(1), "nota di Genesi due");
}

// A note saved from the editor window the picker opened shows at once in the picker's list and in
// the collection window on its verse; deleted from the picker, it leaves that window again.
TEST(VisCollPrincipale, ANoteSavedOrDeletedShowsInThePickerAndTheCollectionWindowAtOnce)
{
    ProgrammaProva programma;
    const std::filesystem::path utente = programma.Cartella() / "utente";
    std::filesystem::create_directories(utente);
    {
        TNota note(utente);
        ASSERT_TRUE(note.CreaCollezione(utente / "Studio"));
    }
    TfPrincipale& p = programma.Avvia();
    p.Menu("VisualNotaItem")->actions().value(0)->trigger();
    TfVis* finestra = nullptr;
    for (TfVis* vis : programma.Finestre())
        if (vis->Traduzione() < 0)
            finestra = vis;
    ASSERT_NE(finestra, nullptr);
    finestra->VaiA(1, 2, 3, true);
    const QString nessuna = Righe(*finestra).value(1);

    p.ApriCollezione("Studio");
    auto* scelta = p.findChild<TfScegliereNota*>();
    ASSERT_NE(scelta, nullptr);
    auto* elenco = scelta->findChild<QListWidget*>("lbRiferimento");
    ASSERT_EQ(elenco->count(), 0);
    scelta->findChild<QLineEdit*>("edVersetto")->setText(DaMotore(p.Contesto().Testo().Abbreviazione(1)) + " 2:3");
    scelta->findChild<QPushButton*>("bEsegui")->click();
    auto* editor = qobject_cast<TfEditor*>(p.Contesto().FinestraAttiva());
    ASSERT_NE(editor, nullptr);
    editor->Editor().insertPlainText("Una nota nuova");
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("FileSave1"));
    EXPECT_EQ(elenco->count(), 1);
    EXPECT_EQ(Righe(*finestra).value(1), "Una nota nuova");
    qobject_cast<QMdiSubWindow*>(editor->parentWidget())->close();

    p.Contesto().Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(scelta->parentWidget()));
    elenco->setCurrentRow(0);
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, elenco->visualItemRect(elenco->item(0)).center());
    scelta->findChild<QPushButton*>("bCancella")->click();
    EXPECT_EQ(elenco->count(), 0);
    EXPECT_EQ(Righe(*finestra).value(1), nessuna);
}
