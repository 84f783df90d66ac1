// The text engine object: on an engine of its own, bound to the program's engine, and unbound.
#include "automation/objects/oggettoquoreltesto.h"
#include "automation/script/motorescript.h"
#include "engine/rtfstream.h"
#include "platform/ui/formattext.h"
#include "tests/automation/objects/contestooggetti.h"
#include "tests/support/motoremodificabile.h"

#include <climits>
#include <functional>
#include <utility>

namespace {

using OggettoQuorelTestoTest = ContestoOggetti;

TEST_F(OggettoQuorelTestoTest, AnEngineOfItsOwnAnswersBooksReferencesWordsPassagesAndSearches)
{
    OggettoQuorelTesto q(contesto);
    int creati = 0;
    QObject::connect(&q, &OggettoQuorelTesto::MotoreCreato, [&] { ++creati; });
    ASSERT_TRUE(q.Crea(256));  // the low byte: Italian
    EXPECT_EQ(creati, 1);
    EXPECT_EQ(q.Libro(1), "Genesi");
    EXPECT_EQ(q.LibroAbbreviazione(1), "ge");
    EXPECT_EQ(q.nVersioni(), 3);
    EXPECT_EQ(q.VersioneAttuale(), 1);
    ASSERT_TRUE(q.CambiaVersione("A"));
    EXPECT_EQ(q.nLibri(), 66);
    EXPECT_EQ(q.nCapitoli(1), 3);
    EXPECT_EQ(q.nVersetti(1, 2), 3);

    const QString codice = q.ConverteRiferimento("Gn 2:3");
    ASSERT_EQ(codice.size(), 6);
    EXPECT_EQ(q.Versetto(codice.left(3)), 6);
    EXPECT_EQ(q.TrovaVersetto(6), codice.left(3));
    EXPECT_EQ(q.FormattaRiferimento(codice), "Genesi 2:3");
    EXPECT_TRUE(q.Brano("Gn 2:3").contains("Poi tre."));

    const int luce = q.TrovaVocaro("luce");
    ASSERT_GT(luce, 0);
    EXPECT_EQ(q.Vocaro(luce), "luce");
    EXPECT_EQ(q.nVolteVocaro(luce), 6);
    EXPECT_EQ(q.RicercaVocaro(luce, q.ConverteRiferimento("Gn 3")).size(), 2 * 3);

    int errore = -1;
    EXPECT_TRUE(q.RicercaE("luce", "", errore).contains("luce"));
    EXPECT_EQ(errore, 0);
    const std::vector<std::pair<QString, int>> stati = {{"", 3}, {"(luce", 1}, {"[luce", 2}};
    for (const auto& [frase, stato] : stati) {
        q.RicercaE(frase, "", errore);
        EXPECT_EQ(errore, stato) << frase.toStdString();
    }
    EXPECT_FALSE(q.Fallito());

    ASSERT_TRUE(q.Crea(3));
    EXPECT_EQ(q.Libro(1), "Genèse");
    ASSERT_TRUE(q.CambiaVersione("Vangeli"));
    EXPECT_EQ(q.VersioneLingua(), -1);
}

// A script reads a syntax error as 100 plus its 1-based place in the normalised text, and every
// other outcome as its code.
TEST_F(OggettoQuorelTestoTest, SearchOutcomesReachScriptsAsTheirNumbers)
{
    OggettoQuorelTesto q(contesto);
    ASSERT_TRUE(q.Crea(256));
    ASSERT_TRUE(q.CambiaVersione("A"));
    struct Caso {
        QString frase, riferimento;
        int errore;
    };
    const Caso casi[] = {
        {"luce", "", 0}, {"luce@", "", 105}, {"~luce", "", 101}, {"[luce", "", 2}, {"luce", "Zz 99", 4}};
    for (const Caso& c : casi) {
        int errore = -1;
        q.RicercaE(c.frase, c.riferimento, errore);
        EXPECT_EQ(errore, c.errore) << c.frase.toStdString() << " " << c.riferimento.toStdString();
    }
}

TEST_F(OggettoQuorelTestoTest, OptionsGoThroughTheirSettersAndStyleFlagsAreWrittenDirectly)
{
    OggettoQuorelTesto q(contesto);
    ASSERT_TRUE(q.Crea());
    q.SetFormatoTesto(7);
    EXPECT_EQ(q.FormatoTesto(), 1);
    q.SetFormatoTesto(258);
    EXPECT_EQ(q.FormatoTesto(), 2);
    q.SetFormatoRifFormato(4);
    EXPECT_EQ(q.FormatoRifFormato(), 1);
    q.SetFormatoFontDimensione(0);
    EXPECT_EQ(q.FormatoFontDimensione(), 10);
    EXPECT_FALSE(q.FormatoParoleRicercateG());
    q.SetFormatoParoleRicercateG(true);
    EXPECT_TRUE(q.FormatoParoleRicercateG());
    EXPECT_FALSE(q.FormatoParoleRicercateC());
    q.SetFormatoMultipleVolte(true);
    EXPECT_TRUE(q.FormatoMultipleVolte());
    // The program's own options are not the object's.
    EXPECT_FALSE(contesto.Testo().Formato.ParoleRicercate.Grassetto);
    EXPECT_EQ(contesto.Testo().Formato.Testo(), 1);
}

// The script host's object works on the program's own engine: a translation changed and options
// set by a script hold for the user's next rendering.
TEST_F(OggettoQuorelTestoTest, BoundToTheProgramItWorksOnTheProgramsEngine)
{
    MotoreModificabile(contesto).Formato.SetRifTipo(1);
    OggettoQuorelTesto q(contesto);
    q.LegaMotoreProgramma();
    EXPECT_EQ(q.VersioneNome(q.VersioneAttuale()), "A");
    EXPECT_FALSE(q.CambiaVersione("b"));
    EXPECT_EQ(Corrente(), "A");
    ASSERT_TRUE(q.CambiaVersione("B"));
    int errore = -1;
    EXPECT_TRUE(q.RicercaE("tenebre", "", errore).contains("tenebre"));
    EXPECT_EQ(errore, 0);
    EXPECT_EQ(q.VersioneNome(q.VersioneAttuale()), "B");
    EXPECT_EQ(Corrente(), "B");
    q.SetFormatoRifTipo(2);
    EXPECT_EQ(q.FormatoRifTipo(), 2);
    EXPECT_EQ(contesto.Testo().Formato.RifTipo(), 2);

    // Distruggi lets the program's engine go and no more.
    q.Distruggi();
    q.nVersioni();
    EXPECT_TRUE(q.Fallito());
    EXPECT_EQ(contesto.Testo().nVersioni(), 3);
}

TEST_F(OggettoQuorelTestoTest, UnboundEveryMemberNeedingAnEngineFails)
{
    OggettoQuorelTesto q(contesto);
    int errore = 0;
    const std::vector<std::function<void()>> membri = {
        [&] { q.nVersioni(); },
        [&] { q.Libro(1); },
        [&] { q.SetLibro(1, "x"); },
        [&] { q.ConverteRiferimento("Gn 1"); },
        [&] { q.Brano("Gn 1"); },
        [&] { q.RicercaE("luce", "", errore); },
        [&] { q.nParole(); },
        [&] { q.CambiaVersione("A"); },
        [&] { q.FormatoTesto(); },
        [&] { q.SetFormatoRiferimentiS(true); },
        [&] { q.SetFormatoFontNome("x"); },
        [&] { q.Lingua(); },
    };
    for (std::size_t i = 0; i < membri.size(); ++i) {
        q.AzzeraErrore();
        membri[i]();
        EXPECT_TRUE(q.Fallito()) << "member " << i;
        EXPECT_EQ(q.Errore(), TestoInterfaccia(30601));
    }
}

TEST_F(OggettoQuorelTestoTest, CreaInAFolderWithoutTranslationsAnswersFalse)
{
    testsupport::TempDir vuota;
    contesto.ImpostaOrigineMotore({QUOREL_INSTALL_DIR, {vuota.path()}, nullptr});
    OggettoQuorelTesto q(contesto);
    EXPECT_FALSE(q.Crea());
    EXPECT_EQ(q.nVersioni(), 0);
    EXPECT_FALSE(q.Fallito());
}

// A font size outside what the documents hold is refused with the object's error, whether a
// client or a script sets it; the size stays as it was and passages render as before.
TEST_F(OggettoQuorelTestoTest, AFontSizeOutsideWhatDocumentsHoldIsRefusedWithTheObjectsError)
{
    OggettoQuorelTesto q(contesto);
    ASSERT_TRUE(q.Crea());
    const std::pair<int, bool> casi[] = {{1, true},        {1638, true},     {0, false},
                                         {-1, false},      {1639, false},    {1 << 30, false},
                                         {INT_MAX, false}, {INT_MIN, false}, {12, true}};
    for (const auto& [punti, accettata] : casi) {
        const int prima = q.FormatoFontDimensione();
        q.AzzeraErrore();
        q.SetFormatoFontDimensione(punti);
        EXPECT_EQ(q.Fallito(), !accettata) << punti;
        EXPECT_EQ(q.FormatoFontDimensione(), accettata ? punti : prima) << punti;
        if (!accettata) {
            EXPECT_EQ(q.Errore(), platform::formatText(TestoInterfaccia(30605), QString::number(punti)));
        }
    }
    EXPECT_TRUE(q.Brano("Gn 2:3").contains("\\fs24"));

    // From a script: the assignment ends the script with the object's error, in either language.
    const std::pair<TipoScript, QString> script[] = {
        {TipoScript::VBScript, "Sub Main()\r\n QuorelTesto.FormatoFontDimensione = 1073741824\r\nEnd Sub"},
        {TipoScript::JScript, "function Main() { QuorelTesto.FormatoFontDimensione = 1073741824; }"},
    };
    for (const auto& [tipo, codice] : script) {
        auto motore = CreaMotoreScript(tipo, {});
        motore->AggiungiOggetto("QuorelTesto", &q);
        ASSERT_FALSE(motore->AggiungiCodice(codice));
        const std::optional<ErroreScript> errore = motore->Esegui("Main");
        ASSERT_TRUE(errore) << codice.toStdString();
        EXPECT_EQ(errore->sorgente, "Quorel.QuorelTesto");
        EXPECT_EQ(errore->descrizione, platform::formatText(TestoInterfaccia(30605), "1073741824"));
        EXPECT_EQ(q.FormatoFontDimensione(), 12);
    }
}

// A passage that names a long verse hundreds of times stops at what one reply on the bus carries,
// with the builder's error, for a client and a script alike; the object answers the next call.
// Past what one builder holds, within a reply, it comes back whole.
TEST_F(OggettoQuorelTestoTest, APassagePastWhatADocumentHoldsIsRefusedAndTheObjectGoesOn)
{
    // Some 84,000 bytes a verse: 640 times over is more than a reply may take.
    std::string lungo;
    for (int i = 0; i < 12'000; ++i)
        lungo += " parola";
    testsupport::writeTranslation(dir.path() / "datiLunga",
                                  {.books = {{testsupport::chapter({lungo + ".", "Breve."})}}, .name = "Lunga"});
    OggettoQuorelTesto q(contesto);
    ASSERT_TRUE(q.Crea());
    ASSERT_TRUE(q.CambiaVersione("Lunga"));
    EXPECT_GT(q.Brano(QString("Gn 1:1;").repeated(60)).size(), qsizetype{TRTFStream::LimiteTesto});
    EXPECT_FALSE(q.Fallito());
    const QString lista = QString("Gn 1:1;").repeated(640);
    EXPECT_TRUE(q.Brano(lista).isEmpty());
    EXPECT_TRUE(q.Fallito());
    EXPECT_EQ(q.Errore(), "Errore nell'aggiungere testo al controllo RTF.");
    q.AzzeraErrore();
    EXPECT_TRUE(q.Brano("Gn 1:2").contains("Breve."));
    EXPECT_FALSE(q.Fallito());

    auto motore = CreaMotoreScript(TipoScript::VBScript, {});
    motore->AggiungiOggetto("QuorelTesto", &q);
    ASSERT_FALSE(motore->AggiungiCodice("Sub Main()\r\n x = QuorelTesto.Brano(\"" + lista + "\")\r\nEnd Sub"));
    const std::optional<ErroreScript> errore = motore->Esegui("Main");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->sorgente, "Quorel.QuorelTesto");
    EXPECT_EQ(errore->descrizione, "Errore nell'aggiungere testo al controllo RTF.");
}

}  // namespace
