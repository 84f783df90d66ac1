/*
 * Checks the compiled help and its viewer. Every help context that the windows use must lead,
 * through ArgomentoGuida, to a page and anchor present in each of the five languages. Every page
 * must exist in every language, with its internal links resolving, and the automation page must
 * quote the interface texts. GuidaCompilata reads a .qch file through its own QHelpEngineCore in a
 * temporary folder. Other tests drive TfGuida alone or through TfPrincipale: topics, contents,
 * index, full-text search, F1 routing, rebuilding the cached collection, and the error when it
 * cannot be made. Qt builds contents, index and search in the background, so several checks poll
 * with qWaitFor.
 */
#include "app/contestoguida.h"
#include "platform/ui/interfacetexts.h"
#include "shell/argomentiguida.h"
#include "shell/guida.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Installed help folder; the trailing "/" lets file names be appended directly.
const QString kGuida = QStringLiteral(QUOREL_HELP_DIR "/");
const QStringList kLingue = {"en", "it", "es", "fr", "ro"};

// The help contexts the windows, their controls and the main window's commands carry.
constexpr int kContesti[] = {1500, 2000, 2300, 2600, 3100, 3120, 3130, 3135, 3140, 3160, 3170, 3200, 3257, 3300,
                             3400, 4100, 5100, 5130, 5150, 5170, 5200, 5210, 5220, 5300, 5310, 5320, 5330, 5340,
                             5400, 5410, 5420, 5430, 5440, 5500, 5600, 5610, 5620, 5630, 5640, 5650, 5660, 5670,
                             5690, 5700, 5710, 5800, 5900, 5950, 6100, 6110, 6120, 6130, 7100, 7410, 7430, 8050,
                             8100, 8200, 8300, 8400, 8500, 8580, 8600, 8700, 8800, 9110, 9120, 9130};

// Every context the sources give a window with ImpostaContestoGuida or ImpostaGuida, so that a
// window added later cannot go without its topic.
QSet<int> ContestiNeiSorgenti()
{
    // A call counts only when a four-digit literal comes right before a closing parenthesis, with
    // no ";" between the call's name and it. For example, "ImpostaContestoGuida(*frase, 5130)"
    // gives 5130, while a context passed in a variable is not found.
    QSet<int> contesti;
    static const QRegularExpression chiamata(R"(Imposta(?:Contesto)?Guida\([^;]*?(\d{4})\))");
    // Only .cpp files, searched recursively under these installed source folders; a file that
    // cannot be opened is skipped.
    for (const char* cartella : {"app", "shell", "views", "editor", "notes", "automation", "engine"}) {
        QDirIterator it(QStringLiteral(QUOREL_INSTALL_DIR "/") + cartella, {"*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString testo = QString::fromUtf8(f.readAll());
            for (auto m = chiamata.globalMatch(testo); m.hasNext();)
                contesti.insert(m.next().captured(1).toInt());
        }
    }
    return contesti;
}

// The help of one language read straight from its compiled file.
class GuidaCompilata {
public:
    // The collection file goes into the member temporary folder, one per language, so tests never
    // touch the user's cache.
    explicit GuidaCompilata(const QString& lingua) : motore_(cartella_.Percorso() + lingua + ".qhc")
    {
        // Read-write, so setupData can create the empty collection before the .qch is registered
        // in it.
        motore_.setReadOnly(false);
        motore_.setupData();
        const QString file = kGuida + "quorel-" + lingua + ".qch";
        // Namespace read from the .qch itself; it is the host of every qthelp URL of the help.
        spazio_ = QHelpEngineCore::namespaceName(file);
        motore_.registerDocumentation(file);
    }
    // The page, "" when the help has none.
    QString Pagina(const QString& nome) const
    {
        return QString::fromUtf8(motore_.fileData(QUrl("qthelp://" + spazio_ + "/doc/" + nome)));
    }
    QStringList Pagine() const
    {
        // Only file names, sorted, so the lists of two languages can be compared whatever order
        // the engine returns.
        QStringList pagine;
        for (const QUrl& url : motore_.files(spazio_, QStringList{}, "html"))
            pagine << url.fileName();
        pagine.sort();
        return pagine;
    }

private:
    // Declared before motore_, so the temporary folder exists when the engine's constructor
    // receives its path.
    CartellaProgramma cartella_;
    mutable QHelpEngineCore motore_;
    QString spazio_;
};

bool HaParte(const QString& html, const QString& parte)
{
    // No fragment means the page alone is enough; otherwise the page needs an element with that
    // id, e.g. "internet" for "opzioni#internet".
    return parte.isEmpty() || html.contains("id=\"" + parte + "\"");
}

TEST(Guida, EveryHelpContextOfTheWindowsHasItsTopicInEveryLanguage)
{
    // The fixed list joined with every context found in the sources.
    QSet<int> contesti(std::begin(kContesti), std::end(kContesti));
    const QSet<int> nelCodice = ContestiNeiSorgenti();
    // At least 20 found in the sources guards against a pattern that silently matches nothing.
    EXPECT_GE(nelCodice.size(), 20) << "the windows declare their contexts";
    contesti.unite(nelCodice);
    for (const QString& lingua : kLingue) {
        GuidaCompilata guida(lingua);
        for (int contesto : contesti) {
            const QString argomento = ArgomentoGuida(contesto);
            // Only contexts from 7100 to 7199 may fall back to "index" (7100 / 100 == 71); any
            // other context needs a topic of its own.
            EXPECT_TRUE(argomento != "index" || contesto / 100 == 71) << contesto << " has no topic of its own";
            // The page is the topic's part before "#", plus ".html".
            const QString pagina = argomento.section('#', 0, 0) + ".html";
            const QString html = guida.Pagina(pagina);
            EXPECT_FALSE(html.isEmpty()) << lingua.toStdString() << ": no page for " << contesto;
            EXPECT_TRUE(HaParte(html, argomento.section('#', 1)))
                << lingua.toStdString() << ": " << argomento.toStdString() << " for " << contesto;
        }
    }
    // Zero and an unknown context both fall back to the index.
    EXPECT_EQ(ArgomentoGuida(0), "index");
    EXPECT_EQ(ArgomentoGuida(4242), "index");
}

TEST(Guida, EveryLanguageHasEveryPageAndEveryLinkLeadsToAPageOfIt)
{
    static const QRegularExpression link(R"re(href="([^"]*)")re");
    // The English page list is the reference that every language must match exactly.
    const QStringList inglesi = GuidaCompilata("en").Pagine();
    EXPECT_GE(inglesi.size(), 20);
    for (const QString& lingua : kLingue) {
        GuidaCompilata guida(lingua);
        EXPECT_EQ(guida.Pagine(), inglesi) << lingua.toStdString();
        for (const QString& pagina : guida.Pagine()) {
            const QString html = guida.Pagina(pagina);
            // Each page must declare its own language in its html element.
            EXPECT_TRUE(html.contains("<html lang=\"" + lingua + "\""))
                << lingua.toStdString() << "/" << pagina.toStdString();
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString destinazione = it.next().captured(1);
                // Outside links are not checked.
                if (destinazione.startsWith("http") || destinazione.startsWith("mailto:"))
                    continue;
                const QString file = destinazione.section('#', 0, 0);
                // A link with only "#part" refers to the same page, so its anchor is looked for in
                // this page's html.
                const QString bersaglio = file.isEmpty() ? html : guida.Pagina(file);
                EXPECT_FALSE(bersaglio.isEmpty())
                    << lingua.toStdString() << "/" << pagina.toStdString() << " -> " << destinazione.toStdString();
                EXPECT_TRUE(HaParte(bersaglio, destinazione.section('#', 1)))
                    << lingua.toStdString() << "/" << pagina.toStdString() << " -> " << destinazione.toStdString();
            }
        }
    }
}

// The automation page tells each member's help string in its own language, the interface's own
// description kept off its first member.
TEST(Guida, TheAutomationPageDescribesTheMembersInItsLanguage)
{
    struct Caso {
        const char* oggetto;
        const char* membro;
        int testo;
    };
    // Object, member and the number of the interface text that should describe it.
    const Caso casi[] = {{"Editor", "SelTesto", 9540}, {"RTF", "Aggiungi", 9607}, {"QuorelTesto", "Ricerca", 9602}};
    for (const QString& lingua : kLingue) {
        platform::InterfaceTexts testi;
        // The installed interface texts of the same language supply the expected descriptions.
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlint%1.txt").arg(lingua)));
        const QString pagina = GuidaCompilata(lingua).Pagina("automazione.html");
        for (const Caso& caso : casi) {
            SCOPED_TRACE((lingua + " " + caso.oggetto + "." + caso.membro).toStdString());
            // The object's section starts at its h3 and ends at the first "</table>" after it, so
            // a member of the same name in another object cannot match.
            const qsizetype inizio = pagina.indexOf(QStringLiteral("<h3 id=\"%1\">").arg(caso.oggetto));
            ASSERT_GE(inizio, 0);
            const QString tabella = pagina.mid(inizio, pagina.indexOf("</table>", inizio) - inizio);
            const qsizetype riga = tabella.indexOf(QStringLiteral("<tr><td><code>%1</code></td>").arg(caso.membro));
            ASSERT_GE(riga, 0);
            const QString descrizione = testi.text(caso.testo);
            ASSERT_FALSE(descrizione.isEmpty());
            // The member's row runs to the end of its line and must end with the HTML-escaped
            // description cell.
            EXPECT_TRUE(tabella.mid(riga, tabella.indexOf('\n', riga) - riga)
                            .endsWith("<td>" + descrizione.toHtmlEscaped() + "</td></tr>"))
                << tabella.mid(riga, tabella.indexOf('\n', riga) - riga).toStdString();
        }
    }
}

TEST(Guida, TheViewerShowsTopicsTheIndexFindsKeywordsAndTheSearchFindsWords)
{
    const struct {
        const char* lingua;
        const char* parola;  // a keyword of the index
        const char* cerca;   // a word the full-text search finds in the synopsis page
    } casi[] = {{"en", "bookmark", "synopsis"}, {"it", "segnalibro", "sinossi"}, {"ro", "QuorelTesto", "sinopsa"}};
    for (const auto& c : casi) {
        TfGuida guida(kGuida, c.lingua);
        guida.Mostra("opzioni#internet");
        // A topic with an anchor keeps the anchor in the URL, and the host, the help's namespace,
        // ends with the language.
        EXPECT_TRUE(guida.Browser()->source().toString().endsWith("/doc/opzioni.html#internet")) << c.lingua;
        EXPECT_TRUE(guida.Browser()->source().host().endsWith(c.lingua));
        EXPECT_FALSE(guida.Browser()->toPlainText().isEmpty());
        guida.Mostra("sfogliare");
        // Two topics shown, so Back is available.
        EXPECT_TRUE(guida.Browser()->isBackwardAvailable());
        // The contents, made after the first page, show where it stands, and follow the next.
        QHelpContentModel* sommario = guida.Motore()->contentModel();
        // File name of the contents item that is current, or "" when there is none yet.
        auto corrente = [&guida, sommario] {
            const QHelpContentItem* voce = sommario->contentItemAt(guida.Motore()->contentWidget()->currentIndex());
            return voce ? voce->url().fileName() : QString();
        };
        // The contents are built in the background, so the first page is selected only once they
        // exist; the wait is up to 10 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return corrente() == "sfogliare.html"; }, 10000)) << c.lingua;
        guida.Mostra("misure");
        EXPECT_EQ(corrente(), "misure.html");

        // The index tab (1) opens with an empty word field.
        guida.MostraIndice();
        EXPECT_EQ(guida.Schede()->currentIndex(), 1);
        EXPECT_TRUE(guida.Parola()->text().isEmpty());
        QHelpIndexModel* indice = guida.Motore()->indexModel();
        // The keyword is typed only once the index is built, or the filter would find nothing.
        ASSERT_TRUE(QTest::qWaitFor([indice] { return !indice->isCreatingIndex() && indice->rowCount() > 0; }, 10000));
        QTest::keyClicks(guida.Parola(), c.parola);
        ASSERT_GT(guida.Motore()->indexWidget()->model()->rowCount(), 0) << c.lingua << " " << c.parola;
        QTest::keyClick(guida.Parola(), Qt::Key_Return);
        EXPECT_FALSE(guida.Browser()->source().fileName() == "sfogliare.html") << c.lingua << " " << c.parola;

        auto* domanda = guida.findChild<QLineEdit*>("Domanda");
        auto* risultati = guida.findChild<QListWidget*>("Risultati");
        // The index is built in the background after the help file is registered: the search is
        // asked again until it has the words.
        domanda->setText(c.cerca);
        QStringList pagine;
        const bool trovata = QTest::qWaitFor(
            [&] {
                // Each try clears the results and presses Return again, then waits up to 5 s for
                // any result; the whole search waits up to 30 s.
                risultati->clear();
                QTest::keyClick(domanda, Qt::Key_Return);
                if (!QTest::qWaitFor([risultati] { return risultati->count() > 0; }, 5000))
                    return false;
                pagine.clear();
                for (int i = 0; i < risultati->count(); ++i)
                    pagine << risultati->item(i)->data(Qt::UserRole).toUrl().fileName();
                return pagine.contains("sinottici.html");
            },
            30000);
        ASSERT_TRUE(trovata) << c.lingua << ": " << pagine.join(' ').toStdString();
        // Activating the result opens its page.
        emit risultati->itemActivated(risultati->item(pagine.indexOf("sinottici.html")));
        EXPECT_EQ(guida.Browser()->source().fileName(), "sinottici.html");
    }
}

// One click on a topic of the contents opens it.
TEST(Guida, OneClickInTheContentsOpensTheTopic)
{
    TfGuida guida(kGuida, "en");
    guida.Mostra("sfogliare");
    guida.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guida));
    // Tab 0 is the contents.
    guida.Schede()->setCurrentIndex(0);
    QHelpContentWidget* sommario = guida.Motore()->contentWidget();
    // The URL of misure.html is built from the current source, so its host matches the registered
    // namespace; the fragment is dropped to match the contents item.
    QUrl misure = guida.Browser()->source();
    misure.setPath(misure.path().replace("sfogliare.html", "misure.html"));
    misure.setFragment({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return sommario->indexOf(misure).isValid(); }, 10000));
    const QModelIndex voce = sommario->indexOf(misure);
    // Scrolled into view first, so the item's visual rectangle lies in the viewport where the
    // click lands.
    sommario->scrollTo(voce);
    QTest::mouseClick(sommario->viewport(), Qt::LeftButton, {}, sommario->visualRect(voce).center());
    EXPECT_EQ(guida.Browser()->source().fileName(), "misure.html");
}

TEST(Guida, F1OpensTheTopicOfTheWindowWithTheFocusAndTheHelpCommandTheContents)
{
    QFile::remove(FileImpostazioni());
    CartellaProgramma cartella;
    // A French language file, so the help must open in French: the host ends with ".fr".
    cartella.ScriviLinguaDiProva("qrlintfr.txt");
    cartella.ScriviTraduzione("Prova");
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        ambiente.dirGuida = kGuida;
        TfPrincipale finestra(ambiente);
        ASSERT_TRUE(finestra.AvvioRiuscito());
        finestra.show();
        // The viewer is looked for among the main window's children and among top-level widgets,
        // and the last one found wins; an empty URL means no viewer.
        auto pagina = [&finestra] {
            auto* guida = finestra.findChild<TfGuida*>();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* g = qobject_cast<TfGuida*>(w))
                    guida = g;
            return guida ? guida->Browser()->source() : QUrl();
        };

        // A window inside the main window: F1 there opens its topic, though F1 is the shortcut of
        // the Help command too, which opens the contents.
        auto* sfogliare = new QWidget;
        // The container gets context 3100, and the field inside it has none, so F1 in the field
        // opens the container's page.
        ImpostaContestoGuida(*sfogliare, 3100);
        auto* campo = new QLineEdit(sfogliare);
        finestra.Contesto().MostraInArea(*sfogliare, {100, 100});
        finestra.activateWindow();
        // The main window must be active so the key reaches the field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_F1);
        EXPECT_EQ(pagina().fileName(), "sfogliare.html");
        EXPECT_TRUE(pagina().host().endsWith(".fr"));
        // The Help command opens the contents page even after F1 opened a topic.
        ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("HelpHelp1"));
        EXPECT_EQ(pagina().fileName(), "index.html");

        // A dialog of its own, modal, with a control that has a topic of its own: F1 on the
        // control, then on another control of the dialog.
        QWidget dialogo;
        // The dialog has 5100 and one field has 5130: F1 in that field gives its own page, and in
        // the other field the dialog's.
        ImpostaContestoGuida(dialogo, 5100);
        auto* frase = new QLineEdit(&dialogo);
        ImpostaContestoGuida(*frase, 5130);
        auto* altro = new QLineEdit(&dialogo);
        dialogo.setWindowModality(Qt::ApplicationModal);
        dialogo.show();
        // The event is sent straight to each field, since the modal dialog holds the input.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(frase, &f1);
        EXPECT_EQ(pagina().fileName(), "linguaggio.html");
        QApplication::sendEvent(altro, &f1);
        EXPECT_EQ(pagina().fileName(), "ricerca.html");
        auto* guida = dialogo.findChild<TfGuida*>();
        ASSERT_TRUE(guida) << "under a modal dialog the viewer belongs to it";
        EXPECT_TRUE(guida->isVisible());
        dialogo.close();
        // Deleted at once so the later lookups, which also scan top-level widgets, find only the
        // main window's viewer.
        delete guida;

        ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("HelpCercaItem"));
        guida = finestra.findChild<TfGuida*>();
        ASSERT_TRUE(guida);
        // The search command opens the viewer on tab 1.
        EXPECT_EQ(guida->Schede()->currentIndex(), 1);
        ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("HelpLesson1"));
        EXPECT_EQ(pagina().fileName(), "lezioni.html");
        EXPECT_EQ(finestra.findChildren<TfGuida*>().size(), 1) << "one viewer";

        // The interface changed language: the help follows it.
        finestra.LinguaDLL = "qrlintit.txt";
        ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("HelpLesson1"));
        // Posted deletions are run first, so a viewer that was replaced is not counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(finestra.findChildren<TfGuida*>().size(), 1) << "one viewer";
        EXPECT_TRUE(pagina().host().endsWith(".it"));
        EXPECT_EQ(pagina().fileName(), "lezioni.html");
    }
    // Nothing in the whole sequence may have shown a message.
    EXPECT_TRUE(messaggi.messaggi.empty());
    QFile::remove(FileImpostazioni());
}

// The program's collection of one language in the user's cache, where the viewer keeps it.
QString Collezione(const QString& lingua)
{
    // Path of the cached collection, the file that the tests damage, replace or block.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Quorel/help/quorel-" + lingua +
        ".qhc";
}

void Scrivi(const QString& file, const QByteArray& byte)
{
    // The parent folder is made first; when the file cannot be opened the ASSERT ends only this
    // helper, and the calling test goes on.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(byte);
}

// A collection left in the cache that does not open, or that is older than the help file it
// holds, is made again from the installed file: the viewer shows the pages of that file only.
TEST(Guida, ADamagedOrOutdatedCollectionIsMadeAgainFromTheInstalledFile)
{
    const QString inglese = "org.quorel.help.en";
    // The viewer must work, showing a page and a title, with only the English help registered.
    auto mostra = [&](const QString& cartella) {
        TfGuida guida(cartella, "en");
        EXPECT_TRUE(guida.Pronta());
        guida.Mostra("sfogliare");
        EXPECT_FALSE(guida.Browser()->toPlainText().isEmpty());
        EXPECT_FALSE(guida.windowTitle().isEmpty());
        EXPECT_EQ(guida.Motore()->registeredDocumentations(), QStringList{inglese});
    };

    // 4096 bytes from a fixed formula, written where the collection should be, so the file on disk
    // is no collection.
    QByteArray caso(4096, '\0');
    for (int i = 0; i < caso.size(); ++i)
        caso[i] = static_cast<char>((i * 7919 + 13) % 251);
    Scrivi(Collezione("en"), caso);
    // The second run checks that the collection rebuilt by the first one is kept in use.
    mostra(kGuida);
    mostra(kGuida);

    // Another help file was installed under the same name since the collection was made.
    QFile::remove(Collezione("en"));
    // A fake install folder whose "quorel-en.qch" is first the Italian file, so the collection
    // made from it holds the Italian namespace.
    CartellaProgramma installata;
    const QString file = installata.Percorso() + "quorel-en.qch";
    ASSERT_TRUE(QFile::copy(kGuida + "quorel-it.qch", file));
    {
        TfGuida vecchia(installata.Percorso(), "en");
        EXPECT_EQ(vecchia.Motore()->registeredDocumentations(), QStringList{"org.quorel.help.it"});
    }
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(kGuida + "quorel-en.qch", file));
    QFile nuova(file);
    ASSERT_TRUE(nuova.open(QIODevice::ReadWrite));
    // The English file put in its place is dated an hour ahead, newer than the collection just
    // made, so the viewer must rebuild the collection from it.
    ASSERT_TRUE(nuova.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    nuova.close();
    mostra(installata.Percorso());
    QFile::remove(Collezione("en"));
}

// A collection that cannot be made is said so, with its name, and no empty viewer opens.
TEST(Guida, ACollectionThatCannotBeMadeIsSaidSo)
{
    QFile::remove(FileImpostazioni());
    CartellaProgramma cartella;
    std::filesystem::create_directories(cartella.path() / "lang");
    // The real English interface texts, so the error message holds readable text and the
    // collection's path.
    std::filesystem::copy_file(QUOREL_INSTALL_DIR "/lang/qrlinten.txt", cartella.path() / "lang" / "qrlinten.txt");
    cartella.ScriviTraduzione("Prova");
    // A folder where the collection's file should be can be neither opened nor replaced.
    QFile::remove(Collezione("en"));
    // A non-empty folder at the collection's path cannot be opened as a file or removed to make
    // room for one.
    ASSERT_TRUE(QDir().mkpath(Collezione("en") + "/occupata"));
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        ambiente.dirGuida = kGuida;
        TfPrincipale finestra(ambiente);
        ASSERT_TRUE(finestra.AvvioRiuscito());
        // Each help command must give exactly one error naming the collection and must leave no
        // viewer behind.
        for (const char* comando : {"HelpHelp1", "HelpCercaItem", "HelpLesson1"}) {
            messaggi.messaggi.clear();
            ASSERT_TRUE(finestra.Contesto().Comandi().Esegui(comando));
            ASSERT_EQ(messaggi.messaggi.size(), 1u) << comando;
            EXPECT_TRUE(messaggi.messaggi[0].text.contains(Collezione("en")))
                << messaggi.messaggi[0].text.toStdString();
            EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
            EXPECT_EQ(finestra.findChildren<TfGuida*>().size(), 0) << comando;
        }
    }
    // The blocking folder is removed so later runs can make the collection.
    QDir(Collezione("en")).removeRecursively();
    QFile::remove(FileImpostazioni());
}

// The question boxes take the topic of the window that asks: F1 in Passage information opens the
// passage report's page, in the script manager's question for a new script the scripts' page.
TEST(Guida, F1InAQuestionBoxOpensTheTopicOfWhatAsks)
{
    QFile::remove(FileImpostazioni());
    CartellaProgramma cartella;
    cartella.ScriviLinguaDiProva("qrlinten.txt");
    cartella.ScriviTraduzione("Prova");
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        ambiente.dirGuida = kGuida;
        TfPrincipale finestra(ambiente);
        ASSERT_TRUE(finestra.AvvioRiuscito());
        finestra.show();
        const struct {
            const char* comando;
            const char* pulsante;  // the window's button that asks, when the command opens a window
            const char* pagina;
        } casi[] = {{"ToolsInfo1", nullptr, "barrainfo.html"},
                    {"StrumentiScriptGestioneItem", "butNuovo", "script.html"}};
        for (const auto& c : casi) {
            SCOPED_TRACE(c.comando);
            QString aperta;
            // The question runs its own loop: F1 is pressed there, and the question closed.
            QTimer::singleShot(50, [&aperta] {
                QWidget* domanda = QApplication::activeModalWidget();
                ASSERT_NE(domanda, nullptr);
                QWidget* campo = domanda->findChild<QWidget*>("edInput");
                ASSERT_NE(campo, nullptr);
                campo->setFocus();
                QTest::keyClick(campo, Qt::Key_F1);
                // The viewer is looked for as a child of the question, since it belongs to the
                // modal widget; when none is there, aperta stays empty.
                if (auto* guida = domanda->findChild<TfGuida*>())
                    aperta = guida->Browser()->source().fileName();
                domanda->close();
            });
            ASSERT_TRUE(finestra.Contesto().Comandi().Esegui(c.comando));
            if (c.pulsante) {
                auto* pulsante = finestra.findChild<QPushButton*>(c.pulsante);
                ASSERT_NE(pulsante, nullptr);
                pulsante->click();
            }
            EXPECT_EQ(aperta, c.pagina);
        }
    }
    QFile::remove(FileImpostazioni());
}

}  // namespace
