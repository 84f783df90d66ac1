#include "shell/collegamento.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/httpserver.h"

#include <QFile>
#include <QMenu>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

class Collegamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(FileImpostazioni());
        cartella.ScriviLinguaDiProva("qrlintit.txt");
        cartella.ScriviTraduzione("Prova");
    }
    void TearDown() override { QFile::remove(FileImpostazioni()); }

    AmbientePrincipale Ambiente() const
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        ambiente.indirizzoElenco = QString::fromStdString(server.url("/online/versioni.txt"));
        return ambiente;
    }

    static QStringList Voci(TfPrincipale& finestra, const char* menu)
    {
        QStringList voci;
        for (QAction* azione : finestra.Menu(menu)->actions())
            voci << azione->text();
        return voci;
    }

    CartellaProgramma cartella;
    testsupport::HttpServer server;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

TEST_F(Collegamento, AddsTheSafeOnlineEntriesOnceAndSaysWhenAlreadyConnected)
{
    server.page("/online/versioni.txt", "Prova,v,66,\r\n"            // installed: skipped
                                        "Sostituita,v,66,Prova\r\n"  // its installed name is here
                                        "Nuova,v,73,\r\n"
                                        "../../chiave,v,66,\r\n"     // unsafe names never get in
                                        "Evil\tName,c,0,\r\n"
                                        "Coll,c,0,\r\n");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("ToolsCollega1"));
    EXPECT_TRUE(messaggi.messaggi.empty());
    EXPECT_TRUE(finestra.Collegato);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"Prova", "Nuova (I)"}));
    EXPECT_EQ(finestra.Contesto().FlagTraduzioni().size(), 2u);
    EXPECT_EQ(Voci(finestra, "pmTradStato"), (QStringList{"Prova", "Nuova (I)"}));
    EXPECT_EQ(finestra.Menu("pmTradStato")->actions().last()->data().toInt(), 1);
    const QStringList collezioni = finestra.Contesto().Collezioni();
    for (const char* nome : {"Coll (I)", "Studi biblici (I)", "Nomi della Quorel (I)"})
        EXPECT_TRUE(collezioni.contains(nome)) << nome;
    for (const QString& nome : collezioni)
        EXPECT_FALSE(nome.contains("..") || nome.contains('\t')) << nome.toStdString();
    EXPECT_TRUE(Voci(finestra, "pmNota1").contains("Coll (I)"));

    finestra.Contesto().Comandi().Esegui("ToolsCollega1");
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "T1967");
    EXPECT_EQ(messaggi.messaggi[0].caption, "T30");
    EXPECT_EQ(server.requests().size(), 1u) << "already connected: the list is not asked again";
    EXPECT_EQ(finestra.Contesto().Traduzioni().size(), 2);
}

TEST_F(Collegamento, AFailedListIsReportedAndConnectCanBeTriedAgain)
{
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    auto* collegamento = finestra.findChild<TCollegamento*>();
    EXPECT_FALSE(collegamento->Collega());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "T1960");
    EXPECT_EQ(messaggi.messaggi[0].text, "T1962: Not Found\r\nT1964: 404");
    EXPECT_FALSE(finestra.Collegato);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), QStringList{"Prova"});

    server.page("/online/versioni.txt", "Nuova,v,66,\r\n");
    EXPECT_TRUE(collegamento->Collega());
    EXPECT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"Prova", "Nuova (I)"}));
}

}  // namespace
