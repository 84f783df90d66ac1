// The study tools in the main window's MDI area close whole from their own Close button: no
// empty frame stays behind.
#include "app/contesto.h"
#include "shell/principale.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/views/programmaprova.h"
#include "views/ricercare.h"
#include "views/scegliervocaro.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The widgets in the area's frames; nullptr for a frame left empty.
QList<QWidget*> Contenuti(const QMdiArea& area)
{
    QList<QWidget*> contenuti;
    for (QMdiSubWindow* sotto : area.subWindowList())
        contenuti.append(sotto->widget());
    return contenuti;
}

// Clicks the tool's Close button and waits until the area holds `restano` again.
bool ChiudiCome(QWidget& strumento, const QMdiArea& area, const QList<QWidget*>& restano)
{
    auto* chiudi = strumento.findChild<QPushButton*>("bChiudi");
    if (!chiudi)
        return false;
    QTest::mouseClick(chiudi, Qt::LeftButton);
    return Aspetta([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Contenuti(area) == restano;
    });
}

TEST(ChiusuraStrumenti, IlPulsanteChiudiNonLasciaCorniciVuote)
{
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink pozzo(messaggi);
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    QMdiArea& area = *p.Contesto().Area();
    const QList<QWidget*> prima = Contenuti(area);

    for (const char* comando :
         {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1", "ToolsMeasures1", "ToolsSynoptics1"}) {
        ASSERT_TRUE(p.Contesto().Comandi().Esegui(comando)) << comando;
        QWidget* strumento = p.Contesto().FinestraAttiva();
        ASSERT_NE(strumento, nullptr) << comando;
        ASSERT_EQ(Contenuti(area).size(), prima.size() + 1) << comando;
        EXPECT_TRUE(ChiudiCome(*strumento, area, prima)) << comando << ": " << Contenuti(area).size() << " frames";
    }

    // The word chooser opens from the search tool and closes leaving it open.
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("ToolsSearch1"));
    auto* ricerca = qobject_cast<TfRicercare*>(p.Contesto().FinestraAttiva());
    ASSERT_NE(ricerca, nullptr);
    const QList<QWidget*> conRicerca = Contenuti(area);
    TfScegliereVocaro& scegliere = ApriScegliereVocaro(p.Contesto(), *ricerca);
    ASSERT_EQ(Contenuti(area).size(), conRicerca.size() + 1);
    EXPECT_TRUE(ChiudiCome(scegliere, area, conRicerca));
    EXPECT_TRUE(ChiudiCome(*ricerca, area, prima));
}

// A tool opened from its command has the keyboard, and Escape closes it as its Close button does.
TEST(ChiusuraStrumenti, EscapeChiudeLoStrumentoAppenaAperto)
{
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink pozzo(messaggi);
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QMdiArea& area = *p.Contesto().Area();
    const QList<QWidget*> prima = Contenuti(area);

    for (const char* comando : {"ToolsCollezioni1", "ToolsMeasures1", "ToolsSynoptics1", "ToolsSearch1", "ToolsShow1",
                                "ToolsCreate1", "ToolsOrder1", "ViewBookmarks1"}) {
        ASSERT_TRUE(p.Contesto().Comandi().Esegui(comando)) << comando;
        QWidget* strumento = p.Contesto().FinestraAttiva();
        ASSERT_NE(strumento, nullptr) << comando;
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco && strumento->isAncestorOf(fuoco) && fuoco->isVisible()) << comando;
        QTest::keyClick(fuoco, Qt::Key_Escape);
        EXPECT_TRUE(Aspetta([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return Contenuti(area) == prima;
        })) << comando;
    }
}

}  // namespace
