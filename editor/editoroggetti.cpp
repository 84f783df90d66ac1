// Pictures and pasting in the editor window: insert a picture file, paste special. Objects made
// by other programs stay in the document as their pictures and are never opened or run. Nothing
// dragged onto the text goes into it: only the clipboard brings data in.
#include "app/contesto.h"
#include "editor/avviso.h"
#include "editor/editor.h"
#include "editor/oggetti.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

// Every refusal shows the same warning, with the reason given by the caller.
void Rifiuto(const QString& motivo)
{
    AvvisoConMotivo(2197, motivo);
}

// Wraps a decoded picture as a picture run, the form insertObject takes.
platform::RtfRun Immagine(const platform::RtfPicture& picture)
{
    platform::RtfRun run;
    run.kind = platform::RtfRunKind::Picture;
    run.picture = picture;
    return run;
}

}  // namespace

bool TfEditor::EventoTrascinamento(QObject* oggetto, QEvent* evento)
{
    // Only the text's viewport is handled. Returning true below keeps the viewport from handling
    // the drag itself.
    if (oggetto != reEditor_->viewport())
        return false;
    switch (evento->type()) {
    case QEvent::DragEnter:
        // Taken, so that the drag goes no further (a window below would open dropped files) ...
        evento->accept();
        return true;
    case QEvent::DragMove:
    case QEvent::Drop:
        // ... and refused: the text shows no place to drop and nothing comes in.
        evento->ignore();
        return true;
    default:
        return false;
    }
}

bool TfEditor::Inserisci()
{
    platform::FileRequest richiesta;
    richiesta.caption = TestoInterfaccia(30412);
    richiesta.filter = TestoInterfaccia(30413) + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif)");
    const QString scelto = platform::chooseOpenFile(richiesta);
    if (scelto.isEmpty())
        return false;
    QFile file(scelto);
    if (!file.open(QIODevice::ReadOnly)) {
        // The failure to open shows the system's error text.
        Rifiuto(file.errorString());
        return false;
    }
    // A file larger than kMassimoFileImmagine is refused before anything is read. Otherwise all
    // its bytes are decoded, and either failure shows the file's name.
    const std::optional<platform::RtfPicture> picture =
        file.size() > kMassimoFileImmagine ? std::nullopt : ImmagineDaByte(file.readAll());
    if (!picture) {
        Rifiuto(scelto);
        return false;
    }
    reEditor_->insertObject(Immagine(*picture));
    return true;
}

bool TfEditor::Incolla(const QMimeData& dati, FormatoIncolla formato)
{
    switch (formato) {
    case FormatoIncolla::Testo:
        reEditor_->insertPlainText(dati.text());
        return true;
    case FormatoIncolla::Rtf: {
        // text/rtf is preferred and application/rtf is the fallback. If there is neither, the
        // array is empty.
        const QByteArray rtf = dati.hasFormat("text/rtf") ? dati.data("text/rtf") : dati.data("application/rtf");
        reEditor_->insertRtf(rtf.toStdString());
        return true;
    }
    case FormatoIncolla::Dib:
    case FormatoIncolla::Immagine: {
        // The clipboard's own bytes, decoded with our limits.
        QByteArray byte;
        for (const QString& tipo : dati.formats()) {
            // Immagine takes the first image type in the clipboard's order. Dib takes only the
            // first image type whose name contains "bmp". With no match the bytes stay empty.
            if (tipo.startsWith("image/") && (formato == FormatoIncolla::Immagine || tipo.contains("bmp"))) {
                byte = dati.data(tipo);
                break;
            }
        }
        const std::optional<platform::RtfPicture> picture = ImmagineDaByte(byte);
        if (!picture) {
            Rifiuto(TestoInterfaccia(formato == FormatoIncolla::Dib ? 2128 : 2130));
            return false;
        }
        reEditor_->insertObject(Immagine(*picture));
        return true;
    }
    }
    // Reached only for a value outside the enumerators.
    return false;
}

void TfEditor::IncollaSpeciale()
{
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    if (!dati)
        return;
    // Only the entries offered for the clipboard's present data are listed. With none, no dialog
    // opens.
    const std::vector<VoceIncolla> voci = VociIncollaSpeciale(*dati);
    if (voci.empty())
        return;
    QDialog dialogo(this);
    dialogo.setObjectName("dlgIncollaSpeciale");
    dialogo.setWindowTitle(TestoInterfaccia(30409));
    auto* elenco = new QListWidget(&dialogo);
    for (const VoceIncolla& voce : voci)
        elenco->addItem(TestoInterfaccia(voce.nome));
    auto* risultato = new QLabel(&dialogo);
    risultato->setWordWrap(true);
    // The label shows the result text of the selected entry. voci is captured by reference, and
    // both it and the dialog live until this method returns.
    QObject::connect(elenco, &QListWidget::currentRowChanged, risultato, [&voci, risultato](int riga) {
        if (riga >= 0)
            risultato->setText(TestoInterfaccia(voci[static_cast<size_t>(riga)].risultato));
    });
    // Selecting row 0 fires currentRowChanged, so the label is filled before the dialog shows.
    elenco->setCurrentRow(0);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    QObject::connect(elenco, &QListWidget::itemDoubleClicked, &dialogo, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(new QLabel(TestoInterfaccia(30410), &dialogo));
    layout->addWidget(elenco);
    layout->addWidget(risultato);
    layout->addWidget(pulsanti);
    const platform::NestedWait attesa;
    // Cancel, or no selected row, leaves the text unchanged.
    if (dialogo.exec() != QDialog::Accepted || elenco->currentRow() < 0)
        return;
    // The clipboard may have changed while the dialog was open.
    if (const QMimeData* ora = QApplication::clipboard()->mimeData())
        Incolla(*ora, voci[static_cast<size_t>(elenco->currentRow())].formato);
}
