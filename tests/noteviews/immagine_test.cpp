// The picture window with its map: areas hit at every zoom and their notes opened.
#include "editor/editor.h"
#include "noteviews/immagine.h"
#include "tests/notes/fixture.h"
#include "tests/noteviews/contestonote.h"

#include <QImage>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>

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
        std::vector<QPointer<QWidget>> finestre;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfEditor*>(w) || qobject_cast<TfImmagine*>(w))
                finestre.emplace_back(w);
        for (const QPointer<QWidget>& w : finestre)
            delete w.data();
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

    Clic(*finestra, {120, 40}, Qt::RightButton);
    EXPECT_TRUE(Editori().empty()) << "a right click opens nothing";
    Clic(*finestra, {120, 40});
    ASSERT_EQ(Editori().size(), 1u);
    EXPECT_EQ(Editori()[0]->Chiave(), "Tempio");
    EXPECT_EQ(Editori()[0]->Documento(), "Luoghi");

    // A note that exists without text: the user is told, and the note still opens to be written.
    Clic(*finestra, {350, 50});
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
