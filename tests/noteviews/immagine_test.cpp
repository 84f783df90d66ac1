// The picture window with its map: areas hit at every zoom and their notes opened.
#include "editor/editor.h"
#include "noteviews/immagine.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/notes/fixture.h"
#include "tests/noteviews/contestonote.h"
#include "tests/support/eliminafinestre.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class Immagine : public testnote::ContestoNote {
protected:
    void SetUp() override
    {
        ContestoNote::SetUp();
        QImage immagine(200, 100, QImage::Format_RGB32);
        immagine.fill(Qt::darkGreen);
        ASSERT_TRUE(immagine.save(Percorso("Gerusalemme.png")));
        fixture::Write(dir / "Gerusalemme.qmb", "Collezione=Luoghi\r\nTempio=10,20,110,80\r\nVuota=150,0,199,99\r\n");
        const std::string nul(1, '\0');
        fixture::Collection(dir / "utente", "Luoghi", "Tempio\r\nVuota\r\n", fixture::Offsets({0, -1}), "Casa" + nul);
    }
    void TearDown() override
    {
        testsupport::eliminaFinestre(
            [](const QWidget& w) { return qobject_cast<const TfEditor*>(&w) || qobject_cast<const TfImmagine*>(&w); });
        ContestoNote::TearDown();
    }
    QString Percorso(const char* nome) const { return QString::fromStdString((dir / nome).string()); }

    static void Clic(QWidget& finestra, QPoint punto, Qt::MouseButton tasto = Qt::LeftButton)
    {
        QMouseEvent premuto(QEvent::MouseButtonPress, punto, finestra.mapToGlobal(punto), tasto, tasto, {});
        QApplication::sendEvent(&finestra, &premuto);
        QMouseEvent rilasciato(QEvent::MouseButtonRelease, punto, finestra.mapToGlobal(punto), tasto, {}, {});
        QApplication::sendEvent(&finestra, &rilasciato);
    }
    std::vector<TfEditor*> Editori() const
    {
        std::vector<TfEditor*> editori;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TfEditor*>(w))
                editori.push_back(e);
        return editori;
    }
};

}  // namespace

TEST_F(Immagine, AreasAreHitAtEveryZoomAndOpenTheirNotes)
{
    TfImmagine* finestra = TfImmagine::Apri(contesto, Percorso("Gerusalemme.png"));
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle(), "Gerusalemme");
    EXPECT_EQ(finestra->Collezione(), "Luoghi");
    EXPECT_EQ(finestra->size(), QSize(200, 100));
    EXPECT_EQ(finestra->ChiaveIn({60, 50}), "Tempio");

    finestra->ImpostaZoom(200);
    EXPECT_EQ(finestra->size(), QSize(400, 200));
    EXPECT_EQ(finestra->ChiaveIn({60, 50}), "Tempio");
    EXPECT_EQ(finestra->ChiaveIn({250, 50}), "");

    finestra->resize(400, 100);  // by hand: stretched, clicks follow the window
    EXPECT_EQ(finestra->Zoom(), -1);
    EXPECT_EQ(finestra->ChiaveIn({120, 40}), "Tempio");

    Clic(*finestra->Immagine(), {120, 40}, Qt::RightButton);
    EXPECT_TRUE(Editori().empty()) << "a right click opens nothing";
    Clic(*finestra->Immagine(), {120, 40});
    ASSERT_EQ(Editori().size(), 1u);
    EXPECT_EQ(Editori()[0]->Chiave(), "Tempio");
    EXPECT_EQ(Editori()[0]->Documento(), "Luoghi");

    // A note that exists without text: the user is told, and the note still opens to be written.
    Clic(*finestra->Immagine(), {350, 50});
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(Editori().size(), 2u);
}

// Without a map nothing is clickable; a map whose collection name leads elsewhere opens nothing;
// a file that is not a picture opens no window.
TEST_F(Immagine, MissingMapsUnsafeNamesAndBadFiles)
{
    std::filesystem::copy_file(dir / "Gerusalemme.png", dir / "Senza.png");
    TfImmagine* senza = TfImmagine::Apri(contesto, Percorso("Senza.png"));
    ASSERT_NE(senza, nullptr);
    EXPECT_EQ(senza->ChiaveIn({60, 50}), "");

    fixture::Write(dir / "Gerusalemme.qmb", "Collezione=../utente/Luoghi\r\nTempio=10,20,110,80\r\n");
    TfImmagine* rifiutata = TfImmagine::Apri(contesto, Percorso("Gerusalemme.png"));
    ASSERT_NE(rifiutata, nullptr);
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(rifiutata->ChiaveIn({60, 50}), "");

    fixture::Write(dir / "rotta.png", "non una immagine");
    EXPECT_EQ(TfImmagine::Apri(contesto, Percorso("rotta.png")), nullptr);
    EXPECT_EQ(TfImmagine::Apri(contesto, Percorso("manca.png")), nullptr);
    EXPECT_EQ(messaggi.testi.size(), 3u);
}

// A map without a collection line opens notes of the default collection.
TEST_F(Immagine, WithoutACollectionTheDefaultOneServes)
{
    fixture::Write(dir / "Gerusalemme.qmb", "Tempio=10,20,110,80\r\n");
    contesto.ImpostaCollezionePredefinita("Luoghi");
    TfImmagine* finestra = TfImmagine::Apri(contesto, Percorso("Gerusalemme.png"));
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->Collezione(), "Luoghi");
    EXPECT_EQ(finestra->ChiaveIn({60, 50}), "Tempio");
}

// An animated GIF plays through a movie, and its map works as for any picture.
TEST_F(Immagine, AnimatedGifPlays)
{
    const std::string frame = std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8) +
        std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 15);
    const std::string gif = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) +
        std::string("\x00\x00\x00\xFF\xFF\xFF", 6) + std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19) +
        frame + frame + ";";
    fixture::Write(dir / "Animata.gif", gif);
    fixture::Write(dir / "Animata.qmb", "Collezione=Luoghi\r\nTempio=0,0,0,0\r\n");
    TfImmagine* finestra = TfImmagine::Apri(contesto, Percorso("Animata.gif"));
    ASSERT_NE(finestra, nullptr);
    EXPECT_NE(finestra->findChild<QMovie*>(), nullptr);
    EXPECT_EQ(finestra->ChiaveIn({0, 0}), "Tempio");
}

// In the workspace a picture window opens whole wherever the windows already there stand: sized to
// its picture before it is placed, never larger than the workspace, with scroll bars where the
// picture is larger; a map's width limit keeps it within nine tenths of the workspace's width.
TEST_F(Immagine, PictureWindowsOpenWholeInsideTheWorkspace)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    contesto.ImpostaArea(&area);
    // A window on the left: the pictures go where there is room.
    contesto.MostraInArea(*new QWidget, {60, 40}, {450, 300});
    const struct {
        const char* nome;
        QSize misura;
        const char* mappa;
        QSize mostrata;
        bool scorre;
    } casi[] = {
        {"Quattrocento", {400, 200}, "", {400, 200}, false},
        {"Limitata", {1200, 300}, "Larghezza=1\r\n", {720, 180}, false},
        {"Grande", {1500, 1000}, "Collezione=Luoghi\r\nTempio=1400,900,1499,999\r\n", {1500, 1000}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QImage immagine(c.misura, QImage::Format_RGB32);
        immagine.fill(Qt::darkGreen);
        ASSERT_TRUE(immagine.save(Percorso(c.nome) + ".png"));
        fixture::Write(dir / (std::string(c.nome) + ".qmb"), c.mappa);
        TfImmagine* finestra = TfImmagine::Apri(contesto, Percorso(c.nome) + ".png");
        ASSERT_NE(finestra, nullptr);
        QApplication::processEvents();
        auto* cornice = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
        ASSERT_NE(cornice, nullptr);
        const QRect posto = cornice->geometry();
        EXPECT_TRUE(area.viewport()->rect().contains(posto))
            << posto.x() << "," << posto.y() << " " << posto.width() << "x" << posto.height();
        EXPECT_EQ(finestra->Immagine()->size(), c.mostrata);
        auto* scorrimento = finestra->findChild<QScrollArea*>();
        EXPECT_EQ(scorrimento->horizontalScrollBar()->isVisible(), c.scorre);
        EXPECT_EQ(scorrimento->verticalScrollBar()->isVisible(), c.scorre);
        if (!c.scorre) {
            EXPECT_EQ(finestra->size(), c.mostrata) << "the picture shows whole";
        }
    }
    TfImmagine* grande = qobject_cast<TfImmagine*>(area.activeSubWindow()->widget());
    ASSERT_NE(grande, nullptr);
    EXPECT_EQ(grande->Zoom(), 100) << "scrolling is no stretching";
    EXPECT_EQ(grande->ChiaveIn({1450, 950}), "Tempio") << "the far corner's area is reached";

    // A zoom makes the window no larger than the workspace either.
    grande->ImpostaZoom(200);
    QApplication::processEvents();
    EXPECT_TRUE(area.viewport()->rect().contains(grande->parentWidget()->geometry()));
    EXPECT_EQ(grande->Immagine()->size(), QSize(3000, 2000));
    EXPECT_EQ(grande->Zoom(), 200);
}

// A picture past Qt's own limit of 128 MB for one image opens; one larger than memory allows is
// refused by the size its file gives, before anything is read, with a message that says so.
TEST_F(Immagine, LargePicturesOpenAndTooLargeOnesAreRefusedWithTheReason)
{
    {
        QImage immagine(6000, 6000, QImage::Format_RGB32);
        immagine.fill(Qt::darkBlue);
        ASSERT_TRUE(immagine.save(Percorso("Grande.png")));
    }
    TfImmagine* grande = TfImmagine::Apri(contesto, Percorso("Grande.png"));
    ASSERT_NE(grande, nullptr) << (messaggi.testi.empty() ? QString() : messaggi.testi[0]).toStdString();
    EXPECT_EQ(grande->Immagine()->size(), QSize(6000, 6000));
    delete grande;

    // The header of a PNG of 100000 x 100000 pixels (40 GB once decoded).
    const char enorme[] = "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x01\x86\xA0\x00\x01"
                          "\x86\xA0\x08\x02\x00\x00\x00\x27\x30\x9C\x9F\x00\x00\x00\x08\x49\x44\x41\x54\x78\x9C\x03"
                          "\x00\x00\x00\x00\x01\x48\x06\x89\xD2\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";
    fixture::Write(dir / "Enorme.png", std::string(enorme, sizeof enorme - 1));
    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
    ImpostaLinguaInterfaccia(&testi);
    EXPECT_EQ(TfImmagine::Apri(contesto, Percorso("Enorme.png")), nullptr);
    ImpostaLinguaInterfaccia(nullptr);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_TRUE(messaggi.testi[0].contains("100000 x 100000")) << messaggi.testi[0].toStdString();
}
