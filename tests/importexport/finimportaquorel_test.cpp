// The import window against an application context of its own: settings, the
// run, the report and the new translation listed at once; a damaged input or a
// refused replacement leaves the old translation as it was.
#include "app/contesto.h"
#include "app/progresso.h"
#include "app/testomotore.h"
#include "engine/rapportoimportazione.h"
#include "engine/testo.h"
#include "importexport/esportazione.h"
#include "importexport/finimportaquorel.h"
#include "importexport/rapportotesto.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/motoremodificabile.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ServiziProva : public ServiziAssenti {
public:
    void MostraRisultati(const QString& titolo, std::string rtf) override
    {
        titoli << titolo;
        documenti.push_back(rtf);
    }

    QStringList titoli;
    std::vector<std::string> documenti;
};

class Risposte : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& message) override
    {
        testi << message.text;
        return risposta;
    }
    QStringList testi;
    platform::MessageAnswer risposta = platform::MessageAnswer::Yes;
};

const std::string osisGenesi = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText "
                               "xml:lang=\"en\">\n<header><work>"
                               "<title>Nuova</title></work></header>\n<div type=\"book\" "
                               "osisID=\"Gen\"><chapter osisID=\"Gen.1\">"
                               "<verse osisID=\"Gen.1.1\">In the beginning.</verse><verse "
                               "osisID=\"Gen.1.2\">And the earth.</verse>"
                               "</chapter></div>\n</osisText></osis>\n";

// Three books of two chapters each, so that the run has steps enough to be stopped between.
std::string OsisTreLibri()
{
    std::string osis = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText><header><work><title>Tre</title>"
                       "</work></header>\n";
    for (const char* libro : {"Gen", "Exod", "Lev"}) {
        osis += "<div type=\"book\" osisID=\"" + std::string(libro) + "\">";
        for (int c = 1; c <= 2; ++c)
            osis += "<chapter><verse osisID=\"" + std::string(libro) + "." + std::to_string(c) +
                ".1\">Parola.</verse></chapter>";
        osis += "</div>\n";
    }
    return osis + "</osisText></osis>\n";
}

// Presses the progress window's Close as the user does: a click through the window system, which
// a modal window would hold back.
void CliccaChiudi(TfProgresso& progresso)
{
    ASSERT_TRUE(progresso.isVisible());
    auto* chiudi = progresso.findChild<QPushButton*>("bChiudi");
    QTest::mouseClick(progresso.windowHandle(), Qt::LeftButton, {}, chiudi->mapTo(&progresso, chiudi->rect().center()));
}

class FinImportaQuorel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
        ImpostaLinguaInterfaccia(&testi);
        testsupport::FixtureTranslation vecchia;
        vecchia.name = "Vecchia";
        vecchia.books.push_back({{testsupport::verse("Vecchio testo.")}});
        testsupport::writeTranslation(dir / "datiVecchia", vecchia);
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"Vecchia"});
        contesto.ImpostaServizi(&servizi);
        ASSERT_TRUE(contesto.RendiCorrente(0));
    }
    void TearDown() override { ImpostaLinguaInterfaccia(nullptr); }

    // Opens the OSIS window on `file` (remembered as the last one) and presses
    // OK, with the output folder it offers or `uscita`.
    bool ImportaOsis(const std::filesystem::path& file, const std::filesystem::path& uscita = {})
    {
        impostazioni.writeString("ImportaQuorel", "FileOSIS", QString::fromStdString(file.string()));
        auto* finestra = new TfImportaQuorel(contesto, 2, QString::fromStdString(dir.path().string()));
        if (!uscita.empty())
            finestra->findChild<QLineEdit*>("edDirOutput")->setText(QString::fromStdString(uscita.string()));
        return Premi(finestra);
    }

    // Presses OK; true when the window closed.
    static bool Premi(TfImportaQuorel* finestra)
    {
        QPointer<QWidget> aperta(finestra);
        finestra->show();
        finestra->findChild<QPushButton*>("bEsegui")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool chiusa = aperta.isNull();
        delete aperta.data();
        return chiusa;
    }

    platform::InterfaceTexts testi;
    testsupport::TempDir dir;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    ServiziProva servizi;
    Risposte risposte;
    platform::ScopedMessageSink sink{risposte};
};

}  // namespace

TEST(RigheRapporto, WordsEachLineAfterTheTitle)
{
    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
    ImpostaLinguaInterfaccia(&testi);
    EXPECT_TRUE(RigheRapporto({}).isEmpty());
    const QStringList righe = RigheRapporto({{TestoRapporto::VersettiTroppi, "Genesis 3"},
                                             {TestoRapporto::NessunTesto},
                                             {TestoRapporto::FileIlleggibile, "/tmp/caf\xe8{x}"}});
    EXPECT_EQ(righe,
              (QStringList{TestoInterfaccia(2888), "", TestoInterfaccia(2871) + "Genesis 3", TestoInterfaccia(2887),
                           TestoInterfaccia(2879) + QString::fromUtf8("/tmp/cafè{x}")}));
    const std::string rtf = DocumentoRighe(righe);
    EXPECT_NE(rtf.find("/tmp/caf\\'e8\\{x\\}\\par"), std::string::npos) << rtf;
    ImpostaLinguaInterfaccia(nullptr);
}

TEST(FinImportaQuorelLingue, RememberedCodeSelectsItsItem)
{
    const struct {
        int codice;
        int voce;
    } casi[] = {{0, 0}, {6, 6}, {20, 7}, {10, 8}, {11, 9}, {-1, 10}, {100, 10}, {7, 10}, {256 + 20, 7}};
    for (const auto& c : casi) {
        EXPECT_EQ(TfImportaQuorel::VoceCodice(c.codice), c.voce) << c.codice;
        if (c.codice == -1 || (c.codice >= 0 && c.codice < 100 && c.voce != 10)) {
            EXPECT_EQ(TfImportaQuorel::CodiceVoce(c.voce), c.codice) << c.voce;
        }
    }
}

TEST_F(FinImportaQuorel, OkNeedsAnInputAndAnOutput)
{
    auto* finestra = new TfImportaQuorel(contesto, 2, QString::fromStdString(dir.path().string()));
    auto* ok = finestra->findChild<QPushButton*>("bEsegui");
    auto* ingresso = finestra->findChild<QLineEdit*>("edDirInput");
    auto* uscita = finestra->findChild<QLineEdit*>("edDirOutput");
    EXPECT_TRUE(ingresso->text().isEmpty()) << "no remembered OSIS file";
    EXPECT_FALSE(ok->isEnabled());
    uscita->setText("/x/Datiweb/");
    EXPECT_FALSE(ok->isEnabled());
    ingresso->setText("/x/web.osis.xml");
    EXPECT_TRUE(ok->isEnabled());
    uscita->clear();
    EXPECT_FALSE(ok->isEnabled());
    delete finestra;
}

TEST_F(FinImportaQuorel, ImportedTranslationIsListedAndOpensAtOnce)
{
    QMenu testo;
    QMenu osis;
    testo.addAction("Vecchia");
    osis.addAction("Vecchia");
    CollegaEsportazione(contesto, testo, osis, QString::fromStdString(dir.path().string()));
    testsupport::writeFile(dir / "nuova.osis.xml", osisGenesi);
    ASSERT_TRUE(ImportaOsis(dir / "nuova.osis.xml"));
    for (const QMenu* menu : {&testo, &osis}) {
        ASSERT_EQ(menu->actions().size(), 2) << "the export submenus list it";
        EXPECT_EQ(menu->actions()[1]->text(), "Nuova");
        EXPECT_TRUE(menu->actions()[1]->isEnabled());
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "Datinuova" / "nocc.ind")) << "default output: Dati + the file's name";
    ASSERT_EQ(contesto.Traduzioni(), (QStringList{"Vecchia", "Nuova"}));
    EXPECT_EQ(contesto.TraduzioneCorrente(), 0);
    EXPECT_TRUE(contesto.RendiCorrente(1));
    EXPECT_TRUE(contesto.RendiCorrente(0)) << "the old translation still opens after the list changed";
    // No parole_radici.txt: the report says so, under its title.
    ASSERT_EQ(servizi.titoli, QStringList{TestoInterfaccia(2889)});
    EXPECT_NE(servizi.documenti[0].find(TestoInterfaccia(2886).toStdString()), std::string::npos);
    EXPECT_EQ(impostazioni.readString("ImportaQuorel", "DirectoryOut", {}),
              QString::fromStdString((dir / "Datinuova").string()) + "/");
}

// The output folder offered is one where the program looks for translations at its next start: a
// folder of the translation's own among them, unless the last run's folder is one too and holds no
// other input's translation. The folder of translations itself, where the files would lie loose, is
// never offered.
TEST_F(FinImportaQuorel, TheOfferedOutputIsWhereTheNextStartLooks)
{
    const QString base = QString::fromStdString(dir.path().string()) + "/";
    std::filesystem::create_directories(dir / "libri");
    std::filesystem::create_directories(dir / "datiVuota");
    std::filesystem::create_directories(dir / "altrove" / "Datix");
    testsupport::writeFile(dir / "nuova.osis.xml", osisGenesi);
    impostazioni.writeString("ImportaQuorel", "FileOSIS", base + "nuova.osis.xml");
    impostazioni.writeString("ImportaQuorel", "DirectoryIn", base + "libri/");
    const struct {
        int modo;
        QString ricordata;
        QString offerta;
    } casi[] = {
        {2, "", base + "Datinuova/"},
        {2, base, base + "Datinuova/"},
        {2, base + "altrove/Datix/", base + "Datinuova/"},
        {2, base + "datiVuota/", base + "datiVuota/"},
        {2, base + "datiVecchia/", base + "Datinuova/"},
        {1, "", base + "Datilibri/"},
        {1, base, base + "Datilibri/"},
        {1, base + "datiVecchia", base + "Datilibri/"},
        {1, base + "datiVuota", base + "datiVuota"},
    };
    for (const auto& caso : casi) {
        impostazioni.writeString("ImportaQuorel", "DirectoryOut", caso.ricordata);
        auto* finestra = new TfImportaQuorel(contesto, caso.modo, base);
        EXPECT_EQ(finestra->findChild<QLineEdit*>("edDirOutput")->text(), caso.offerta)
            << caso.modo << " " << caso.ricordata.toStdString();
        delete finestra;
    }
}

// The output offered follows the input chosen, until the user changes it.
TEST_F(FinImportaQuorel, TheOfferedOutputFollowsTheInputUntilTheUserChangesIt)
{
    const QString base = QString::fromStdString(dir.path().string()) + "/";
    auto* finestra = new TfImportaQuorel(contesto, 2, base);
    auto* ingresso = finestra->findChild<QLineEdit*>("edDirInput");
    auto* uscita = finestra->findChild<QLineEdit*>("edDirOutput");
    EXPECT_EQ(uscita->text(), "") << "no OSIS file remembered";
    ingresso->setText("/x/web.osis.xml");
    EXPECT_EQ(uscita->text(), base + "Datiweb/");
    EXPECT_TRUE(finestra->findChild<QPushButton*>("bEsegui")->isEnabled());
    ingresso->setText("/x/kjv.xml");
    EXPECT_EQ(uscita->text(), base + "Datikjv/");
    uscita->setText(base + "DatiMia/");
    ingresso->setText("/x/web.osis.xml");
    EXPECT_EQ(uscita->text(), base + "DatiMia/");
    delete finestra;
}

// Both import windows in a row, each run with the folder it offers, after a run that remembered the
// folder of translations itself: each translation has a folder of its own there, and the next start
// finds both.
TEST_F(FinImportaQuorel, TranslationsImportedWhereOfferedAreFoundAtTheNextStart)
{
    const QString base = QString::fromStdString(dir.path().string()) + "/";
    impostazioni.writeString("ImportaQuorel", "DirectoryOut", base);
    std::filesystem::create_directories(dir / "libri");
    testsupport::writeFile(dir / "libri" / (contesto.Testo().Libro(1) + ".txt"), "In principio.\r\n");
    impostazioni.writeString("ImportaQuorel", "DirectoryIn", base + "libri/");
    impostazioni.writeString("ImportaQuorel", "VersioneNome", "Testuale");
    ASSERT_TRUE(Premi(new TfImportaQuorel(contesto, 1, base)));
    testsupport::writeFile(dir / "nuova.osis.xml", osisGenesi);
    ASSERT_TRUE(ImportaOsis(dir / "nuova.osis.xml"));
    EXPECT_TRUE(risposte.testi.isEmpty()) << "no translation was in the way";
    EXPECT_FALSE(std::filesystem::exists(dir / "nocc.ind")) << "nothing loose among the translations";

    TNota note{std::filesystem::path()};
    TTesto prossimo(QUOREL_INSTALL_DIR, {dir.path()}, &note, 1);
    std::vector<std::string> nomi;
    for (int n = 1; n <= prossimo.nVersioni(); ++n)
        nomi.push_back(prossimo.VersioneNome(n));
    EXPECT_EQ(nomi, (std::vector<std::string>{"Nuova", "Testuale", "Vecchia"}));
}

TEST_F(FinImportaQuorel, ReplacingATranslationAsksAndAFailedRunKeepsTheOld)
{
    const std::string vecchio = testsupport::readFile(dir / "datiVecchia" / "nocc.ind");
    testsupport::writeFile(dir / "v.xml", osisGenesi);

    risposte.risposta = platform::MessageAnswer::No;
    EXPECT_FALSE(ImportaOsis(dir / "v.xml", dir / "datiVecchia")) << "refused: the window stays for another output";
    ASSERT_EQ(risposte.testi.size(), 1);
    EXPECT_TRUE(risposte.testi[0].contains("datiVecchia"));
    EXPECT_EQ(testsupport::readFile(dir / "datiVecchia" / "nocc.ind"), vecchio);

    // Accepted, but the file is cut short: nothing replaced, the report says why.
    risposte.risposta = platform::MessageAnswer::Yes;
    testsupport::writeFile(dir / "v.xml", osisGenesi.substr(0, osisGenesi.find("And the")));
    EXPECT_TRUE(ImportaOsis(dir / "v.xml", dir / "datiVecchia"));
    EXPECT_EQ(testsupport::readFile(dir / "datiVecchia" / "nocc.ind"), vecchio);
    EXPECT_EQ(contesto.Traduzioni(), QStringList{"Vecchia"});
    ASSERT_EQ(servizi.documenti.size(), 1u);
    EXPECT_NE(servizi.documenti[0].find(TestoInterfaccia(2890).trimmed().toStdString()), std::string::npos);
}

// A relative output folder is one of the user's translations, named as the program looks for
// them: the new one is listed at once, whatever folder the program was started from. The folder of
// translations itself gives the new one a folder of its own there.
TEST_F(FinImportaQuorel, RelativeOutputGoesAmongTheTranslations)
{
    std::filesystem::create_directories(dir / "avvio");
    const std::filesystem::path prima = std::filesystem::current_path();
    std::filesystem::current_path(dir / "avvio");
    testsupport::writeFile(dir / "nuova.osis.xml", osisGenesi);
    const struct {
        QString scritta;
        const char* cartella;
    } casi[] = {{"Prova", "DatiProva"},
                {"datiAltra/", "datiAltra"},
                {QString::fromStdString(dir.path().string()), "Datinuova"}};
    for (const auto& caso : casi) {
        auto* finestra = new TfImportaQuorel(contesto, 2, QString::fromStdString(dir.path().string()));
        finestra->findChild<QLineEdit*>("edDirInput")
            ->setText(QString::fromStdString((dir / "nuova.osis.xml").string()));
        finestra->findChild<QLineEdit*>("edDirOutput")->setText(caso.scritta);
        EXPECT_TRUE(Premi(finestra)) << caso.cartella;
        EXPECT_TRUE(std::filesystem::exists(dir / caso.cartella / "nocc.ind")) << caso.cartella;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "nocc.ind")) << "nothing loose among the translations";
    std::filesystem::current_path(prima);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "avvio"));
    EXPECT_EQ(contesto.Traduzioni(), (QStringList{"Vecchia", "Nuova"}));
}

TEST_F(FinImportaQuorel, MissingOsisFileIsToldAndWritesNothing)
{
    auto* finestra = new TfImportaQuorel(contesto, 2, QString::fromStdString(dir.path().string()));
    finestra->findChild<QLineEdit*>("edDirInput")->setText(QString::fromStdString((dir / "manca.xml").string()));
    finestra->findChild<QLineEdit*>("edDirOutput")->setText(QString::fromStdString((dir / "Datimanca").string()));
    EXPECT_TRUE(Premi(finestra));
    ASSERT_EQ(risposte.testi.size(), 1);
    EXPECT_EQ(risposte.testi[0],
              TestoInterfaccia(1937).replace("%s", QString::fromStdString((dir / "manca.xml").string())));
    EXPECT_FALSE(std::filesystem::exists(dir / "Datimanca" / "nocc.ind"));
    EXPECT_TRUE(servizi.titoli.isEmpty());
}

// The export tells where it wrote, and the import window next offers the
// exported file; a folder that cannot be made is told and nothing is written.
TEST_F(FinImportaQuorel, ExportIsToldAndOfferedToTheNextImport)
{
    const QString base = QString::fromStdString(dir.path().string()) + "/";
    const EsitoEsportazione esito = Esporta(contesto, 0, FormaEsportazione::Osis, base);
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    ASSERT_TRUE(std::filesystem::exists(esito.file));
    const QString file = QString::fromStdString(esito.file.string());
    ASSERT_EQ(risposte.testi.size(), 1);
    EXPECT_EQ(risposte.testi[0], TestoInterfaccia(1938).replace("%s", file));
    auto* finestra = new TfImportaQuorel(contesto, 2, base);
    EXPECT_EQ(finestra->findChild<QLineEdit*>("edDirInput")->text(), file);
    delete finestra;

    testsupport::writeFile(dir / "bloccata", "not a folder");
    const EsitoEsportazione fallita =
        Esporta(contesto, 0, FormaEsportazione::Testo, QString::fromStdString((dir / "bloccata").string()) + "/");
    EXPECT_EQ(fallita.stato, CodiceEsportazione::CartellaNonCreata);
    ASSERT_EQ(risposte.testi.size(), 2);
    EXPECT_TRUE(risposte.testi[1].startsWith(TestoInterfaccia(1935).section("%s", 0, 0)))
        << risposte.testi[1].toStdString();
}

// Exporting another translation works on it inside a session: the user's current translation, the
// one the status bar names and the info bar searches, stays current, in the context and the engine.
TEST_F(FinImportaQuorel, AnExportLeavesTheCurrentTranslationCurrent)
{
    testsupport::FixtureTranslation altra;
    altra.name = "Altra";
    altra.books.push_back({{testsupport::verse("Altro testo.")}});
    testsupport::writeTranslation(dir / "datiAltra", altra);
    MotoreModificabile(contesto).CercaVersioni(dir.path());
    contesto.ImpostaTraduzioni({"Vecchia", "Altra"});
    ASSERT_TRUE(contesto.RendiCorrente(0));
    for (const FormaEsportazione forma : {FormaEsportazione::Osis, FormaEsportazione::Testo}) {
        const EsitoEsportazione esito =
            Esporta(contesto, 1, forma, QString::fromStdString((dir / "uscita").string()) + "/");
        ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
        EXPECT_EQ(contesto.TraduzioneCorrente(), 0);
        EXPECT_EQ(contesto.Testo().VersioneNome(contesto.Testo().VersioneAttuale()), "Vecchia");
    }
    EXPECT_EQ(Esporta(contesto, 2, FormaEsportazione::Osis, QString::fromStdString(dir.path().string()) + "/").stato,
              CodiceEsportazione::VersioneNonTrovata);
}

// A plain-text export of a translation whose text holds a "/" (as an OSIS import keeps it) tells,
// after where it wrote, the verses that will not import as they are.
TEST_F(FinImportaQuorel, VersesThePlainTextFormCannotHoldAreTold)
{
    testsupport::FixtureTranslation barre;
    barre.name = "Barre";
    barre.books.push_back(
        {{testsupport::verse("Uno."), testsupport::FixtureVerse{{{"worth", " "}, {"1", "/"}, {"25th", "."}}}}});
    testsupport::writeTranslation(dir / "datiBarre", barre);
    MotoreModificabile(contesto).CercaVersioni(dir.path());
    contesto.ImpostaTraduzioni({"Vecchia", "Barre"});
    const EsitoEsportazione esito =
        Esporta(contesto, 1, FormaEsportazione::Testo, QString::fromStdString(dir.path().string()) + "/");
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    ASSERT_EQ(risposte.testi.size(), 2);
    EXPECT_EQ(risposte.testi[0], TestoInterfaccia(1939).replace("%s", QString::fromStdString(esito.cartella.string())));
    EXPECT_EQ(risposte.testi[1], TestoInterfaccia(1941).replace("%s", "Genesis 1:2"));
}

// Close on the progress window stops an import run from the (modal) import window: no translation
// folder is left, nothing new is listed. The import window itself, let go during the run, stays
// whole until the run is over and goes after.
TEST_F(FinImportaQuorel, CloseDuringAnImportLeavesNoTranslation)
{
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    testsupport::writeFile(dir / "tre.xml", OsisTreLibri());
    impostazioni.writeString("ImportaQuorel", "FileOSIS", QString::fromStdString((dir / "tre.xml").string()));
    auto* finestra = new TfImportaQuorel(contesto, 2, QString::fromStdString(dir.path().string()));
    QPointer<QWidget> aperta(finestra);
    int passi = 0;
    QTimer ogniPasso;
    QObject::connect(&ogniPasso, &QTimer::timeout, [&] {
        if (!progresso.isVisible())
            return;
        if (++passi == 1)
            finestra->deleteLater();
        else if (passi == 2)
            CliccaChiudi(progresso);
    });
    ogniPasso.start(0);
    finestra->show();
    finestra->findChild<QPushButton*>("bEsegui")->click();
    ogniPasso.stop();
    contesto.ImpostaProgresso(nullptr);
    EXPECT_GE(passi, 2);
    EXPECT_EQ(progresso.Tag, 1);
    EXPECT_FALSE(progresso.isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir / "Datitre")) << "a cancelled import leaves no folder";
    EXPECT_EQ(contesto.Traduzioni(), QStringList{"Vecchia"});
    ASSERT_FALSE(aperta.isNull()) << "kept whole while the run used it";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aperta.isNull());
}

// Escape on the progress window stops an export: the chapters done are kept, and the message says
// the export was cancelled and after which chapter, not that the translation was exported.
TEST_F(FinImportaQuorel, EscapeDuringAnExportKeepsTheChaptersDoneAndSaysSo)
{
    testsupport::FixtureTranslation lunga;
    lunga.name = "Lunga";
    lunga.books.push_back(
        {testsupport::chapter({"Uno."}), testsupport::chapter({"Due."}), testsupport::chapter({"Tre."})});
    testsupport::writeTranslation(dir / "datiLunga", lunga);
    MotoreModificabile(contesto).CercaVersioni(dir.path());
    contesto.ImpostaTraduzioni({"Vecchia", "Lunga"});
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    const QString base = QString::fromStdString(dir.path().string()) + "/";
    for (const FormaEsportazione forma : {FormaEsportazione::Osis, FormaEsportazione::Testo}) {
        risposte.testi.clear();
        int passi = 0;
        QTimer ogniPasso;
        QObject::connect(&ogniPasso, &QTimer::timeout, [&] {
            if (progresso.isVisible() && ++passi == 1)
                QTest::keyClick(progresso.windowHandle(), Qt::Key_Escape);
        });
        ogniPasso.start(0);
        const EsitoEsportazione esito = Esporta(contesto, 1, forma, base);
        ogniPasso.stop();
        ASSERT_EQ(esito.stato, CodiceEsportazione::Annullata);
        const bool osis = forma == FormaEsportazione::Osis;
        const QString dove = QString::fromStdString((osis ? esito.file : esito.cartella).string());
        ASSERT_EQ(risposte.testi.size(), 1);
        EXPECT_TRUE(esito.finoA.ends_with(" 1")) << esito.finoA;
        QString atteso = TestoInterfaccia(osis ? 1942 : 1943);
        atteso.replace(atteso.indexOf("%s"), 2, DaMotore(esito.finoA));
        EXPECT_EQ(risposte.testi[0], atteso.replace("%s", dove));
        std::vector<std::filesystem::path> scritti;
        for (const auto& voce : std::filesystem::directory_iterator(esito.cartella))
            scritti.push_back(voce.path());
        ASSERT_EQ(scritti.size(), 1u) << "one file, and no file of a book not reached";
        const std::string scritto = testsupport::readFile(scritti[0]);
        EXPECT_NE(scritto.find("Uno."), std::string::npos) << scritto;
        EXPECT_EQ(scritto.find("Due."), std::string::npos) << scritto;
        std::filesystem::remove_all(esito.cartella);
    }
    contesto.ImpostaProgresso(nullptr);
}
