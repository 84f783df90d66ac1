/*
 * Keeps the order toolbar in step with the active note window. NotaOrdinata accepts the active
 * editor only when it has an order and shows a note or a note reference. Aggiorna shows the
 * toolbar for such a window when OrdineVisibile is set, and enables each button whose note key is
 * present. Vai opens the chosen key in that same editor and then refreshes.
 */
#include "shell/barraordine.h"

#include "app/comandi.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "shell/principale.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

TfEditor* NotaOrdinata(const ContestoApplicazione& contesto)
{
    TfEditor* editor = TfEditor::DiFinestra(contesto.FinestraAttiva());
    if (!editor || !editor->ConOrdine)
        return nullptr;
    return editor->Tipo() == TipoFinestra::Nota || editor->Tipo() == TipoFinestra::NotaRiferimento ? editor : nullptr;
}

}  // namespace

TBarraOrdine::TBarraOrdine(TfPrincipale& principale) : QObject(&principale), principale_(principale)
{
    setObjectName("BarraOrdine");
    // A note window is activated before its place in the index is known: look once it is.
    connect(principale_.Contesto().Area(), &QMdiArea::subWindowActivated, this,
            [this] { QTimer::singleShot(0, this, &TBarraOrdine::Aggiorna); });
    // The toolbar menu's order item only flips OrdineVisibile, so the toolbar is re-evaluated
    // whenever that item is triggered.
    connect(principale_.Voce(comandi::pmTBOrdine), &QAction::triggered, this, &TBarraOrdine::Aggiorna);
    for (const char* pulsante : {"tbutPrec", "tbutIndice", "tbutPros"})
        connect(principale_.Pulsante(pulsante), &QToolButton::clicked, this, [this, pulsante] { Vai(pulsante); });
}

void TBarraOrdine::Aggiorna()
{
    const TfEditor* editor = NotaOrdinata(principale_.Contesto());
    principale_.findChild<QToolBar*>("tbOrdine")->setVisible(editor && principale_.OrdineVisibile);
    principale_.Pulsante("tbutPrec")->setEnabled(editor && !editor->NotaPrecedente.isEmpty());
    principale_.Pulsante("tbutIndice")->setEnabled(editor && !editor->NotaIndice.isEmpty());
    principale_.Pulsante("tbutPros")->setEnabled(editor && !editor->NotaSuccessiva.isEmpty());
}

void TBarraOrdine::Vai(const char* pulsante)
{
    TfEditor* editor = NotaOrdinata(principale_.Contesto());
    if (!editor)
        return;
    const QString nome(pulsante);
    // tbutPrec gives the previous key, tbutIndice the index key, and any other name the next key.
    const QString chiave = nome == "tbutPrec" ? editor->NotaPrecedente
        : nome == "tbutIndice"                ? editor->NotaIndice
                                              : editor->NotaSuccessiva;
    ApriNota(principale_.Contesto(), editor->Documento(), chiave, chiave, TipoFinestra::Nota, editor);
    // Refreshes the buttons from the keys the editor holds once the note has opened.
    Aggiorna();
}
