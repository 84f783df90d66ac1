// The automation server on a bus of the test's own, driven by real client connections.
#include "automation/dbus/server.h"
#include "engine/rtfstream.h"
#include "platform/ui/formattext.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/automation/dbus/busprivato.h"
#include "tests/automation/objects/contestooggetti.h"

#include <QCloseEvent>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QWidget>
#include <QXmlStreamReader>

#include <array>

namespace {

// The main window: its close can be refused, as a document whose save question was cancelled
// refuses it.
class FinestraPrincipale : public QWidget {
protected:
    // Every close attempt is counted, whether refused or not, so tests can tell how many times the
    // server's close request reached the window.
    void closeEvent(QCloseEvent* event) override
    {
        ++chiusure;
        if (rifiuta)
            event->ignore();
        else
            event->accept();
    }

public:
    bool rifiuta = false;
    int chiusure = 0;
};

// Polls `fatto` for up to five seconds and processes events in 20 ms slices, so the server, which
// runs in this thread, can handle bus traffic meanwhile. The final call decides the result, so a
// condition that becomes true right at the deadline still counts.
bool Aspetta(const std::function<bool()>& fatto)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!fatto() && tempo.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fatto();
}

// Each test gets its own bus daemon and a shown main window; Avvia then adds a server on a
// connection named "server".
class ServerTest : public ContestoOggetti {
protected:
    void SetUp() override
    {
        ContestoOggetti::SetUp();
        // A daemon that failed to start leaves an empty address. Stopping here keeps every later
        // call from waiting out its timeout against nothing.
        ASSERT_TRUE(bus.Avviato());
        // The window starts out shown because several tests read isVisible to see whether the
        // server closed or hid it.
        principale.show();
    }
    void TearDown() override
    {
        // The server is destroyed first, while everything ContestoOggetti::TearDown releases is
        // still in place.
        server.reset();
        ContestoOggetti::TearDown();
    }

    // Pass `automazione` as true where the program should behave as started by the bus: the tests
    // that expect it to hide or close itself do so. `attesa` is how long such a program waits for
    // a client to make something before it closes.
    void Avvia(bool automazione, std::chrono::milliseconds attesa = std::chrono::seconds(10))
    {
        server = std::make_unique<ServerAutomazione>(contesto, principale, automazione, bus.Connetti("server"), attesa);
        ASSERT_TRUE(server->Attivo());
    }

    QDBusMessage Chiama(QDBusConnection& connessione, const QString& servizio, const QString& percorso,
                        const QString& interfaccia, const QString& membro, const QVariantList& argomenti = {})
    {
        QDBusMessage chiamata = QDBusMessage::createMethodCall(servizio, percorso, interfaccia, membro);
        chiamata.setArguments(argomenti);
        // BlockWithGui keeps this thread's event loop running during the wait. The server lives in
        // the same thread, so a plain Block would leave every call unanswered until the 30-second
        // timeout.
        return connessione.call(chiamata, QDBus::BlockWithGui, 30000);
    }

    // A new object of the class; its path.
    QString Crea(QDBusConnection& connessione, const QString& classe)
    {
        // Each class is served under its own bus name, Quorel.<class>, with its factory at
        // /Quorel/<class>. The reply's first argument is the new object's path, and the path is
        // empty when the call failed.
        const QDBusMessage r =
            Chiama(connessione, "Quorel." + classe, "/Quorel/" + classe, "Quorel.ClassFactory", "CreateInstance");
        EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        return r.arguments().value(0).value<QDBusObjectPath>().path();
    }

    // A member of the object at `percorso`, of class `classe`; its first result.
    QVariant Membro(QDBusConnection& connessione, const QString& classe, const QString& percorso, const QString& membro,
                    const QVariantList& argomenti = {})
    {
        // Members are called through the class's own interface, Quorel.I<class>. A failed call
        // returns an invalid QVariant, so the caller's comparison fails as well.
        const QDBusMessage r =
            Chiama(connessione, "Quorel." + classe, percorso, "Quorel.I" + classe, membro, argomenti);
        EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage)
            << membro.toStdString() << ": " << r.errorMessage().toStdString();
        return r.arguments().value(0);
    }

    testsupport::TempDir cartellaBus;
    // The bus activates services from a folder that this fixture never fills, so every call
    // reaches the server the test started and no call launches a program.
    BusPrivato bus{cartellaBus.path(), QString::fromStdString((cartellaBus.path() / "servizi").string())};
    FinestraPrincipale principale;
    std::unique_ptr<ServerAutomazione> server;
};

TEST_F(ServerTest, AnRtfBuilderIsMadeFilledAndReadBack)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString rtf = Crea(cliente, "RTF");
    EXPECT_TRUE(rtf.startsWith("/Quorel/RTF/"));

    // Before Crea, reading the text is refused under the class's own error name, carrying
    // interface text 30600.
    const QDBusMessage senza = Chiama(cliente, "Quorel.RTF", rtf, "Quorel.IRTF", "SenzaFormato");
    EXPECT_EQ(senza.errorName(), "Quorel.RTF.Exception");
    EXPECT_EQ(senza.errorMessage(), TestoInterfaccia(30600));

    Membro(cliente, "RTF", rtf, "Crea");
    EXPECT_TRUE(Membro(cliente, "RTF", rtf, "Testo").toString().startsWith("{\\rtf"));
    Membro(cliente, "RTF", rtf, "AggiungiRiga", {"abc"});
    // InserisceRiga puts its line before what is already there, which explains the order read back
    // below. The accented letter, the euro sign and the C1 control U+0081 must come back through
    // RTF unchanged, and each line ends in CR LF.
    Membro(cliente, "RTF", rtf, "InserisceRiga", {QString::fromUtf8("perché €\u0081")});
    EXPECT_EQ(Membro(cliente, "RTF", rtf, "SenzaFormato").toString(), QString::fromUtf8("perché €\u0081\r\nabc\r\n"));

    // Unknown names and wrong argument types or counts are turned away with the bus's standard
    // errors. deleteLater exists on every QObject, but it cannot be reached this way.
    const std::vector<std::tuple<QString, QVariantList, QString>> errori = {
        {"Distrugge", {}, "org.freedesktop.DBus.Error.UnknownMethod"},
        {"AggiungiRiga", {7}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"AggiungiRiga", {}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"deleteLater", {}, "org.freedesktop.DBus.Error.UnknownMethod"},
    };
    for (const auto& [membro, argomenti, errore] : errori)
        EXPECT_EQ(Chiama(cliente, "Quorel.RTF", rtf, "Quorel.IRTF", membro, argomenti).errorName(), errore)
            << membro.toStdString();
    // Appending one digit to a real object's path gives a path that names no object.
    EXPECT_EQ(Chiama(cliente, "Quorel.RTF", rtf + "9", "Quorel.IRTF", "Crea").errorName(),
              "org.freedesktop.DBus.Error.UnknownObject");

    // The object's introspection lists both its class interface and Quorel.Object, the interface
    // that carries Release.
    const QString xml = Chiama(cliente, "Quorel.RTF", rtf, "org.freedesktop.DBus.Introspectable", "Introspect")
                            .arguments()
                            .value(0)
                            .toString();
    EXPECT_TRUE(xml.contains("<interface name=\"Quorel.IRTF\">"));
    EXPECT_TRUE(xml.contains("<interface name=\"Quorel.Object\">"));
}

// The help strings a client is told by an introspection, as it reads them.
QStringList Aiuti(const QString& introspezione)
{
    QStringList aiuti;
    // The introspection is wrapped in one outer node, so the reader works on a single document.
    QXmlStreamReader xml("<node>" + introspezione + "</node>");
    while (!xml.atEnd()) {
        // Only annotations whose name ends in HelpString are collected, in document order. An XML
        // error fails the calling test instead of quietly returning a short list.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"annotation" &&
            xml.attributes().value("name").endsWith(u"HelpString"))
            aiuti << xml.attributes().value("value").toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return aiuti;
}

// A client is told the help strings in the interface language, and told them anew when it changes.
TEST_F(ServerTest, TheHelpStringsFollowTheInterfaceLanguage)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString rtf = Crea(cliente, "RTF");
    const auto introspezione = [&](const QString& percorso) {
        return Chiama(cliente, "Quorel.RTF", percorso, "org.freedesktop.DBus.Introspectable", "Introspect")
            .arguments()
            .value(0)
            .toString();
    };
    QString xml = introspezione(rtf);
    // The text numbers used to look up translations must not reach clients.
    EXPECT_FALSE(xml.contains("testo="));
    QStringList aiuti = Aiuti(xml);
    EXPECT_EQ(aiuti.size(), 8);
    for (const char* inglese :
         {"Adds a line of plain text", "Dispatch interface for the RTF object", "Every object made by a class factory"})
        EXPECT_TRUE(aiuti.contains(inglese)) << inglese;
    // Under the fixture's interface texts, which give the English strings above, the Italian
    // stored in the library must not show through.
    EXPECT_FALSE(aiuti.contains("Aggiunge una riga di testo normale"));
    // Introspecting the class node returns the constants' texts, and these are translated as well.
    const QStringList costanti = Aiuti(introspezione("/Quorel/RTF"));
    EXPECT_TRUE(costanti.contains("English language"));
    EXPECT_TRUE(costanti.contains("The parentheses are wrong: the numbers of ( and ) differ"));

    platform::InterfaceTexts francese;
    ASSERT_TRUE(francese.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlintfr.txt")));
    // The language is switched only around one introspection and set back to the fixture's texts
    // straight away, so the checks below cannot leave French in place. Asking the same object
    // again returns French, so nothing is kept from the earlier answer.
    ImpostaLinguaInterfaccia(&francese);
    aiuti = Aiuti(introspezione(rtf));
    ImpostaLinguaInterfaccia(&testi);
    EXPECT_TRUE(aiuti.contains("Insère une ligne de texte normal au début"));
    EXPECT_TRUE(aiuti.contains("Ajoute du texte à l'objet"));
}

// The bus's tools walk the tree from the root: it names the classes, and each class node offers
// its factory.
TEST_F(ServerTest, TheRootListsTheClassesForTheBussTools)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const auto introspezione = [&](const QString& percorso) {
        return Chiama(cliente, "Quorel.RTF", percorso, "org.freedesktop.DBus.Introspectable", "Introspect")
            .arguments()
            .value(0)
            .toString();
    };
    // Every path is introspected through the Quorel.RTF name, and every class node answers there
    // too, because all the names lead to the server's one connection.
    const QString radice = introspezione("/Quorel");
    for (const char* classe : {"QuorelTesto", "Visualizza", "Editor", "RTF"}) {
        SCOPED_TRACE(classe);
        EXPECT_TRUE(radice.contains(QStringLiteral("<node name=\"%1\"/>").arg(classe)));
        EXPECT_TRUE(
            introspezione(QStringLiteral("/Quorel/") + classe).contains("<interface name=\"Quorel.ClassFactory\">"));
    }
}

TEST_F(ServerTest, TheTextEngineAnswersBooksReferencesPassagesAndSearchesWithTheirStatus)
{
    Avvia(true);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString q = Crea(cliente, "QuorelTesto");
    // Until Crea, even a count is refused with the class's exception.
    EXPECT_EQ(Chiama(cliente, "Quorel.QuorelTesto", q, "Quorel.IQuorelTesto", "nVersioni").errorName(),
              "Quorel.QuorelTesto.Exception");
    ASSERT_TRUE(Membro(cliente, "QuorelTesto", q, "Crea", {256}).toBool());
    // Started by the bus, the program steps out of the way of a client with an engine of its own.
    EXPECT_FALSE(principale.isVisible());
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "Libro", {1}).toString(), "Genesi");
    ASSERT_TRUE(Membro(cliente, "QuorelTesto", q, "CambiaVersione", {"A", ""}).toBool());
    // The code is six characters long. Versetto takes its first three and gives 6, and
    // TrovaVersetto turns 6 back into those same three.
    const QString codice = Membro(cliente, "QuorelTesto", q, "ConverteRiferimento", {"Gn 2:3"}).toString();
    ASSERT_EQ(codice.size(), 6);
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "Versetto", {codice.left(3)}).toInt(), 6);
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "TrovaVersetto", {6}).toString(), codice.left(3));
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "FormattaRiferimento", {codice, 1}).toString(), "Genesi 2:3");
    EXPECT_TRUE(Membro(cliente, "QuorelTesto", q, "Brano", {"Gn 2:3"}).toString().contains("Poi tre."));

    // RicercaE returns the text and a status as two arguments. Only the search with status 0 finds
    // the word; the empty phrase and the unclosed parenthesis come back without it, each with its
    // own code.
    const std::vector<std::pair<QString, int>> ricerche = {{"luce", 0}, {"", 3}, {"(luce", 1}};
    for (const auto& [frase, stato] : ricerche) {
        const QDBusMessage r = Chiama(cliente, "Quorel.QuorelTesto", q, "Quorel.IQuorelTesto", "RicercaE", {frase, ""});
        ASSERT_EQ(r.arguments().size(), 2) << frase.toStdString();
        EXPECT_EQ(r.arguments()[1].toInt(), stato) << frase.toStdString();
        EXPECT_EQ(r.arguments()[0].toString().contains("luce"), stato == 0) << frase.toStdString();
    }
    // Writing 258 reads back as 2, so the stored format is not the raw value that was written.
    Membro(cliente, "QuorelTesto", q, "SetFormatoTesto", {258});
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "FormatoTesto").toInt(), 2);
    Membro(cliente, "QuorelTesto", q, "SetFormatoParoleRicercateG", {true});
    EXPECT_TRUE(Membro(cliente, "QuorelTesto", q, "FormatoParoleRicercateG").toBool());
    ASSERT_TRUE(Membro(cliente, "QuorelTesto", q, "CambiaVersione", {"Vangeli", ""}).toBool());
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "VersioneLingua").toInt(), -1);
}

TEST_F(ServerTest, ABrowseWindowOpensAndMovesAndItsSynchronisedWindowFollows)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString v = Crea(cliente, "Visualizza");
    // Windows are numbered from 1 in the order they were created; none exists yet.
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "nFinestre").toInt(), 0);
    // The lowercase name "a" opens nothing, while "A" opens a window.
    EXPECT_FALSE(Membro(cliente, "Visualizza", v, "NuovaVersione", {"a"}).toBool());
    ASSERT_TRUE(Membro(cliente, "Visualizza", v, "NuovaVersione", {"A"}).toBool());
    ASSERT_TRUE(Membro(cliente, "Visualizza", v, "NuovaVersione", {"B"}).toBool());
    EXPECT_EQ(area.subWindowList().size(), 2);
    // With both windows synchronised, moving window 1 to book 1, chapter 2, verse 3 takes window 2
    // along. Setting window 1's chapter to 3 then moves window 2 to 3:3.
    Membro(cliente, "Visualizza", v, "SetSincronizzata", {1, true});
    Membro(cliente, "Visualizza", v, "SetSincronizzata", {2, true});
    Membro(cliente, "Visualizza", v, "SpostaTesto", {1, 1, 2, 3});
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "Capitolo", {2}).toInt(), 2);
    Membro(cliente, "Visualizza", v, "SetCapitolo", {1, 3});
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "Capitolo", {2}).toInt(), 3);
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "Versetto", {2}).toInt(), 3);
    // Window 1's name begins with its translation's name followed by an opening parenthesis.
    EXPECT_TRUE(Membro(cliente, "Visualizza", v, "Nome", {1}).toString().startsWith("A ("));

    // Its windows belong to the program: they stay when the client goes.
    bus.Disconnetti(cliente);
    // Blocchi counts what the server holds for clients, objects and locks alike. It drops to 0
    // once the disconnection has been handled, and the windows remain open.
    ASSERT_TRUE(Aspetta([&] { return server->Blocchi() == 0; }));
    EXPECT_EQ(area.subWindowList().size(), 2);
}

// A client that sends a window to a book its translation lacks, directly or through the window
// synchronised with it, leaves it at the start of the first book it holds, named in its caption.
TEST_F(ServerTest, AWindowSentToABookItsTranslationLacksStandsAtOneItHolds)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString v = Crea(cliente, "Visualizza");
    ASSERT_TRUE(Membro(cliente, "Visualizza", v, "NuovaVersione", {"Vangeli"}).toBool());
    ASSERT_TRUE(Membro(cliente, "Visualizza", v, "NuovaVersione", {"A"}).toBool());
    auto posto = [&](int finestra) {
        return std::array{Membro(cliente, "Visualizza", v, "Libro", {finestra}).toInt(),
                          Membro(cliente, "Visualizza", v, "Capitolo", {finestra}).toInt(),
                          Membro(cliente, "Visualizza", v, "Versetto", {finestra}).toInt()};
    };
    // Window 2 shows A, which lacks book 40, so SetLibro puts it at 1:1:1. Once the windows are
    // synchronised, window 2 moving to 1:3:2 sends window 1 to book 1, which Vangeli lacks, so
    // window 1 stands at 40:1:1. Window 1 moving to 40:1:2 then sends window 2 back to 1:1:1.
    Membro(cliente, "Visualizza", v, "SpostaTesto", {2, 1, 2, 3});
    Membro(cliente, "Visualizza", v, "SetLibro", {2, 40});
    EXPECT_EQ(posto(2), (std::array{1, 1, 1}));
    Membro(cliente, "Visualizza", v, "SetSincronizzata", {1, true});
    Membro(cliente, "Visualizza", v, "SetSincronizzata", {2, true});
    Membro(cliente, "Visualizza", v, "SpostaTesto", {2, 1, 3, 2});
    EXPECT_EQ(posto(1), (std::array{40, 1, 1}));
    EXPECT_EQ(posto(2), (std::array{1, 3, 2}));
    Membro(cliente, "Visualizza", v, "SpostaTesto", {1, 40, 1, 2});
    EXPECT_EQ(posto(1), (std::array{40, 1, 2}));
    EXPECT_EQ(posto(2), (std::array{1, 1, 1}));
    for (int finestra : {1, 2})
        EXPECT_FALSE(Membro(cliente, "Visualizza", v, "Nome", {finestra}).toString().contains(TestoInterfaccia(7051)));
}

// A string that cannot be what it names is refused before any work: a collection name of a
// million characters, or one that holds a separator, opens no window and changes no translation;
// a reference far longer than any list of passages is looked at no further.
TEST_F(ServerTest, AStringThatCannotBeWhatItNamesIsRefusedAsItComes)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString v = Crea(cliente, "Visualizza");
    const QString q = Crea(cliente, "QuorelTesto");
    ASSERT_TRUE(Membro(cliente, "QuorelTesto", q, "Crea", {0}).toBool());
    // Four names are tried: a million characters, a path with a parent step, one with a backslash,
    // and 300 characters. Each is refused both as a collection name and as CambiaVersione's second
    // argument.
    const QString enorme(1000000, QChar('a'));
    for (const QString& nome : {enorme, QStringLiteral("../a"), QStringLiteral("a\\b"), QString(300, QChar('x'))}) {
        EXPECT_FALSE(Membro(cliente, "Visualizza", v, "NuovaCollezione", {nome}).toBool()) << nome.size();
        EXPECT_FALSE(Membro(cliente, "QuorelTesto", q, "CambiaVersione", {"B", nome}).toBool()) << nome.size();
    }
    // Every refusal comes before any window is made, so the area stays empty.
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "nFinestre").toInt(), 0);

    // A reference longer than any list of passages is an error the caller can tell from a passage
    // that does not exist, and a search over it reports a wrong range; the same list cut within
    // the bound is a reference still.
    QString lista;
    // Each entry is eight characters long, so the loop stops at the first multiple of 8 past
    // 32767: 32768 characters, or 4096 entries.
    while (lista.size() <= 32767)
        lista += "Gn 2:3; ";
    for (const QString& riferimento : {lista, enorme}) {
        for (const char* membro : {"ConverteRiferimento", "Brano"}) {
            const QDBusMessage r =
                Chiama(cliente, "Quorel.QuorelTesto", q, "Quorel.IQuorelTesto", membro, {riferimento});
            EXPECT_EQ(r.errorName(), "Quorel.QuorelTesto.Exception") << membro;
            // The error message carries the reference's length through text 30606, for example
            // 32768 for the list.
            EXPECT_EQ(r.errorMessage(),
                      platform::formatText(TestoInterfaccia(30606), QString::number(riferimento.size())))
                << membro;
        }
        const QDBusMessage r =
            Chiama(cliente, "Quorel.QuorelTesto", q, "Quorel.IQuorelTesto", "RicercaE", {"luce", riferimento});
        ASSERT_EQ(r.arguments().size(), 2);
        EXPECT_TRUE(r.arguments()[0].toString().isEmpty());
        EXPECT_EQ(r.arguments()[1].toInt(), 4);
    }
    // Cut to 32000 characters, which is exactly 4000 whole entries, the list still converts to a
    // non-empty code.
    EXPECT_FALSE(Membro(cliente, "QuorelTesto", q, "ConverteRiferimento", {lista.left(32000)}).toString().isEmpty());
    // No message box appeared for any of these calls; every failure reached the client only as a
    // reply.
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A reply that would grow past what one message of the bus carries is refused before it is built,
// with an error the client reads; the program stays on the bus and answers the next call. So is a
// font size the documents cannot hold.
TEST_F(ServerTest, AResultPastWhatADocumentHoldsIsAnErrorReplyAndTheNextCallAnswers)
{
    // Some 84,000 bytes a verse: 640 times over is more than a reply may take.
    std::string lungo;
    // Twelve thousand times seven characters makes the first verse 84,000 characters long before
    // its full stop.
    for (int i = 0; i < 12'000; ++i)
        lungo += " parola";
    testsupport::writeTranslation(dir.path() / "datiLunga",
                                  {.books = {{testsupport::chapter({lungo + ".", "Breve."})}}, .name = "Lunga"});
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString q = Crea(cliente, "QuorelTesto");
    ASSERT_TRUE(Membro(cliente, "QuorelTesto", q, "Crea", {0}).toBool());
    ASSERT_TRUE(Membro(cliente, "QuorelTesto", q, "CambiaVersione", {"Lunga", ""}).toBool());

    // The reply's message is compared with a fixed Italian string, not with a text taken from
    // TestoInterfaccia.
    const QDBusMessage troppo =
        Chiama(cliente, "Quorel.QuorelTesto", q, "Quorel.IQuorelTesto", "Brano", {QString("Gn ;").repeated(640)});
    EXPECT_EQ(troppo.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(troppo.errorName(), "Quorel.QuorelTesto.Exception");
    EXPECT_EQ(troppo.errorMessage(), "Errore nell'aggiungere testo al controllo RTF.");
    // The same object answers the next call, so the refusal left the engine usable.
    EXPECT_TRUE(Membro(cliente, "QuorelTesto", q, "Brano", {"Gn 1:2"}).toString().contains("Breve."));
    // Past what one builder holds but well within one message: the passages come back whole.
    EXPECT_GT(Membro(cliente, "QuorelTesto", q, "Brano", {QString("Gn ;").repeated(60)}).toString().size(),
              qsizetype{TRTFStream::LimiteTesto});

    // 1638 and 1 are accepted. 1639, 0 and 1 << 30 are refused with text 30605, which names the
    // value.
    const std::pair<int, bool> dimensioni[] = {{1 << 30, false}, {1639, false}, {0, false}, {1638, true}, {1, true}};
    for (const auto& [punti, accettata] : dimensioni) {
        const QDBusMessage r =
            Chiama(cliente, "Quorel.QuorelTesto", q, "Quorel.IQuorelTesto", "SetFormatoFontDimensione", {punti});
        EXPECT_EQ(r.type(), accettata ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage) << punti;
        if (!accettata) {
            EXPECT_EQ(r.errorName(), "Quorel.QuorelTesto.Exception");
            EXPECT_EQ(r.errorMessage(), platform::formatText(TestoInterfaccia(30605), QString::number(punti)));
        }
    }
    // The refused sizes changed nothing, so the last accepted size, 1, is what reads back.
    EXPECT_EQ(Membro(cliente, "QuorelTesto", q, "FormatoFontDimensione").toInt(), 1);
    EXPECT_TRUE(messaggi.messaggi.empty());
}

TEST_F(ServerTest, AClientsCallShowsNoMessageBoxAndGetsItsFailureBack)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString v = Crea(cliente, "Visualizza");
    // A collection that does not exist is reported as the class's exception, with text 9300 naming
    // it, and no box is shown.
    const QDBusMessage r =
        Chiama(cliente, "Quorel.Visualizza", v, "Quorel.IVisualizza", "NuovaCollezione", {"Nessuna"});
    EXPECT_EQ(r.errorName(), "Quorel.Visualizza.Exception");
    EXPECT_EQ(r.errorMessage(), platform::formatText(TestoInterfaccia(9300), "Nessuna"));
    EXPECT_TRUE(messaggi.messaggi.empty());
    // The failure leaves nothing open.
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "nFinestre").toInt(), 0);

    // A book no translation has leaves the window where it was.
    ASSERT_TRUE(Membro(cliente, "Visualizza", v, "NuovaVersione", {"A"}).toBool());
    Membro(cliente, "Visualizza", v, "SpostaTesto", {1, 1, 2, 3});
    // Book 2147483647, the largest int, exists in no translation. Both SpostaTesto and SetLibro
    // therefore leave window 1 at book 1, chapter 2, where the earlier move put it.
    Membro(cliente, "Visualizza", v, "SpostaTesto", {1, 2147483647, 1, 1});
    Membro(cliente, "Visualizza", v, "SetLibro", {1, 2147483647});
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "Libro", {1}).toInt(), 1);
    EXPECT_EQ(Membro(cliente, "Visualizza", v, "Capitolo", {1}).toInt(), 2);
    EXPECT_TRUE(messaggi.messaggi.empty());
}

TEST_F(ServerTest, TheEditorObjectOfAClientIsBoundToNoWindowAndSaysSo)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    const QString e = Crea(cliente, "Editor");
    // An Editor made by a client has no window, so reading its text, its selection or the
    // selection's start each gives the class's exception with text 30602.
    for (const QString membro : {"Testo", "SelTesto", "SelInizio"}) {
        const QDBusMessage r = Chiama(cliente, "Quorel.Editor", e, "Quorel.IEditor", membro);
        EXPECT_EQ(r.errorName(), "Quorel.Editor.Exception") << membro.toStdString();
        EXPECT_EQ(r.errorMessage(), TestoInterfaccia(30602));
    }
}

TEST_F(ServerTest, AnObjectAnswersOnlyTheConnectionThatMadeIt)
{
    Avvia(false);
    QDBusConnection primo = bus.Connetti("primo");
    QDBusConnection secondo = bus.Connetti("secondo");
    const QString rtf = Crea(primo, "RTF");
    // The second connection is refused both a class member and Release. The refusal leaves the
    // object alive: Blocchi stays 1, and the connection that made it can still call it.
    for (const auto& [interfaccia, membro] : {std::pair{"Quorel.IRTF", "Crea"}, std::pair{"Quorel.Object", "Release"}})
        EXPECT_EQ(Chiama(secondo, "Quorel.RTF", rtf, interfaccia, membro).errorName(), "Quorel.Error.AccessDenied");
    EXPECT_EQ(server->Blocchi(), 1);
    Membro(primo, "RTF", rtf, "Crea");

    // Release drops the server's hold and takes the object off the bus, so its path becomes
    // unknown.
    EXPECT_EQ(Chiama(primo, "Quorel.RTF", rtf, "Quorel.Object", "Release").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(server->Blocchi(), 0);
    EXPECT_EQ(Chiama(primo, "Quorel.RTF", rtf, "Quorel.IRTF", "Crea").errorName(),
              "org.freedesktop.DBus.Error.UnknownObject");
}

TEST_F(ServerTest, WhenTheLastClientGoesTheProgramStartedByTheBusClosesThroughItsNormalClose)
{
    Avvia(true);
    QDBusConnection cliente = bus.Connetti("cliente");
    Crea(cliente, "RTF");
    Crea(cliente, "QuorelTesto");
    // LockServer(true) on the factory adds a hold of its own, so two objects and one lock give 3.
    EXPECT_EQ(Chiama(cliente, "Quorel.RTF", "/Quorel/RTF", "Quorel.ClassFactory", "LockServer", {true}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(server->Blocchi(), 3);

    // A document whose save question is cancelled keeps the program running.
    principale.rifiuta = true;
    // When its last client goes, a program started by the bus asks its main window to close. The
    // window refuses here, yet all holds are gone anyway.
    bus.Disconnetti(cliente);
    ASSERT_TRUE(Aspetta([&] { return principale.chiusure == 1; }));
    EXPECT_EQ(server->Blocchi(), 0);
    EXPECT_TRUE(principale.isVisible());

    // A new client that makes an object and leaves brings a second close request. This one is
    // accepted, and still no box is shown.
    QDBusConnection altro = bus.Connetti("altro");
    Crea(altro, "RTF");
    principale.rifiuta = false;
    bus.Disconnetti(altro);
    ASSERT_TRUE(Aspetta([&] { return !principale.isVisible(); }));
    EXPECT_TRUE(messaggi.messaggi.empty());
}

TEST_F(ServerTest, StartedByTheBusTheProgramEndsWhenNoClientMadeAnythingOrWhenTheBusIsGone)
{
    using namespace std::chrono_literals;
    // In the first pass the wait is 300 ms and the client only introspects, so the program closes
    // when the wait runs out. In the second pass the wait is an hour and an RTF object is held, so
    // only the end of the bus can close the program.
    for (const bool perso : {false, true}) {
        SCOPED_TRACE(perso);
        principale.show();
        principale.chiusure = 0;
        const std::filesystem::path cartella = cartellaBus.path() / (perso ? "perso" : "guardato");
        std::filesystem::create_directories(cartella);
        // Each pass runs its own daemon in its own folder, so ending it leaves the fixture's bus
        // running.
        BusPrivato proprio{cartella, QString::fromStdString((cartellaBus.path() / "servizi").string())};
        ASSERT_TRUE(proprio.Avviato());
        // A client that only looks at the program makes nothing: the program does not wait for ever.
        server = std::make_unique<ServerAutomazione>(contesto, principale, true, proprio.Connetti("server"),
                                                     perso ? 1h : 300ms);
        ASSERT_TRUE(server->Attivo());
        QDBusConnection cliente = proprio.Connetti("cliente");
        const QDBusMessage guarda = QDBusMessage::createMethodCall("Quorel.RTF", "/Quorel/RTF",
                                                                   "org.freedesktop.DBus.Introspectable", "Introspect");
        EXPECT_EQ(cliente.call(guarda, QDBus::BlockWithGui, 30000).type(), QDBusMessage::ReplyMessage);
        if (perso) {
            // An object still held when the session's bus ends keeps nothing running.
            Crea(cliente, "RTF");
            EXPECT_EQ(server->Blocchi(), 1);
            proprio.Termina();
        }
        ASSERT_TRUE(Aspetta([&] { return !principale.isVisible(); }));
        EXPECT_EQ(principale.chiusure, 1);
        // After the close the server holds nothing, including the object made before the bus
        // ended.
        EXPECT_EQ(server->Blocchi(), 0);
        // The server is destroyed before this pass's bus object is.
        server.reset();
    }
}

TEST_F(ServerTest, TheUsersProgramStaysWhenClientsGoAndAsksBeforeClosingUnderThem)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    Crea(cliente, "RTF");

    // While a client holds an object, closing the user's window asks first. Answering No keeps the
    // program open, and the window's own closeEvent never runs.
    messaggi.risposta = platform::MessageAnswer::No;
    EXPECT_FALSE(principale.close());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "COM Server Warning");
    EXPECT_EQ(messaggi.messaggi[0].defaultAnswer, platform::MessageAnswer::No);
    EXPECT_EQ(principale.chiusure, 0);

    bus.Disconnetti(cliente);
    ASSERT_TRUE(Aspetta([&] { return server->Blocchi() == 0; }));
    // One more round of events lets anything the disconnection queued run before visibility is
    // checked: a program the user started stays open.
    QCoreApplication::processEvents();
    EXPECT_TRUE(principale.isVisible());
    // With no client left, the close goes through without asking again, so there is still only one
    // message.
    EXPECT_TRUE(principale.close());
    EXPECT_EQ(messaggi.messaggi.size(), 1u);
}

// An exit where nobody can answer (a kill, a closed terminal) closes over the clients' objects
// without the question.
TEST_F(ServerTest, AnExitWithoutQuestionsClosesOverTheClientsObjects)
{
    Avvia(false);
    QDBusConnection cliente = bus.Connetti("cliente");
    Crea(cliente, "RTF");
    // After UscitaSenzaDomande, the close reaches the window without a question, even though an
    // RTF object is still held.
    server->UscitaSenzaDomande();
    EXPECT_TRUE(principale.close());
    EXPECT_TRUE(messaggi.messaggi.empty());
    EXPECT_EQ(principale.chiusure, 1);
}

TEST_F(ServerTest, WithoutABusOrWithTheNamesTakenNothingIsServed)
{
    {
        // A connection that was named but never connected: the server cannot register, reports
        // itself inactive and, because it was told it was started by the bus, closes the window.
        ServerAutomazione senzaBus(contesto, principale, true, QDBusConnection(QStringLiteral("mai-connessa")));
        EXPECT_FALSE(senzaBus.Attivo());
        // Started for a client whose bus it cannot reach, the program does not stay.
        ASSERT_TRUE(Aspetta([&] { return principale.chiusure == 1; }));
        EXPECT_FALSE(principale.isVisible());
    }
    principale.show();
    Avvia(false);
    // The fixture's server already holds the names, so a second server on the same bus gets none
    // and stays inactive.
    ServerAutomazione secondo(contesto, principale, false, bus.Connetti("secondo-server"));
    EXPECT_FALSE(secondo.Attivo());
}

}  // namespace
