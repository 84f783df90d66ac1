// The editor's pop-up menu: the main window's file, edit and format commands, searching the word
// at the caret, or its root, and making the selection a hyperlink.
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/testomotore.h"
#include "editor/editor.h"
#include "engine/sessione.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "platform/ui/testoricco.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

void TfEditor::RicercaClick(bool radice)
{
    // With no word at the caret nothing happens, and the wait cursor is never set.
    const std::string parola = VocaroAlCursore(*reEditor_);
    if (parola.empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A leading backslash turns the word into a root search.
    const std::string espressione = radice ? "\\" + parola : parola;
    std::string rtf;
    QString titolo;
    {
        // The session puts the engine's translation and options back, also after an exception.
        SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
        // If the session does not open, titolo stays empty and no results are shown.
        if (sessione.Aperta()) {
            TTesto& testo = sessione.Testo();
            titolo = '"' + DaMotore(espressione) + '"';
            if (!testo.VersioneOnline()) {
                // The range runs from the first book's 1:1 to 200:200 of book max(nLibri, 66):
                // with 39 books the end book is still 66. The title shows the range as the engine
                // converts and formats it.
                const std::string tutto =
                    testo.Libro(1) + "1:1-" + testo.Libro(std::max(testo.nLibri(), 66)) + "200:200";
                titolo +=
                    TestoInterfaccia(3200) + DaMotore(testo.FormattaRiferimento(testo.ConverteRiferimento(tutto), 1));
            }
            titolo += " (" + DaMotore(testo.VersioneAbbreviazione()) + ')';
            sessione.Formato().SetNomeAzione(false);
            EsitoRicerca stato;
            rtf = testo.Ricerca(espressione, "", {}, stato);
        }
    }
    QApplication::restoreOverrideCursor();
    // Results are shown only when the session opened, even if the search gave no RTF.
    if (!titolo.isEmpty())
        contesto_.Servizi().MostraRisultati(titolo, std::move(rtf));
}

void TfEditor::MenuEditor(const QPoint& dove)
{
    QMenu menu(this);
    menu.setObjectName("pmEditor");
    RiempiMenu(menu);
    const platform::NestedWait attesa;
    // dove is in the editor's coordinates and is mapped to the screen.
    menu.exec(reEditor_->mapToGlobal(dove));
}

void TfEditor::RiempiMenu(QMenu& menu)
{
    // Items hidden unless the user asked for complete menus.
    const bool nascoste = Leggi(contesto_.Impostazioni(), impostazioni::MenuNascosto);
    // The main window's commands, with its captions, shortcuts and enabled states.
    const auto comandi = [&](std::initializer_list<const char*> nomi) {
        for (const QString nome : nomi) {
            // Select All and Replace are the only commands hidden when MenuNascosto is set.
            const bool nascosta = nome == comandi::EditSelectAll1 || nome == comandi::EditReplace1;
            // A command the main window does not have is skipped.
            if (QAction* azione = contesto_.Comandi().Azione(nome); azione && !(nascosta && nascoste))
                menu.addAction(azione);
        }
        // Every group ends with a separator, the last one included.
        menu.addSeparator();
    };
    comandi({comandi::FileClose1, comandi::FileSave1, comandi::FileSaveAs1, comandi::FilePrint1});
    comandi({comandi::EditUndo1, comandi::EditCut1, comandi::EditCopy1, comandi::EditPaste1, comandi::EditDelete1,
             comandi::EditSelectAll1});
    comandi({comandi::EditFind1, comandi::EditReplace1});
    comandi({comandi::FormatFont1, comandi::FormatParagraph1});

    const QString parola = DaMotore(VocaroAlCursore(*reEditor_));
    // The captions of the main window's search command and hyperlink submenu, without their dots.
    QString cerca = TestoInterfaccia(510);
    if (cerca.endsWith("..."))
        cerca.chop(3);
    QMenu* ricerca = menu.addMenu(cerca);
    ricerca->menuAction()->setObjectName("Ricerca2");
    // The submenu is disabled without a word at the caret, though its items still carry the empty
    // word.
    ricerca->setEnabled(!parola.isEmpty());
    ricerca->addAction(parola, this, [this] { RicercaClick(false); })->setObjectName("RicercaVocaro");
    ricerca->addAction(TestoInterfaccia(7090) + parola, this, [this] { RicercaClick(true); })
        ->setObjectName("RicercaRadice");
    if (!nascoste) {
        QMenu* collegamento = menu.addMenu(TestoInterfaccia(420));
        collegamento->menuAction()->setObjectName("Coll2");
        // The hyperlink submenu is offered only when MenuNascosto is off, and is enabled only when
        // there is a selection.
        collegamento->setEnabled(reEditor_->textCursor().hasSelection());
        for (const char* nome : {comandi::FormatHypertextVerse1, comandi::FormatHypertextNote1,
                                 comandi::FormatHypertextFile1, "", comandi::FormatHypertextNone1}) {
            // An empty name stands for a separator between the link types and the removal.
            if (!*nome)
                collegamento->addSeparator();
            else if (QAction* azione = contesto_.Comandi().Azione(nome))
                collegamento->addAction(azione);
        }
    }
    if (QAction* salto = contesto_.Comandi().Azione(comandi::EditJump1))
        menu.addAction(salto);
}
