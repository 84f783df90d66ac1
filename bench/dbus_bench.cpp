// A short member's round trip over the bus: a client connection asks the program's text engine
// object to convert a reference, as another program would. The second benchmark makes 10,000
// calls and reports how much the process grew meanwhile. The third hands the browse windows'
// object a collection name of a million characters, and of five million: it is refused as it
// comes, and the window's thread is soon free for the next client. The fourth hands each member
// that takes text a million characters in each of its texts. The last asks for the passage
// "Gn ;" written 640 times, on a Genesis as long as the King James Version's: the error reply
// must come within a second, and the next call be answered.
#include "app/contesto.h"
#include "automation/dbus/server.h"
#include "platform/ui/settings.h"
#include "tests/automation/dbus/busprivato.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Reads the resident set size in kB from /proc/self/status. For a line such as "VmRSS:    51234
// kB", stol skips the blanks after the prefix and stops at " kB", giving 51234. It returns 0 when
// the line is not found or the file cannot be read, so a growth counter built on it then shows the
// other reading alone.
long RssKb()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmRSS:", 0) == 0)
            return std::stol(riga.substr(6));
    return 0;
}

// 50 chapters of 31 verses of 25 words: some 230,000 characters, as the King James Version's Genesis.
testsupport::FixtureBook GenesiLunga()
{
    // Builds 50 × 31 × 25 = 38,750 tokens. Each gets the index (c * 31 + v) * 25 + w, so the
    // indices run from 0 to 38,749 without repeating; chapter 1, verse 2, word 0 gets 25. Only the
    // 25th word of a verse is followed by ".", and every other word by a space.
    testsupport::FixtureBook genesi;
    for (int c = 0; c < 50; ++c) {
        testsupport::FixtureChapter capitolo;
        for (int v = 0; v < 31; ++v) {
            testsupport::FixtureVerse versetto;
            for (int w = 0; w < 25; ++w)
                versetto.tokens.push_back({testsupport::ParolaInLettere((c * 31 + v) * 25 + w), w == 24 ? "." : " "});
            capitolo.push_back(versetto);
        }
        genesi.push_back(capitolo);
    }
    return genesi;
}

// Members are built in declaration order, so cartellaBus exists before bus uses its path, and
// impostazioni exists before contesto. Destruction runs in reverse, so server goes before finestra
// and contesto. The constructor body then writes both translations, starts the server on its own
// bus connection and opens the client. Next it creates the text object that most benchmarks share.
struct Banco {
    Banco()
    {
        testsupport::FixtureBook genesi;
        for (int c = 1; c <= 50; ++c)
            genesi.push_back(testsupport::chapter({"In principio Dio creò il cielo e la terra.", "E fu sera."}));
        // Translation "A" holds 50 short chapters of two verses. Translation "K" holds the long
        // Genesis that BM_BranoOltreIlLimite switches to.
        testsupport::writeTranslation(dir / "datiA", {.books = {genesi}, .name = "A"});
        testsupport::writeTranslation(dir / "datiK", {.books = {GenesiLunga()}, .name = "K"});
        contesto.ImpostaOrigineMotore({QUOREL_INSTALL_DIR, {dir.path()}, nullptr});
        server = std::make_unique<ServerAutomazione>(contesto, finestra, false, bus.Connetti("server"));
        cliente = bus.Connetti("cliente");
        // The factory's reply carries the new object's path as its first argument. If the call
        // fails, value(0) is an empty QVariant and the path comes out empty.
        oggetto = Chiama("/Quorel/QuorelTesto", "Quorel.ClassFactory", "CreateInstance")
                      .arguments()
                      .value(0)
                      .value<QDBusObjectPath>()
                      .path();
        Chiama(oggetto, "Quorel.IQuorelTesto", "Crea", {0});
    }

    QDBusMessage Chiama(const QString& percorso, const QString& interfaccia, const QString& membro,
                        const QVariantList& argomenti = {})
    {
        QDBusMessage chiamata = QDBusMessage::createMethodCall("Quorel.QuorelTesto", percorso, interfaccia, membro);
        chiamata.setArguments(argomenti);
        // BlockWithGui keeps processing events while it waits. The server lives in this same
        // thread, so it can receive the call and send its answer only while events turn.
        return cliente.call(chiamata, QDBus::BlockWithGui);
    }

    testsupport::TempDir dir;
    testsupport::TempDir cartellaBus;
    BusPrivato bus{cartellaBus.path(), QString::fromStdString((cartellaBus.path() / "servizi").string())};
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    QWidget finestra;
    std::unique_ptr<ServerAutomazione> server;
    // A connection with an empty name, replaced in the constructor body by the client's connection
    // to the private bus.
    QDBusConnection cliente{QString()};
    QString oggetto;
};

// Built on first use, after main has created the QApplication, and then shared by every benchmark.
// Objects and versions set by one benchmark stay in place for the next.
Banco& Condiviso()
{
    static Banco banco;
    return banco;
}

void BM_RiferimentoACodice(benchmark::State& state)
{
    Banco& banco = Condiviso();
    for (auto _ : state) {
        const QDBusMessage r = banco.Chiama(banco.oggetto, "Quorel.IQuorelTesto", "ConverteRiferimento", {"Gn 12:2"});
        // A missing reply, an error reply, or an answer that is not 6 characters long all count as
        // failures.
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().value(0).toString().size() != 6)
            state.SkipWithError("no answer");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RiferimentoACodice)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DiecimilaChiamate(benchmark::State& state)
{
    Banco& banco = Condiviso();
    // The first 1,000 calls fall outside the measurement, so memory the first calls allocate once
    // is not counted as growth.
    for (int i = 0; i < 1000; ++i)
        banco.Chiama(banco.oggetto, "Quorel.IQuorelTesto", "ConverteRiferimento", {"Gn 12:2"});
    const long prima = RssKb();
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            banco.Chiama(banco.oggetto, "Quorel.IQuorelTesto", "ConverteRiferimento", {"Gn 12:2"});
    // RSS after minus RSS before. The value can be negative if the process gave memory back.
    state.counters["crescita_kB"] = static_cast<double>(RssKb() - prima);
}
BENCHMARK(BM_DiecimilaChiamate)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NomeCollezioneEnorme(benchmark::State& state)
{
    Banco& banco = Condiviso();
    const QString visualizza = banco.Chiama("/Quorel/Visualizza", "Quorel.ClassFactory", "CreateInstance")
                                   .arguments()
                                   .value(0)
                                   .value<QDBusObjectPath>()
                                   .path();
    // The name is built once, outside the loop, so each iteration measures only the call.
    const QString nome(static_cast<qsizetype>(state.range(0)), QChar('a'));
    const long prima = RssKb();
    for (auto _ : state) {
        const QDBusMessage r = banco.Chiama(visualizza, "Quorel.IVisualizza", "NuovaCollezione", {nome});
        // The refusal must come as a normal reply whose first argument is false. An error reply,
        // or true, counts as not refused.
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().value(0).toBool())
            state.SkipWithError("the name was not refused");
    }
    state.counters["crescita_kB"] = static_cast<double>(RssKb() - prima);
}
BENCHMARK(BM_NomeCollezioneEnorme)->Arg(1000000)->Arg(5000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each member that takes text, with a million characters in each of its texts.
struct ArgomentoEnorme {
    const char* oggetto;  // the class factory's path
    const char* interfaccia;
    const char* membro;
    // Builds the call's arguments with the huge text in each text position. The other positions
    // take fixed values such as 1. Captureless lambdas convert to this function pointer.
    QVariantList (*argomenti)(const QString& testo);
};

const ArgomentoEnorme kEnormi[] = {
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "CambiaVersione",
     [](const QString& t) {
         return QVariantList{t, QString()};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "SetLibro",
     [](const QString& t) {
         return QVariantList{1, t};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "SetAbbreviazione",
     [](const QString& t) {
         return QVariantList{1, t};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "SetAbbreviazioniRiconosciute",
     [](const QString& t) {
         return QVariantList{1, t};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "ConverteRiferimento",
     [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "Versetto", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "FormattaRiferimento",
     [](const QString& t) {
         return QVariantList{t, 1};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "RadiceDiVocaro", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "ParoleDiRadice", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "TrovaVocaro", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "TrovaRadice", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "Brano", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "RicercaVocaro",
     [](const QString& t) {
         return QVariantList{1, t};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "Ricerca",
     [](const QString& t) {
         return QVariantList{t, t};
     }},
    {"/Quorel/QuorelTesto", "Quorel.IQuorelTesto", "SetFormatoFontNome",
     [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/Visualizza", "Quorel.IVisualizza", "NuovaVersione", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/RTF", "Quorel.IRTF", "SetTesto", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/RTF", "Quorel.IRTF", "Aggiungi", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/RTF", "Quorel.IRTF", "AggiungiRiga", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/RTF", "Quorel.IRTF", "AggiungiRigaRTF", [](const QString& t) { return QVariantList{t}; }},
    {"/Quorel/RTF", "Quorel.IRTF", "InserisceRiga", [](const QString& t) { return QVariantList{t}; }},
};

void BM_ArgomentoEnorme(benchmark::State& state)
{
    Banco& banco = Condiviso();
    // DenseRange(0, size - 1) gives each entry of kEnormi exactly one run.
    const ArgomentoEnorme& caso = kEnormi[state.range(0)];
    state.SetLabel(caso.membro);
    QString oggetto = banco.oggetto;
    // Objects other than the text object get a fresh instance from their own factory, and Crea is
    // called on it with no arguments. The text object reuses the shared instance already created.
    if (QString::fromLatin1(caso.oggetto) != "/Quorel/QuorelTesto") {
        oggetto = banco.Chiama(caso.oggetto, "Quorel.ClassFactory", "CreateInstance")
                      .arguments()
                      .value(0)
                      .value<QDBusObjectPath>()
                      .path();
        banco.Chiama(oggetto, caso.interfaccia, "Crea");
    }
    // One million 'a' characters, placed by the entry's function into every text argument.
    const QVariantList argomenti = caso.argomenti(QString(1000000, QChar('a')));
    for (auto _ : state) {
        const QDBusMessage r = banco.Chiama(oggetto, caso.interfaccia, caso.membro, argomenti);
        // A member may fail (the builder's limit): the label says how.
        if (r.type() == QDBusMessage::ErrorMessage)
            state.SetLabel(std::string(caso.membro) + ": " + r.errorName().toStdString());
        else if (r.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("no answer");
    }
}
BENCHMARK(BM_ArgomentoEnorme)->DenseRange(0, std::size(kEnormi) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BranoOltreIlLimite(benchmark::State& state)
{
    Banco& banco = Condiviso();
    // A separate instance, so switching it to version "K" leaves the shared object on its own
    // version for the other benchmarks.
    const QString oggetto = banco.Chiama("/Quorel/QuorelTesto", "Quorel.ClassFactory", "CreateInstance")
                                .arguments()
                                .value(0)
                                .value<QDBusObjectPath>()
                                .path();
    banco.Chiama(oggetto, "Quorel.IQuorelTesto", "Crea", {0});
    banco.Chiama(oggetto, "Quorel.IQuorelTesto", "CambiaVersione", {"K", ""});
    // "Gn ;" repeated 640 times gives a list of 2,560 characters.
    const QString lista = QString("Gn ;").repeated(640);
    const long prima = RssKb();
    for (auto _ : state) {
        const QDBusMessage r = banco.Chiama(oggetto, "Quorel.IQuorelTesto", "Brano", {lista});
        // Only an error reply with this exact name passes. A normal reply or any other error skips
        // the run.
        if (r.type() != QDBusMessage::ErrorMessage || r.errorName() != "Quorel.QuorelTesto.Exception")
            state.SkipWithError("no error reply");
        // A normal call made right after the error must still be answered by the same object.
        const QDBusMessage dopo = banco.Chiama(oggetto, "Quorel.IQuorelTesto", "ConverteRiferimento", {"Gn 12:2"});
        if (dopo.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("the next call got no answer");
    }
    state.counters["crescita_kB"] = static_cast<double>(RssKb() - prima);
}
BENCHMARK(BM_BranoOltreIlLimite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // Set unconditionally, so this program always runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before Condiviso builds the QWidget in Banco. It is created
    // before benchmark::Initialize, so it sees argc and argv first and can strip the options it
    // recognises. The benchmark library then parses what remains.
    QApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
