#include "platform/ui/messagebox.h"

#include "platform/ui/interfacetexts.h"
#include "tests/support/cartellasorgenti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads what the real box shows, then answers it with `risposta` (none: closes it with Escape).
struct BoxVisto {
    QString testo;
    Qt::TextFormat formato = Qt::AutoText;
    int larghezza = 0;
};

BoxVisto Mostra(const platform::Message& messaggio, QMessageBox::StandardButton risposta, platform::MessageAnswer& data,
                const std::function<void(QMessageBox&)>& guarda = {})
{
    BoxVisto visto;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        visto.formato = box->textFormat();
        visto.testo = box->findChild<QLabel*>("qt_msgbox_label")->text();
        visto.larghezza = box->width();
        if (guarda)
            guarda(*box);
        if (risposta == QMessageBox::NoButton)
            box->reject();
        else
            box->button(risposta)->click();
    });
    data = platform::showMessage(messaggio);
    return visto;
}

// What keeps a laid-out box from being read whole: its text, wrapped at the label's width, beyond
// the label; a label out of the box and not in a scroll area; the box past its screen (the tests
// run on a screen of 800 x 800, and once more on one of 1024 x 768). Empty when the box reads whole.
QString Difetto(QMessageBox& box)
{
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    const QRect dentro = label->contentsRect();
    const int a_capo = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect serve =
        label->fontMetrics().boundingRect(QRect(0, 0, dentro.width(), 1 << 20), Qt::AlignLeft | a_capo, label->text());
    if (serve.width() > dentro.width() || serve.height() > dentro.height())
        return QString("text %1x%2 in a label %3x%4")
            .arg(serve.width())
            .arg(serve.height())
            .arg(dentro.width())
            .arg(dentro.height());
    const bool scorre = qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget()) != nullptr;
    if (!scorre && !box.rect().contains(QRect(label->mapTo(&box, QPoint()), label->size())))
        return "the label goes past the box";
    const QRect schermo = box.screen()->availableGeometry();
    if (!schermo.contains(box.frameGeometry()))
        return QString("a box %1x%2 past a screen %3x%4")
            .arg(box.frameGeometry().width())
            .arg(box.frameGeometry().height())
            .arg(schermo.width())
            .arg(schermo.height());
    return {};
}

TEST(MessageBox, ShowsTheTextAsItIsAndReportsTheAnswer)
{
    platform::MessageAnswer data{};
    const QString testo = "The translation <b>Nuova</b> was not loaded.\r\n\r\nCheck the folder.";
    const BoxVisto visto = Mostra({testo, "Errore", platform::MessageIcon::Error}, QMessageBox::Ok, data);
    EXPECT_EQ(visto.formato, Qt::PlainText);
    EXPECT_EQ(visto.testo, testo);
    EXPECT_EQ(data, platform::MessageAnswer::Ok);

    const struct {
        platform::MessageButtons pulsanti;
        QMessageBox::StandardButton premuto;
        platform::MessageAnswer attesa;
    } casi[] = {
        {platform::MessageButtons::YesNo, QMessageBox::Yes, platform::MessageAnswer::Yes},
        {platform::MessageButtons::YesNo, QMessageBox::NoButton, platform::MessageAnswer::No},
        {platform::MessageButtons::YesNoCancel, QMessageBox::NoButton, platform::MessageAnswer::Cancel},
    };
    for (const auto& c : casi) {
        platform::Message domanda{"Close?", "Quorel", platform::MessageIcon::Question, c.pulsanti,
                                  platform::MessageAnswer::No};
        Mostra(domanda, c.premuto, data);
        EXPECT_EQ(data, c.attesa);
    }
}

// A short text under a long caption: the box is wide enough for the caption whole in the title
// bar, beside the frame's icon and buttons.
TEST(MessageBox, IsWideEnoughForItsCaption)
{
    for (const QString& titolo : {QStringLiteral("Connection error"), QStringLiteral("Aggiornamento disponibile"),
                                  QStringLiteral("Actualizare disponibilă pentru program")}) {
        platform::MessageAnswer data{};
        const BoxVisto visto = Mostra({"No.", titolo, platform::MessageIcon::Warning}, QMessageBox::Ok, data);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        EXPECT_GE(visto.larghezza, QFontMetrics(font).horizontalAdvance(titolo) + 100) << titolo.toStdString();
    }
}

// Every text of an interface language through the real box (the message texts among them, however
// the code reaches them), its "%s" and "%1" filled with long values such as the messages carry: a
// path with blanks, a collection's long name. Each reads whole.
class TestiInBox : public ::testing::TestWithParam<const char*> { };

TEST_P(TestiInBox, EveryTextReadsWholeInTheBox)
{
    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QString::fromStdString((testsupport::cartellaSorgenti() / "lang" / GetParam()).string())));
    const QString percorso = "/home/lettore/Documenti di studio/Traduzioni esportate per il gruppo del martedi "
                             "sera/Versione riveduta con le note e i rimandi/Giovanni e lettere.xml";
    ASSERT_EQ(percorso.size(), 150);
    const QString nome = "Appunti di studio sul Vangelo di Giovanni e sulle lettere di Paolo (seconda stesura)";
    int visti = 0;
    for (int numero = 1; numero < 40000; ++numero) {
        QString testo = testi.text(numero);
        if (testo.isEmpty())
            continue;
        testo.replace("%s", percorso).replace("%1", nome);
        platform::MessageAnswer data{};
        QString difetto;
        Mostra({testo, testi.text(15), platform::MessageIcon::Warning, platform::MessageButtons::YesNoCancel},
               QMessageBox::NoButton, data, [&difetto](QMessageBox& box) { difetto = Difetto(box); });
        EXPECT_EQ(difetto.toStdString(), "") << numero << ": " << testo.toStdString();
        ++visti;
    }
    EXPECT_GT(visti, 1000);
}

INSTANTIATE_TEST_SUITE_P(MessageBox, TestiInBox,
                         ::testing::Values("qrlintit.txt", "qrlinten.txt", "qrlintes.txt", "qrlintfr.txt",
                                           "qrlintro.txt"));

// A report taller than the screen and a word wider than it: the box stays on the screen and its
// text scrolls, every word within reach.
TEST(MessageBox, ATextLargerThanTheScreenScrollsInABoxThatFitsIt)
{
    QStringList parole;
    for (int i = 0; i < 150; ++i)
        parole << QString("parola%1").arg(i);
    const QString casi[] = {
        "These words were left out of the search:\n" + parole.join('\n'),
        "The file could not be written: /" + QString(400, 'x') + ".rtf",
        QString("A long paragraph of a report. ").repeated(200),
    };
    for (const QString& testo : casi) {
        platform::MessageAnswer data{};
        QString difetto;
        bool scorre = false;
        Mostra({testo, "Warning", platform::MessageIcon::Warning}, QMessageBox::Ok, data, [&](QMessageBox& box) {
            difetto = Difetto(box);
            const auto* area = box.findChild<QScrollArea*>();
            scorre = area && area->widget() == box.findChild<QLabel*>("qt_msgbox_label");
        });
        EXPECT_EQ(difetto.toStdString(), "") << testo.left(60).toStdString();
        EXPECT_TRUE(scorre) << testo.left(60).toStdString();
    }
}

}  // namespace
