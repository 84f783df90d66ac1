#include "app/tipofinestra.h"
#include "shell/guida.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const QString kGuida = QString(QUOREL_INSTALL_DIR) + "/help/";

TEST(Guida, EveryPageInEveryLanguageAndEveryLinkLeadsToAPage)
{
    const QStringList pagine = {"index", "indice", "lezioni", "principale", "sfogliare"};
    static const QRegularExpression link(R"re(href="([^"]*)")re");
    for (const QString& pagina : pagine) {
        for (const QString suffisso : {".html", ".it.html", ".es.html", ".fr.html", ".ro.html"}) {
            const QString file = pagina + suffisso;
            QFile f(kGuida + file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            const QString html = QString::fromUtf8(f.readAll());
            EXPECT_TRUE(html.contains("<title>")) << file.toStdString();
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString destinazione = it.next().captured(1);
                EXPECT_TRUE(QFile::exists(kGuida + destinazione)) << file.toStdString() << " -> "
                                                                  << destinazione.toStdString();
                EXPECT_TRUE(destinazione.endsWith(suffisso) &&
                            (suffisso != ".html" || destinazione.count('.') == 1))
                    << file.toStdString() << " links across languages: " << destinazione.toStdString();
            }
        }
    }
}

TEST(Guida, AWindowsContextOpensItsPageInTheLanguage)
{
    const struct {
        TipoFinestra tipo;
        const char* lingua;
        const char* pagina;
    } casi[] = {{TipoFinestra::Sfogliare, "en", "sfogliare.html"},
                {TipoFinestra::Sfogliare, "it", "sfogliare.it.html"},
                {TipoFinestra::Nessuna, "it", "index.it.html"},
                {TipoFinestra::Risultati, "en", "index.html"},
                {TipoFinestra::Sfogliare, "ro", "sfogliare.ro.html"},
                {TipoFinestra::Nessuna, "fr", "index.fr.html"},
                {TipoFinestra::Nessuna, "xx", "index.html"}};
    for (const auto& c : casi) {
        TfGuida guida(kGuida, c.lingua);
        guida.Mostra(TfGuida::PaginaDi(c.tipo));
        EXPECT_EQ(QFileInfo(guida.Browser()->source().toLocalFile()).fileName().toStdString(), c.pagina);
        EXPECT_FALSE(guida.Browser()->toPlainText().isEmpty());
    }
}

TEST(Guida, TheHelpCommandOpensTheActiveWindowsPage)
{
    const QString impostazioni = QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorel", "Quorel").fileName();
    QFile::remove(impostazioni);
    CartellaProgramma cartella;
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    std::filesystem::copy(kGuida.toStdString(), cartella.path() / "help");
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        TfPrincipale finestra(ambiente);
        ASSERT_TRUE(finestra.AvvioRiuscito());
        EXPECT_TRUE(finestra.Voce("HelpHelp1")->isVisible()) << "with the pages the help commands show";
        auto* sfogliare = new QWidget;
        ImpostaTipoFinestra(*sfogliare, TipoFinestra::Sfogliare);
        finestra.Contesto().MostraInArea(*sfogliare, {100, 100});
        ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("HelpHelp1"));
        auto* guida = finestra.findChild<TfGuida*>();
        ASSERT_TRUE(guida);
        EXPECT_TRUE(guida->Browser()->source().toLocalFile().endsWith("/help/sfogliare.it.html"));
        ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("HelpLesson1"));
        EXPECT_EQ(finestra.findChildren<TfGuida*>().size(), 1) << "one viewer";
        EXPECT_TRUE(guida->Browser()->source().toLocalFile().endsWith("/help/lezioni.it.html"));
    }
    EXPECT_TRUE(messaggi.messaggi.empty());
    QFile::remove(impostazioni);
}

}  // namespace
