// The note picker filled from a collection and driven through its tabs.
#include "app/testomotore.h"
#include "editor/editor.h"
#include "notes/segnalibri.h"
#include "noteviews/sceglierenota.h"
#include "platform/ui/codificalingua.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/notes/fixture.h"
#include "tests/noteviews/contestonote.h"
#include "tests/noteviews/trascinasegnalibro.h"
#include "tests/support/notalunga.h"

#include <QEventLoop>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using fixture::kNul;

// Keys and texts of a collection, written as its files.
void Collezione(const std::filesystem::path& cartella, const std::string& nome,
                const std::vector<std::pair<std::string, std::string>>& note)
{
    std::string chiavi, contenuto;
    std::string posizioni;
    for (const auto& [chiave, testo] : note) {
        chiavi += chiave + "\r\n";
        const auto p = static_cast<std::uint32_t>(contenuto.size());
        for (int s : {24, 16, 8, 0})
            posizioni += static_cast<char>(p >> s);
        contenuto += testo + kNul;
    }
    fixture::Collection(cartella, nome, chiavi, posizioni, contenuto);
}

// A translation whose Genesis has `capitoli` chapters; a complete one also has a 47th book.
testsupport::FixtureTranslation Traduzione(const std::string& nome, int capitoli, bool completa)
{
    testsupport::FixtureTranslation traduzione{.name = nome};
    traduzione.books.push_back(
        testsupport::FixtureBook(static_cast<size_t>(capitoli), testsupport::chapter({"Uno.", "Due.", "Tre."})));
    if (completa) {
        traduzione.books.resize(46);
        traduzione.books.push_back({testsupport::chapter({"Uno."})});
    }
    return traduzione;
}

class Picker : public testnote::ContestoNote {
protected:
    // The engine anew on these translations, `corrente` current; the collections stay.
    void Traduzioni(const std::vector<testsupport::FixtureTranslation>& traduzioni, int corrente)
    {
        QStringList nomi;
        for (const testsupport::FixtureTranslation& t : traduzioni) {
            testsupport::writeTranslation(dir / "traduzioni" / ("dati" + t.name), t);
            nomi.append(QString::fromStdString(t.name));
        }
        auto nota = std::make_unique<TNota>(dir / "utente");
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir / "traduzioni"}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni(nomi);
        ASSERT_TRUE(contesto.RendiCorrente(corrente));
    }
    TfScegliereNota* Apri(const QString& nome)
    {
        picker_ = std::make_unique<TfScegliereNota>(contesto, nome);
        return picker_.get();
    }
    template <typename T>
    T* Figlio(const char* nome)
    {
        return picker_->findChild<T*>(nome);
    }
    std::vector<TfEditor*> Editori()
    {
        std::vector<TfEditor*> editori;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TfEditor*>(w))
                editori.push_back(e);
        return editori;
    }
    void TearDown() override
    {
        picker_.reset();
        std::vector<QPointer<TfEditor>> editori;
        for (TfEditor* e : Editori())
            editori.emplace_back(e);
        for (const QPointer<TfEditor>& e : editori)
            delete e.data();
        ContestoNote::TearDown();
    }

    std::unique_ptr<TfScegliereNota> picker_;
};

QStringList Voci(const QListWidget* lista)
{
    QStringList voci;
    for (int i = 0; i < lista->count(); ++i)
        voci.append(lista->item(i)->text());
    return voci;
}

}  // namespace

// Few verse notes: a flat list of references, in Bible order; titles sorted; the picker opens on
// the title tab when titles are more than half of the keys.
TEST_F(Picker, FewVerseNotesMakeAFlatListAndTitlesASortedOne)
{
    Collezione(dir / "utente", "S",
               {{"01001003", "v3"}, {"zeta", "z"}, {"01001001", "v1"}, {"Alfa", "a"}, {"-1", "m"}});
    Apri("S");
    const QString genesi = DaMotore(contesto.Testo().Libro(1));
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbRiferimento")), (QStringList{genesi + " 1:1", genesi + " 1:3"}));
    EXPECT_TRUE(Figlio<QTreeWidget>("tvRiferimento")->isHidden());
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbTitoli")), (QStringList{"-1", "Alfa", "zeta"}));
    EXPECT_EQ(Figlio<QTabWidget>("pcSN")->currentIndex(), 1);
}

// More than sixty verse notes: a tree of books whose verses come when a book is first expanded,
// once however often it is expanded.
TEST_F(Picker, ManyVerseNotesMakeATreeFilledOnce)
{
    std::vector<std::pair<std::string, std::string>> note{{"01001001", "v1"}, {"01001003", "v3"}};
    for (int v = 1; v <= 60; ++v)
        note.push_back({"40001" + QString::number(v).rightJustified(3, '0').toStdString(), "m"});
    Collezione(dir / "utente", "S", note);
    Apri("S");
    auto* albero = Figlio<QTreeWidget>("tvRiferimento");
    ASSERT_FALSE(albero->isHidden());
    QTreeWidgetItem* genesi = albero->topLevelItem(0);
    for (int volta = 0; volta < 2; ++volta) {
        genesi->setExpanded(true);
        genesi->setExpanded(false);
    }
    ASSERT_EQ(genesi->child(0)->childCount(), 2);
    albero->itemClicked(genesi->child(0)->child(1), 0);
    EXPECT_EQ(Figlio<QLineEdit>("edVersetto")->text(), DaMotore(contesto.Testo().Libro(1)) + " 1:3");
}

// A title that reads as a number 0 or greater is refused on Open and on Delete; "-1" opens.
// Delete removes the note and refills the lists.
TEST_F(Picker, TitlesThatAreNumbersAreRefusedAndDeleteRefills)
{
    Collezione(dir / "utente", "S", {{"-1", "meno"}, {"Alfa", "a"}, {"Beta", "b"}});
    Apri("S");
    Figlio<QTabWidget>("pcSN")->setCurrentIndex(1);
    auto* titolo = Figlio<QLineEdit>("edTitolo");
    titolo->setText("123");
    picker_->bEseguiClick();
    picker_->bCancellaClick();
    EXPECT_EQ(messaggi.testi.size(), 2u);
    EXPECT_TRUE(Editori().empty());

    titolo->setText("-1");
    picker_->bEseguiClick();
    ASSERT_EQ(Editori().size(), 1u);
    EXPECT_EQ(Editori()[0]->Chiave(), "-1");

    titolo->setText("Alfa");
    picker_->bCancellaClick();
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbTitoli")), (QStringList{"-1", "Beta"}));
    EXPECT_TRUE(contesto.Nota().Nota("S", "Alfa").empty());
    // A verse that names no verse says so and opens nothing.
    Figlio<QTabWidget>("pcSN")->setCurrentIndex(0);
    Figlio<QLineEdit>("edVersetto")->setText("xyzzy 9:9");
    picker_->bEseguiClick();
    EXPECT_EQ(messaggi.testi.size(), 3u);
    EXPECT_EQ(Editori().size(), 1u);
}

// The word tab: the words that begin with the typed text, and the notes holding any of them,
// titles first, then references.
TEST_F(Picker, WordTabListsWordsAndTheirNotes)
{
    Collezione(dir / "utente", "S",
               {{"01001001", "luce e tenebre"}, {"Luna", "la luna piena"}, {"Sole", "luce del giorno"}});
    Apri("S");
    Figlio<QTabWidget>("pcSN")->setCurrentIndex(3);
    Figlio<QLineEdit>("edRicParole")->setText("lu");
    // The search runs when the typing pause ends.
    QEventLoop attesa;
    QTimer::singleShot(600, &attesa, &QEventLoop::quit);
    attesa.exec();
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbRicParole")), (QStringList{"luce", "luna"}));
    const QStringList note = Voci(Figlio<QListWidget>("lbRicTitoli"));
    ASSERT_EQ(note.size(), 3);
    EXPECT_EQ(note.mid(0, 2), (QStringList{"Luna", "Sole"}));
    EXPECT_TRUE(note[2].endsWith("1:1")) << note[2].toStdString();
    Figlio<QListWidget>("lbRicTitoli")->setCurrentRow(2);
    picker_->bEseguiClick();
    ASSERT_EQ(Editori().size(), 1u);
    EXPECT_EQ(Editori()[0]->Chiave(), "01001001");
}

// A note longer than the bound scripts have is listed on every tab, and indexed whole when the word
// tab first shows: the panel goes, every word is listed, and a word of the note finds it.
TEST_F(Picker, TheWordTabIndexesALongNote)
{
    testsupport::scriviCollezione(dir / "utente", "L",
                                  {{"Lunga", testsupport::notaLunga()}, {"01001001", "alfa e omega"}});
    fixture::Write(fixture::File(dir / "utente", "L", ".qno"), "Lunga\r\n01001001\r\n");
    Apri("L");
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbTitoli")), QStringList{"Lunga"});
    EXPECT_EQ(Figlio<QListWidget>("lbRiferimento")->count(), 1);
    EXPECT_EQ(Figlio<QComboBox>("cbIndice")->currentText(), "Lunga");
    Figlio<QTabWidget>("pcSN")->setCurrentIndex(3);
    EXPECT_EQ(Figlio<QTabWidget>("pcSN")->currentIndex(), 3);
    EXPECT_EQ(Figlio<QFrame>("pannelloIndice"), nullptr);
    EXPECT_TRUE(messaggi.testi.empty());
    auto* parole = Figlio<QListWidget>("lbRicParole");
    EXPECT_EQ(Voci(parole),
              (QStringList{"alfa", "beta", "delta", "e", "epsilon", "eta", "gamma", "iota", "kappa", "lambda", "omega",
                           "theta", "zeta"}));
    parole->itemClicked(parole->findItems("lambda", Qt::MatchExactly).value(0));
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbRicTitoli")), QStringList{"Lunga"});
}

// Whatever ends a rebuild of the word index takes its panel away and leaves for the title tab: the
// user's Stop says nothing, a failure (the collection gone from the disk under the picker) is told
// in the interface's words. A picker closed meanwhile goes once the rebuild is over.
TEST_F(Picker, WhateverEndsARebuildTakesItsPanelAway)
{
    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
    ImpostaLinguaInterfaccia(&testi);
    const struct {
        const char* nome;
        bool fermato;
        std::vector<QString> messaggi;
    } casi[] = {
        {"Fermata", true, {}},
        {"Sparita", false, {"The word index of the collection Sparita could not be built."}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        messaggi.testi.clear();
        Collezione(dir / "utente", caso.nome, {{"Luna", "la luna"}, {"Sole", "il sole"}});
        Apri(caso.nome);
        QTimer ferma;
        if (caso.fermato) {
            QObject::connect(&ferma, &QTimer::timeout, [this] {
                if (auto* pulsante = Figlio<QPushButton>("bFerma"))
                    pulsante->click();
            });
            ferma.start(0);
        } else {
            ASSERT_TRUE(contesto.Nota().ChiudiCollezione(caso.nome, false));
            for (const char* estensione : {".qni", ".qnm", ".qnc"})
                std::filesystem::remove(fixture::File(dir / "utente", caso.nome, estensione));
        }
        Figlio<QTabWidget>("pcSN")->setCurrentIndex(3);
        ferma.stop();
        EXPECT_EQ(Figlio<QTabWidget>("pcSN")->currentIndex(), 1);
        EXPECT_EQ(Figlio<QFrame>("pannelloIndice"), nullptr);
        EXPECT_EQ(messaggi.testi, caso.messaggi);
    }

    // The picker closed during the rebuild stays whole until the rebuild is over, and goes after.
    messaggi.testi.clear();
    Collezione(dir / "utente", "Chiusa", {{"Luna", "la luna"}, {"Sole", "il sole"}});
    QPointer<TfScegliereNota> aperta(Apri("Chiusa"));
    picker_.release();
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [&aperta] {
        if (aperta && aperta->findChild<QFrame*>("pannelloIndice"))
            aperta->deleteLater();
    });
    chiudi.start(0);
    aperta->findChild<QTabWidget*>("pcSN")->setCurrentIndex(3);
    chiudi.stop();
    ASSERT_FALSE(aperta.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aperta.isNull());
    EXPECT_TRUE(messaggi.testi.empty());
    ImpostaLinguaInterfaccia(nullptr);
}

// The picker opens again on the word tab the user left it on only while the collection's word
// index is current: with none, or a stale one, it opens on a list instead of rebuilding the index.
TEST_F(Picker, OpensOnTheRememberedWordTabOnlyWithACurrentIndex)
{
    struct Caso {
        const char* nome;
        const char* indice;  // the word index file's text; nullptr for no file
        bool vecchio;        // the index is older than the notes
        int scheda;
    };
    const Caso casi[] = {
        {"Senza", nullptr, false, 1},
        {"Attuale", "luna=Luna\x01\r\n", false, 3},
        {"Vecchio", "luna=Luna\x01\r\n", true, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Collezione(dir / "utente", c.nome, {{"Luna", "la luna"}, {"Sole", "il sole"}});
        if (c.indice != nullptr) {
            const std::filesystem::path qnr = fixture::File(dir / "utente", c.nome, ".qnr");
            fixture::Write(qnr, c.indice);
            if (c.vecchio)
                std::filesystem::last_write_time(
                    qnr,
                    std::filesystem::last_write_time(fixture::File(dir / "utente", c.nome, ".qnc")) -
                        std::chrono::seconds(10));
        }
        impostazioni.writeInteger("Interfaccia", QString("Scheda") + c.nome, 3);
        Apri(c.nome);
        EXPECT_EQ(Figlio<QTabWidget>("pcSN")->currentIndex(), c.scheda);
    }
}

// The ordered index: read into the tree, an entry added through the menu, stored at closing with
// the index title first; an empty index and tree store nothing.
TEST_F(Picker, OrderedIndexIsEditedAndStoredAtClose)
{
    Collezione(dir / "utente", "S", {{"Corso", "c"}, {"Uno", "u"}, {"Due", "d"}});
    fixture::Write(fixture::File(dir / "utente", "S", ".qno"), "Corso\r\nUno\r\n\tDue\r\n");
    Apri("S");
    auto* albero = Figlio<QTreeWidget>("tvOrdinato");
    ASSERT_EQ(albero->topLevelItemCount(), 1);
    EXPECT_EQ(albero->topLevelItem(0)->child(0)->text(0), "Due");
    albero->setCurrentItem(albero->topLevelItem(0));
    {
        testnote::Risposte risposte({"Tre"});
        picker_->findChild<QAction*>("pmAggD")->trigger();
    }
    picker_->close();
    picker_.release();
    EXPECT_EQ(contesto.Nota().GetIndiceOrdinato("S"), "Corso\r\nUno\r\n\tDue\r\nTre\r\n");

    Collezione(dir / "utente", "V", {{"x", "x"}});
    Apri("V");
    picker_->close();
    picker_.release();
    EXPECT_FALSE(std::filesystem::exists(dir / "utente" / "V.qno"));
}

// An ordered index whose lines go deeper and deeper stops at the deepest level of tree text, which
// every walk of the tree (showing, storing, freeing) can afford; every entry still shows.
TEST_F(Picker, AnOrderedIndexGoesNoDeeperThanTreeText)
{
    Collezione(dir / "utente", "S", {{"Uno", "u"}});
    std::string indice = "Corso\r\n";
    for (int d = 0; d < 1000; ++d)
        indice += std::string(static_cast<size_t>(d), '\t') + "L\r\n";
    fixture::Write(fixture::File(dir / "utente", "S", ".qno"), indice);
    Apri("S");
    auto* albero = Figlio<QTreeWidget>("tvOrdinato");
    ASSERT_EQ(albero->topLevelItemCount(), 1);
    std::size_t profondita = 0;
    QTreeWidgetItem* nodo = albero->topLevelItem(0);
    for (; nodo->childCount() > 0; nodo = nodo->child(nodo->childCount() - 1))
        ++profondita;
    EXPECT_EQ(profondita, notes::kMassimaProfondita);
    EXPECT_EQ(nodo->parent()->childCount(), 1000 - static_cast<int>(notes::kMassimaProfondita));
    picker_->close();
    picker_.release();
}

// The tree's menu ends with its help, which opens the tree's own topic.
TEST_F(Picker, TheTreeMenuEndsWithItsHelp)
{
    Collezione(dir / "utente", "S", {{"Uno", "u"}});
    Apri("S");
    QStringList voci;
    for (const QAction* voce : Figlio<QMenu>("pmTVOrd")->actions())
        voci.append(voce->isSeparator() ? QStringLiteral("-") : voce->objectName());
    EXPECT_EQ(voci, QStringList({"pmAggP", "pmAggD", "pmAggS", "-", "pmRim", "-", "pmOGR"}));
    auto* albero = Figlio<QTreeWidget>("tvOrdinato");
    const int nodi = albero->topLevelItemCount();
    picker_->findChild<QAction*>("pmOGR")->trigger();
    EXPECT_EQ(servizi.guide, std::vector<int>{3257});
    EXPECT_EQ(albero->topLevelItemCount(), nodi);
}

// An index title that no note has yet stays the index title when the picker closes.
TEST_F(Picker, AnIndexTitleWithoutItsNoteIsKept)
{
    Collezione(dir / "utente", "S", {{"Uno", "u"}});
    fixture::Write(fixture::File(dir / "utente", "S", ".qno"), "Gerusalemme\r\nUno\r\n");
    Apri("S");
    EXPECT_EQ(Figlio<QComboBox>("cbIndice")->currentText(), "Gerusalemme");
    picker_->close();
    picker_.release();
    EXPECT_EQ(contesto.Nota().GetIndiceOrdinato("S"), "Gerusalemme\r\nUno\r\n");
}

// The verse box takes a bookmark dropped from the bookmark manager, and nothing dragged from
// another tree.
TEST_F(Picker, VerseBoxTakesADroppedBookmark)
{
    Collezione(dir / "utente", "S", {{"01001001", "v1"}});
    Apri("S");
    auto* versetto = Figlio<QLineEdit>("edVersetto");
    EXPECT_FALSE(testnote::Rilascia(*versetto, *testnote::AltroAlbero("Gen 1:2")));
    EXPECT_EQ(versetto->text(), "");
    EXPECT_TRUE(testnote::Rilascia(*versetto, *testnote::Segnalibro("Gen 1:3")));
    EXPECT_EQ(versetto->text(), "Gen 1:3");
    EXPECT_TRUE(Figlio<QPushButton>("bCancella")->isEnabled());
}

// The picker's button: the verse chosen goes into the verse box; closing the picker keeps what was typed.
TEST_F(Picker, ReferencePickerFillsTheVerseBoxOnOk)
{
    Traduzioni({Traduzione("A", 1, true)}, 0);
    Collezione(dir / "utente", "S", {{"01001001", "v1"}});
    Apri("S");
    auto* versetto = Figlio<QLineEdit>("edVersetto");
    versetto->setText("scritto");
    const auto nelPicker = [](const std::function<void(QWidget&)>& passo) {
        QTimer::singleShot(0, [passo] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "ScegliereRif" && w->isVisible())
                    return passo(*w);
            ADD_FAILURE() << "no reference picker shown";
        });
    };
    nelPicker([](QWidget& p) { p.findChild<QPushButton*>("bChiudi")->click(); });
    Figlio<QToolButton>("bAuto")->click();
    EXPECT_EQ(versetto->text(), "scritto");

    QString genesi;
    nelPicker([&genesi](QWidget& p) {
        genesi = p.findChild<QListWidget*>("lbLibri")->item(0)->text();
        p.findChild<QLineEdit*>("edVers")->setText("3");
        p.findChild<QPushButton*>("bEsegui")->click();
    });
    Figlio<QToolButton>("bAuto")->click();
    EXPECT_EQ(versetto->text(), genesi + " 1:3");
}

// The verse tree and the reference picker read a complete translation (chapters in its first and
// 47th book): the current one when complete, else the first complete one of the list; with none,
// the current one and no reference picker. The current translation never changes.
TEST_F(Picker, VerseTreeReadsTheFirstCompleteTranslation)
{
    const struct {
        const char* caso;
        std::vector<testsupport::FixtureTranslation> traduzioni;
        int corrente;
        int capitoliGenesi;
        bool picker;
    } casi[] = {
        {"partial current",
         {Traduzione("A", 1, false), Traduzione("B", 2, true), Traduzione("C", 3, true)},
         0,
         2,
         true},
        {"complete current",
         {Traduzione("A", 1, false), Traduzione("B", 2, true), Traduzione("C", 3, true)},
         2,
         3,
         true},
        {"none complete", {Traduzione("A", 1, false), Traduzione("B", 2, false)}, 1, 2, false},
    };
    std::vector<std::pair<std::string, std::string>> note;
    for (int v = 1; v <= 61; ++v)
        note.push_back({"40001" + QString::number(v).rightJustified(3, '0').toStdString(), "m"});
    Collezione(dir / "utente", "S", note);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        std::filesystem::remove_all(dir / "traduzioni");
        Traduzioni(caso.traduzioni, caso.corrente);
        const std::string corrente = contesto.Testo().VersioneAbbreviazione();
        Apri("S");
        auto* albero = Figlio<QTreeWidget>("tvRiferimento");
        ASSERT_FALSE(albero->isHidden());
        EXPECT_EQ(albero->topLevelItem(0)->childCount(), caso.capitoliGenesi);
        EXPECT_EQ(Figlio<QToolButton>("bAuto")->isEnabled(), caso.picker);
        EXPECT_EQ(contesto.Testo().VersioneAbbreviazione(), corrente);
        EXPECT_EQ(contesto.TraduzioneCorrente(), caso.corrente);
        picker_.reset();
    }
}

// Expanding a book and the reference picker use the complete translation too: a note on a chapter
// the partial current translation lacks is reached both ways.
TEST_F(Picker, VersesAndReferencePickerOfTheCompleteTranslation)
{
    Traduzioni({Traduzione("A", 1, false), Traduzione("B", 2, true)}, 0);
    std::vector<std::pair<std::string, std::string>> note{{"01002002", "g"}};
    for (int v = 1; v <= 60; ++v)
        note.push_back({"40001" + QString::number(v).rightJustified(3, '0').toStdString(), "m"});
    Collezione(dir / "utente", "S", note);
    Apri("S");
    const QString genesi = DaMotore(contesto.Testo().Libro(1));
    QTreeWidgetItem* libro = Figlio<QTreeWidget>("tvRiferimento")->topLevelItem(0);
    libro->setExpanded(true);
    ASSERT_EQ(libro->child(1)->childCount(), 1);
    Figlio<QTreeWidget>("tvRiferimento")->itemClicked(libro->child(1)->child(0), 0);
    auto* versetto = Figlio<QLineEdit>("edVersetto");
    EXPECT_EQ(versetto->text(), genesi + " 2:2");
    EXPECT_EQ(contesto.Testo().VersioneAbbreviazione(), "A");

    versetto->clear();
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "ScegliereRif" && w->isVisible()) {
                w->findChild<QLineEdit*>("edCap")->setText("2");
                w->findChild<QLineEdit*>("edVers")->setText("2");
                return w->findChild<QPushButton*>("bEsegui")->click();
            }
        ADD_FAILURE() << "no reference picker shown";
    });
    Figlio<QToolButton>("bAuto")->click();
    EXPECT_EQ(versetto->text(), genesi + " 2:2");
    EXPECT_EQ(contesto.Testo().VersioneAbbreviazione(), "A");
}

// A collection on the Greek text shows its titles in Greek letters; a title typed with the keys
// shows as the same letters and opens the note stored under the font's bytes.
TEST_F(Picker, TheTitlesOfAGreekCollectionShowInGreek)
{
    fixture::Collection(dir / "utente", "Greche", "9lingua=greca\r\nlogoj\r\nqeoj\r\n", fixture::Offsets({0, 7}),
                        "Parola" + kNul + "Dio" + kNul);
    const CodificaLingua greca(101);
    Apri("Greche");
    EXPECT_EQ(Voci(Figlio<QListWidget>("lbTitoli")), QStringList({greca.DaMotore("logoj"), greca.DaMotore("qeoj")}));
    EXPECT_NE(greca.DaMotore("logoj"), "logoj");
    Figlio<QTabWidget>("pcSN")->setCurrentIndex(1);
    auto* titolo = Figlio<QLineEdit>("edTitolo");
    titolo->clear();
    QTest::keyClicks(titolo, "logoj");
    EXPECT_EQ(titolo->text(), greca.DaMotore("logoj"));
    Figlio<QPushButton>("bEsegui")->click();
    const std::vector<TfEditor*> editori = Editori();
    ASSERT_EQ(editori.size(), 1u);
    EXPECT_EQ(editori[0]->Chiave(), "logoj");
    EXPECT_EQ(editori[0]->Editor().toPlainText(), "Parola");
}
