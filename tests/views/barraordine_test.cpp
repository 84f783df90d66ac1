// The order toolbar walks a collection's ordered index in the window of the note.
#include "app/contesto.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "platform/ui/richtextview.h"
#include "shell/principale.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

TEST(BarraOrdine, WalksTheIndexInTheSameWindowAndFollowsTheActiveWindow)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ContestoApplicazione& contesto = p.Contesto();
    std::filesystem::create_directories(programma.Cartella() / "utente");
    TNota& note = contesto.Nota();
    ASSERT_TRUE(note.CreaCollezione(programma.Cartella() / "utente" / "C"));
    for (const char* chiave : {"a", "c"})
        ASSERT_EQ(note.SalvaNota("C", chiave, std::string("nota ") + chiave), TNota::Fatto);
    ASSERT_EQ(note.SetIndiceOrdinato("C", "C\r\n\ta\r\n\tb\r\n\tc\r\n"), TNota::Fatto);
    const QToolBar* barra = p.findChild<QToolBar*>("tbOrdine");
    auto stato = [&p] {
        return QString("%1%2%3")
            .arg(p.Pulsante("tbutPrec")->isEnabled())
            .arg(p.Pulsante("tbutIndice")->isEnabled())
            .arg(p.Pulsante("tbutPros")->isEnabled());
    };
    ASSERT_TRUE(barra->isHidden());

    TfEditor* editor = ApriNota(contesto, "C", "a", "a", TipoFinestra::Nota);
    ASSERT_TRUE(Aspetta([&] { return !barra->isHidden(); }));
    EXPECT_EQ(stato(), "011");

    // "b" has no text: the next note is "c", in the same window.
    p.Pulsante("tbutPros")->click();
    EXPECT_EQ(TfEditor::DiFinestra(contesto.FinestraAttiva()), editor);
    EXPECT_EQ(editor->Chiave(), "c");
    EXPECT_EQ(editor->Editor().toPlainText(), "nota c");
    EXPECT_EQ(stato(), "110");
    p.Pulsante("tbutPrec")->click();
    EXPECT_EQ(editor->Chiave(), "a");

    // The toolbar menu's item hides it and shows it again.
    p.Voce("pmTBOrdine")->trigger();
    EXPECT_TRUE(barra->isHidden());
    p.Voce("pmTBOrdine")->trigger();
    EXPECT_FALSE(barra->isHidden());

    // A browse window has no place in an index.
    TfVis* vis = programma.Finestre().front();
    contesto.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(vis->parentWidget()));
    EXPECT_TRUE(Aspetta([&] { return barra->isHidden(); }));
    EXPECT_EQ(stato(), "000");
}
