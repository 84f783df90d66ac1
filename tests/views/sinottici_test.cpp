// The synopsis window on the program's table: the panes of a section, each Gospel's arrows, the
// stored section brought into the table, the panes' share of the width, links in the panes.
#include "views/sinotticiform.h"

#include "platform/ui/arrowbutton.h"
#include "platform/ui/richtextview.h"
#include "tests/views/studio.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString CartellaDati = QStringLiteral(QUOREL_INSTALL_DIR "/data");
const QString Sezione = QStringLiteral("Interfaccia\\Sinottici");

class Sinottici : public Studio {
protected:
    void SetUp() override
    {
        Studio::SetUp();
        impostazioni.writeInteger(Sezione, "Brano", 0);
        impostazioni.writeInteger(Sezione, "Stato", 0);
        impostazioni.writeInteger(Sezione, "Larghezza", 441);
        impostazioni.writeInteger(Sezione, "Altezza", 321);
        for (const char* nome : {"Splitter1", "Splitter2", "Splitter3"})
            impostazioni.writeInteger(Sezione, nome, 108);
    }

    platform::TArrowButton* Freccia(TfSinottici& s, const QString& nome)
    {
        return s.findChild<platform::TArrowButton*>(nome);
    }
    std::string Pannello(TfSinottici& s, const char* nome)
    {
        return s.findChild<platform::RichTextView*>(nome)->toPlainText().toStdString();
    }
    // A click in the middle of the arrow's triangle. A press counts only inside the triangle as
    // painted, and an arrow just shown is painted when the window system asks: the window is
    // waited for until it is on the screen, and the arrow painted then.
    void Clic(TfSinottici& s, const QString& nome)
    {
        platform::TArrowButton* freccia = Freccia(s, nome);
        ASSERT_TRUE(freccia->isVisible()) << nome.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(freccia->window()));
        freccia->repaint();
        ASSERT_FALSE(freccia->HitRegion().isEmpty()) << nome.toStdString();
        QTest::mouseClick(freccia, Qt::LeftButton, {}, freccia->HitRegion().boundingRect().center());
    }
};

// Help opens the window's topic; it and Close stand whole in the bottom panel, side by side.
TEST_F(Sinottici, LaGuidaApreIlSuoArgomento)
{
    TfSinottici s(contesto, CartellaDati);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    auto* guida = s.findChild<QPushButton*>("bGuida");
    auto* chiudi = s.findChild<QPushButton*>("bChiudi");
    ASSERT_NE(guida, nullptr);
    EXPECT_EQ(guida->text(), TestoInterfaccia(2530));
    EXPECT_TRUE(guida->parentWidget()->rect().contains(guida->geometry()));
    EXPECT_TRUE(guida->parentWidget()->rect().contains(chiudi->geometry()));
    EXPECT_FALSE(guida->geometry().intersects(chiudi->geometry()));
    QTest::mouseClick(guida, Qt::LeftButton);
    EXPECT_EQ(servizi.guide, std::vector<int>{5650});
    EXPECT_TRUE(s.isVisible());
}

TEST_F(Sinottici, OgniVangeloSegueIlSuoOrdine)
{
    TfSinottici s(contesto, CartellaDati);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join('|').toStdString();

    // Row 0: four empty panes, no Gospel arrows, no way back.
    EXPECT_EQ(s.Sezione(), 0);
    for (const char* nome : {"reMatteo", "reMarco", "reLuca", "reAltro"})
        EXPECT_EQ(Pannello(s, nome), "") << nome;
    for (int g = 1; g <= 3; ++g)
        for (const QString& nome : {QString("arrSu%1").arg(g), QString("arrGiu%1").arg(g)})
            EXPECT_FALSE(Freccia(s, nome)->isVisible()) << nome.toStdString();
    EXPECT_FALSE(Freccia(s, "arrSinistra")->isEnabled());

    struct Caso {
        int da;
        const char* freccia;
        int a;
    };
    const Caso casi[] = {
        {18, "arrGiu1", 7},     // Matthew's "1:1-16" is out of his order: on to 01:18, not 01:01
        {134, "arrSu2", 133},   // Mark 08:34 back to 08:27
        {134, "arrGiu2", 135},  // and on to 09:02
        {1, "arrGiu3", 19},     // Luke's own order: 03:23 to 04:01
        {1, "arrSu1", 1},       // nothing before Matthew 1:1
        {267, "arrGiu2", 267},  // nothing after Mark 16:9
    };
    for (const Caso& c : casi) {
        s.VaiA(c.da);
        Clic(s, c.freccia);
        EXPECT_EQ(s.Sezione(), c.a) << c.da << " " << c.freccia;
    }
    s.VaiA(18);
    EXPECT_NE(Freccia(s, "arrSu1")->ButtonColor(), Freccia(s, "arrSu3")->ButtonColor());
    Clic(s, "arrDestra");
    EXPECT_EQ(s.Sezione(), 19);
    EXPECT_EQ(s.findChild<QComboBox*>("cbSezione")->currentIndex(), 19);
}

TEST_F(Sinottici, IQuattroPannelliDiUnaSezione)
{
    TfSinottici s(contesto, CartellaDati);
    s.show();
    s.VaiA(120);  // the feeding of the five thousand
    const std::string matteo = Pannello(s, "reMatteo");
    EXPECT_NE(matteo.find("Matthew 14 13"), std::string::npos) << matteo;
    EXPECT_NE(matteo.find("Matthew 14 21"), std::string::npos) << matteo;
    EXPECT_EQ(matteo.find("Matthew 14 22"), std::string::npos) << matteo;
    EXPECT_NE(Pannello(s, "reMarco").find("Mark 6 44"), std::string::npos);
    EXPECT_NE(Pannello(s, "reLuca").find("Luke 9 10"), std::string::npos);
    // John is not in this translation: its pane shows no text.
    EXPECT_EQ(QString::fromStdString(Pannello(s, "reAltro")).trimmed(), "");
}

TEST_F(Sinottici, SezioneMemorizzataRiportataNellaTabella)
{
    struct Caso {
        QString memorizzata;
        int sezione;
    };
    for (const Caso& c : {Caso{"999", 267}, Caso{"-4", 0}, Caso{"abc", 0}, Caso{"134", 134}}) {
        impostazioni.writeString(Sezione, "Brano", c.memorizzata);
        TfSinottici s(contesto, CartellaDati);
        s.show();
        EXPECT_EQ(s.Sezione(), c.sezione) << c.memorizzata.toStdString();
        s.VaiA(5);
        s.close();
        EXPECT_EQ(impostazioni.readInteger(Sezione, "Brano", -1, platform::Settings::anyInteger), 5);
    }
}

TEST_F(Sinottici, TabellaMancanteSegnalataESezioniVuote)
{
    TfSinottici s(contesto, QString::fromStdString(dir.path().string()));
    EXPECT_EQ(messaggi.testi.size(), 1);
    s.show();
    s.VaiA(120);
    EXPECT_EQ(Pannello(s, "reMatteo"), "");
}

TEST_F(Sinottici, IPannelliDeiVangeliSeguonoLaLarghezza)
{
    TfSinottici s(contesto, CartellaDati);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    ASSERT_EQ(s.width(), 441);
    auto* splitter = s.findChild<QSplitter*>();
    EXPECT_EQ(splitter->sizes().mid(0, 3), (QList<int>{108, 108, 108}));
    s.resize(882, 321);
    QApplication::processEvents();
    EXPECT_EQ(splitter->sizes().mid(0, 3), (QList<int>{216, 216, 216}));
    // The arrows stay centred over their panes.
    auto* marco = s.findChild<platform::RichTextView*>("reMarco");
    EXPECT_EQ(Freccia(s, "arrSu2")->x(), marco->x() + marco->width() / 2 - 10);
}

// What a followed link asked of the main window, one line per request.
struct ServiziCollegamenti : ServiziAssenti {
    void MostraRisultati(const QString& titolo, std::string) override { richieste.append("results " + titolo); }
    void ApriTraduzione(int traduzione, int libro, int capitolo, int versetto) override
    {
        richieste.append(QString("window %1 at %2 %3:%4").arg(traduzione).arg(libro).arg(capitolo).arg(versetto));
    }
    QStringList richieste;
};

class CollegamentiSinottici : public Sinottici {
protected:
    void SetUp() override
    {
        Sinottici::SetUp();
        contesto.ImpostaServizi(&servizi);
        finestra = std::make_unique<TfSinottici>(contesto, CartellaDati);
        finestra->show();
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    void TearDown() override
    {
        finestra.reset();
        contesto.ImpostaServizi(nullptr);
        Sinottici::TearDown();
    }

    // The pane shows `prima`, a green link `collegamento` and a full stop; the caret goes inside
    // the link. Answers the pane.
    platform::RichTextView& Collegamento(const char* nome, const QString& collegamento)
    {
        auto* pannello = finestra->findChild<platform::RichTextView*>(nome);
        pannello->loadRtf("{\\rtf1\\ansi{\\colortbl;\\red0\\green128\\blue0;}vedi \\ul\\cf1 " +
                          collegamento.toStdString() + "\\cf0\\ul0 .\\par }");
        pannello->setCaretPosition(static_cast<int>(pannello->toPlainText().indexOf(collegamento)) + 2);
        return *pannello;
    }

    ServiziCollegamenti servizi;
    std::unique_ptr<TfSinottici> finestra;
};

// A double click in any pane follows the link under it: one verse opens a browse window two
// verses before it, a passage shows as a result; a click on plain text follows nothing.
TEST_F(CollegamentiSinottici, DoppioClicInOgniPannello)
{
    struct Caso {
        const char* pannello;
        QString collegamento;
        QString richiesta;
    };
    const Caso casi[] = {
        {"reMatteo", Rif(40, "14:13"), "window 1 at 40 14:11"},

        {"reMarco", Rif(40, "14:13-15"), "results Matt 14:13-15 (B)"},
        {"reLuca", Rif(42, "9:10"), "window 1 at 42 9:8"},
        {"reAltro", Rif(1, "1:2"), "window 1 at 1 1:1"},
    };
    for (const Caso& c : casi) {
        servizi.richieste.clear();
        platform::RichTextView& pannello = Collegamento(c.pannello, c.collegamento);
        QTest::mouseDClick(pannello.viewport(), Qt::LeftButton, {}, pannello.cursorRect().center());
        EXPECT_EQ(servizi.richieste, QStringList{c.richiesta}) << c.pannello;
    }

    servizi.richieste.clear();
    platform::RichTextView& luca = Collegamento("reLuca", Rif(42, "9:10"));
    luca.setCaretPosition(1);
    QTest::mouseDClick(luca.viewport(), Qt::LeftButton, {}, luca.cursorRect().center());
    EXPECT_TRUE(servizi.richieste.isEmpty()) << servizi.richieste.join('|').toStdString();
    EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join('|').toStdString();
}

// The Jump command follows the link in the pane that has the focus; the pane's popup, in its own.
TEST_F(CollegamentiSinottici, ComandoSaltaEMenuDelPannello)
{
    RegistroComandi& comandi = contesto.Comandi();
    comandi.Dichiara("EditJump1");
    comandi.ImpostaAttiva(finestra.get());
    platform::RichTextView& luca = Collegamento("reLuca", Rif(42, "9:10"));
    Collegamento("reMatteo", Rif(40, "14:13"));
    luca.setFocus();
    ASSERT_TRUE(comandi.Esegui("EditJump1"));
    EXPECT_EQ(servizi.richieste, QStringList{"window 1 at 42 9:8"});

    servizi.richieste.clear();
    platform::RichTextView& altro = Collegamento("reAltro", Rif(42, "9:10-12"));
    QStringList voci;  // the popup's items, with "-" for a disabled one
    QTimer::singleShot(0, [&voci] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* voce : menu->actions())
            voci.append(voce->objectName() + (voce->isEnabled() ? "" : "-"));
        if (auto* salta = menu->findChild<QAction*>("pmIper"))
            salta->trigger();
        menu->close();
    });
    emit altro.customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(voci, (QStringList{"pmCopia-", "pmIper", "pmGuida"}));  // nothing selected to copy
    EXPECT_EQ(servizi.richieste, QStringList{"results Luke 9:10-12 (B)"});
    comandi.ImpostaAttiva(nullptr);
}

}  // namespace
