#include "platform/ui/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Reads what the real box shows, then answers it with `risposta` (none: closes it with Escape).
struct BoxVisto {
    QString testo;
    Qt::TextFormat formato = Qt::AutoText;
    int larghezza = 0;
};

BoxVisto Mostra(const platform::Message& messaggio, QMessageBox::StandardButton risposta, platform::MessageAnswer& data)
{
    BoxVisto visto;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        visto.formato = box->textFormat();
        visto.testo = box->findChild<QLabel*>("qt_msgbox_label")->text();
        visto.larghezza = box->width();
        if (risposta == QMessageBox::NoButton)
            box->reject();
        else
            box->button(risposta)->click();
    });
    data = platform::showMessage(messaggio);
    return visto;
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

}  // namespace
