// The synopsis window on the program's table: the panes of a section, each Gospel's arrows, the
// stored section brought into the table, the panes' share of the width.
#include "views/sinotticiform.h"

#include "platform/ui/arrowbutton.h"
#include "platform/ui/richtextview.h"
#include "tests/views/studio.h"

#include <QComboBox>
#include <QSplitter>
#include <QTest>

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
    // A click in the middle of the arrow's triangle.
    void Clic(TfSinottici& s, const QString& nome)
    {
        QApplication::processEvents();  // a press counts only inside the triangle as painted
        platform::TArrowButton* freccia = Freccia(s, nome);
        ASSERT_TRUE(freccia->isVisible()) << nome.toStdString();
        ASSERT_FALSE(freccia->HitRegion().isEmpty()) << nome.toStdString();
        QTest::mouseClick(freccia, Qt::LeftButton, {}, freccia->HitRegion().boundingRect().center());
    }
};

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
        EXPECT_EQ(impostazioni.readInteger(Sezione, "Brano", -1), 5);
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

}  // namespace
