/*
 * Opens editor windows in the application's MDI area for new documents, files, scripts, tool
 * results and notes. Before building a new window, each opener that can reuse one walks the
 * editors found by Editori and brings a match forward with Porta; otherwise Nuovo builds a fresh
 * TfEditor. Loads that come in slices hand their outcome to Caricato, which watches the window
 * through a QPointer, so a window destroyed during the load is never touched. A window about to be
 * reused first goes through ChiediSalvataggio.
 */
#include "editor/aperture.h"

#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/testomotore.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>

#include <optional>

#include <utility>

namespace {

// Editors of the MDI sub-windows in stacking order; sub-windows holding no editor are skipped, and
// with no area the list is empty.
QList<TfEditor*> Editori(const ContestoApplicazione& contesto)
{
    QList<TfEditor*> editori;
    if (QMdiArea* area = contesto.Area())
        for (QMdiSubWindow* sotto : area->subWindowList(QMdiArea::StackingOrder))
            if (TfEditor* editor = TfEditor::DiFinestra(sotto))
                editori.append(editor);
    return editori;
}

TfEditor* Porta(const ContestoApplicazione& contesto, TfEditor& editor)
{
    // The sub-window is activated only when the editor sits directly in one and an area exists;
    // the text gets the focus either way.
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(editor.parentWidget()); sotto && contesto.Area())
        contesto.Area()->setActiveSubWindow(sotto);
    editor.Editor().setFocus();
    return &editor;
}

TfEditor* Nuovo(ContestoApplicazione& contesto, const QString& titolo)
{
    // The title reaches the constructor prefixed with a NUL character, while ApriDocumento and
    // ApriScript pass a path with no such prefix.
    auto* editor = new TfEditor(contesto, QChar(0) + titolo);
    editor->MostraInArea();
    return editor;
}

// The window of a load that was stopped, or whose window went meanwhile, closes: a save would put
// the part shown in place of the whole.
TfEditor* Caricato(const QPointer<TfEditor>& editor, bool intero)
{
    // A complete load returns the pointer as it is, which is null when the window went during the
    // load.
    if (intero)
        return editor;
    // A window still inside its nested wait is left open; otherwise it is marked unchanged before
    // FileChiudi, so the partial text closes as unmodified.
    if (editor && !platform::NestedWait::Going(editor)) {
        editor->ImpostaModificato(false);
        editor->FileChiudi();
    }
    return nullptr;
}

// Yes saves, No goes on, Cancel stops; a save that fails also stops, so nothing is lost.
bool ChiediSalvataggio(TfEditor& editor)
{
    if (!editor.Modificato())
        return true;
    // The question names the window's title and defaults to Yes.
    switch (platform::showMessage({platform::formatText(TestoInterfaccia(2140), editor.windowTitle()),
                                   TestoInterfaccia(20), platform::MessageIcon::Question,
                                   platform::MessageButtons::YesNoCancel, platform::MessageAnswer::Yes})) {
    case platform::MessageAnswer::Yes:
        return editor.FileSalva();
    case platform::MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

// The note's neighbours with text in the collection's ordered index (one node a line, depth
// given by leading tabs, the collection's own name on the first line).
void ImpostaOrdine(ContestoApplicazione& contesto, TfEditor& editor, const QString& collezione, const QString& chiave)
{
    // Every field is reset first, so a reused window keeps no neighbours of the note it showed
    // before.
    editor.ConOrdine = false;
    editor.NotaPrecedente.clear();
    editor.NotaSuccessiva.clear();
    editor.NotaIndice.clear();
    TNota& note = contesto.Nota();
    const std::string nome = AlMotore(collezione);
    QStringList righe = DaMotore(note.GetIndiceOrdinato(nome)).split('\n');
    // Trailing CR and leading tabs are stripped, so each line compares with the key whatever its
    // depth or line ending.
    for (QString& riga : righe) {
        if (riga.endsWith('\r'))
            riga.chop(1);
        qsizetype tab = 0;
        while (tab < riga.size() && riga.at(tab) == '\t')
            ++tab;
        riga.remove(0, tab);
    }
    // Trailing empty lines, such as the one after a final newline, are dropped.
    while (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    const qsizetype i = righe.indexOf(chiave);
    // Returns with ConOrdine false only when the key is missing or is the first line and the index
    // is empty or starts with an empty line. A missing key with a named index still sets ConOrdine
    // and NotaIndice, with no neighbours.
    if (i < 1 && (righe.isEmpty() || righe.first().isEmpty()))
        return;
    editor.ConOrdine = true;
    // A node counts as a neighbour only when the engine returns non-empty text for it.
    const auto conTesto = [&](qsizetype riga) { return !note.Nota(nome, AlMotore(righe.at(riga))).empty(); };
    for (qsizetype j = i - 1; i > 1 && j >= 1; --j)
        if (conTesto(j)) {
            editor.NotaPrecedente = righe.at(j);
            break;
        }
    // Skipped when the key is absent (i = -1) or is the name line.
    for (qsizetype j = i + 1; i > 0 && j < righe.size(); ++j)
        if (conTesto(j)) {
            editor.NotaSuccessiva = righe.at(j);
            break;
        }
    editor.NotaIndice = righe.first();
}

}  // namespace

TfEditor* NuovoDocumento(ContestoApplicazione& contesto)
{
    // Every sub-window is counted, editor or not: with two open, the title is text 2100 followed
    // by "3".
    const int finestre = contesto.Area() ? static_cast<int>(contesto.Area()->subWindowList().size()) : 0;
    TfEditor* editor = Nuovo(contesto, TestoInterfaccia(2100) + QString::number(finestre + 1));
    editor->ImpostaDocumento({});
    return editor;
}

TfEditor* ApriDocumento(ContestoApplicazione& contesto, const QString& percorso)
{
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    // The first editor in stacking order with a positive type and the same absolute path is
    // brought forward instead of opening the file again.
    for (TfEditor* editor : Editori(contesto))
        if (static_cast<int>(editor->Tipo()) > 0 && !editor->Documento().isEmpty() &&
            QFileInfo(editor->Documento()).absoluteFilePath() == assoluto)
            return Porta(contesto, *editor);
    auto* editor = new TfEditor(contesto, assoluto);
    std::optional<std::string> testo = editor->LeggiFile();
    // An editor never shown is deleted when its file cannot be read.
    if (!testo) {
        delete editor;
        return nullptr;
    }
    // The window shows before its document comes in: shown after, it would lay the whole document
    // out again at the width it shows with.
    editor->MostraInArea();
    // Guarded because the window may be destroyed while CaricaTesto runs.
    const QPointer<TfEditor> vivo(editor);
    return Caricato(vivo, editor->CaricaTesto(std::move(*testo)));
}

TfEditor* DocumentoAperto(const ContestoApplicazione& contesto, const QString& percorso, const TfEditor* escluso)
{
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    // A match is by absolute path, or by device and inode when both stamps exist, so another path
    // to the same file also counts.
    const std::optional<platform::FileStamp> file = platform::fileStamp(percorso.toStdU16String());
    for (TfEditor* editor : Editori(contesto)) {
        if (editor == escluso || static_cast<int>(editor->Tipo()) <= 0 || editor->Documento().isEmpty())
            continue;
        const std::optional<platform::FileStamp> suo = platform::fileStamp(editor->Documento().toStdU16String());
        if (QFileInfo(editor->Documento()).absoluteFilePath() == assoluto ||
            (file && suo && file->device == suo->device && file->inode == suo->inode))
            return editor;
    }
    return nullptr;
}

TfEditor* NuovoDocumentoRtf(ContestoApplicazione& contesto, const QString& titolo, std::string rtf)
{
    TfEditor* editor = Nuovo(contesto, titolo);
    const QPointer<TfEditor> vivo(editor);
    return Caricato(vivo, editor->CaricaRTF(std::move(rtf)));
}

TfEditor* ApriScript(ContestoApplicazione& contesto, const QString& percorso)
{
    auto* editor = new TfEditor(contesto, percorso);
    // The unshown editor is deleted when the file cannot be loaded.
    if (!editor->CaricaFile()) {
        delete editor;
        return nullptr;
    }
    editor->ImpostaTipo(TipoFinestra::Script);
    platform::RichTextView& testo = editor->Editor();
    // Courier New, falling back to the system's fixed font, is merged over the whole text, keeping
    // its other character attributes.
    QTextCursor tutto(testo.document());
    tutto.select(QTextCursor::Document);
    QTextCharFormat formato;
    formato.setFontFamilies(
        {QStringLiteral("Courier New"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    tutto.mergeCharFormat(formato);
    // Cleared after the font merge, so the freshly opened script shows as unchanged.
    editor->ImpostaModificato(false);
    editor->MostraInArea();
    return editor;
}

TfEditor* MostraRisultati(ContestoApplicazione& contesto, const QString& titolo, std::string rtf)
{
    TfEditor* editor = nullptr;
    // Reuse needs a nonzero setting, an open results window (the last listed) and the user's
    // consent to leave its changes.
    if (Leggi(contesto.Impostazioni(), impostazioni::FinRisultati) != 0) {
        const QList<QWidget*> risultati = contesto.Finestre(TipoFinestra::Risultati);
        // A results window with changes is replaced only when the user lets it go.
        if (!risultati.isEmpty() && ChiediSalvataggio(*TfEditor::DiFinestra(risultati.last())))
            editor = TfEditor::DiFinestra(risultati.last());
    }
    if (editor) {
        // The reused window is emptied and retitled before the new result comes in.
        editor->ImpostaDocumento({});
        editor->setWindowTitle(titolo);
        Porta(contesto, *editor);
    } else {
        editor = Nuovo(contesto, titolo);
    }
    // A long result shows its first lines at once; the rest follows from the event loop.
    {
        // The lock is scoped to the slice load, so it ends before the modified flag is cleared.
        const platform::RichTextView::UpdateLock blocco(editor->Editor());
        editor->Editor().loadRtfInSlices(std::move(rtf));
    }
    editor->ImpostaModificato(false);
    // Every current results window is demoted before this one is marked, so exactly one results
    // window remains, even when this editor was among them.
    for (QWidget* altro : contesto.Finestre(TipoFinestra::Risultati))
        ImpostaTipoFinestra(*altro, TipoFinestra::Documento);
    editor->ImpostaTipo(TipoFinestra::Risultati);
    editor->Editor().setFocus();
    return editor;
}

TfEditor* ApriNota(ContestoApplicazione& contesto, const QString& collezione, const QString& chiave,
                   const QString& titolo, TipoFinestra tipo, TfEditor* editor)
{
    // Only without a given editor is an open Nota or NotaRiferimento window with the same
    // collection and key brought forward.
    if (!editor)
        for (TfEditor* aperto : Editori(contesto))
            if ((aperto->Tipo() == TipoFinestra::Nota || aperto->Tipo() == TipoFinestra::NotaRiferimento) &&
                aperto->Documento() == collezione && aperto->Chiave() == chiave)
                return Porta(contesto, *aperto);

    EsitoNota stato;
    std::string testo = contesto.Nota().LeggiNota(AlMotore(collezione), AlMotore(chiave), stato);
    // An empty note gives an information message and a collection that could not open gives a
    // warning with its reason; the window opens in either case with the text returned.
    if (stato == TNota::SenzaTesto)
        platform::showMessage({TestoInterfaccia(9310), TestoInterfaccia(40), platform::MessageIcon::Information});
    else if (stato == TNota::NonAperta)
        platform::showMessage({platform::formatText(TestoInterfaccia(contesto.Nota().MotivoNonAperta()), collezione),
                               TestoInterfaccia(15), platform::MessageIcon::Warning});

    const QString caption = titolo + " (" + collezione + ")";
    if (editor) {
        // Cancelling the save question leaves the reused window untouched and returns null.
        if (!ChiediSalvataggio(*editor))
            return nullptr;
        editor->setWindowTitle(caption);
    } else {
        editor = Nuovo(contesto, caption);
    }
    // The note's identity is stored before ImpostaOrdine reads the collection's index.
    editor->ImpostaNota(collezione, chiave, tipo);
    ImpostaOrdine(contesto, *editor, collezione, chiave);
    const QPointer<TfEditor> vivo(editor);
    // A stopped load returns null, and Caricato closes the window.
    if (!Caricato(vivo, editor->CaricaRTF(std::move(testo))))
        return nullptr;
    editor->Editor().setFocus();
    return editor;
}
