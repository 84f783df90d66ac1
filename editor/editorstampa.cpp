// Page setup, print preview, printing and mail of the editor window.
#include "app/contesto.h"
#include "editor/anteprima.h"
#include "editor/avviso.h"
#include "editor/editor.h"
#include "editor/posta.h"
#include "editor/stampa.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <filesystem>

void TfEditor::FileImpostaStampa()
{
    // The printer is built afresh from the settings, so only the margins kept below carry over to
    // other calls.
    std::unique_ptr<QPrinter> stampante = NuovaStampante(contesto_.Impostazioni());
    QPageSetupDialog dialogo(stampante.get(), this);
    const platform::NestedWait attesa;
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Margins are stored in millimetres. Cancelling leaves the settings unchanged.
    const QMarginsF m = stampante->pageLayout().margins(QPageLayout::Millimeter);
    MarginiPagina{m.left(), m.top(), m.right(), m.bottom()}.Scrivi(contesto_.Impostazioni());
}

void TfEditor::FileAnteprima()
{
    // The preview has no parent and is handed its own printer.
    auto* anteprima = new TfAnteprima(*reEditor_->document(), NuovaStampante(contesto_.Impostazioni()),
                                      [editor = QPointer<TfEditor>(this)] {
                                          if (editor)
                                              editor->FileStampa();
                                      });
    anteprima->show();
}

bool TfEditor::FileStampa()
{
    std::unique_ptr<QPrinter> stampante = NuovaStampante(contesto_.Impostazioni());
    QString pdf;
    if (CiSonoStampanti()) {
        QPrintDialog dialogo(stampante.get(), this);
        // Printing to a file is turned off here; files are made only through the PDF path when
        // there is no printer.
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
        const platform::NestedWait attesa;
        if (dialogo.exec() != QDialog::Accepted)
            return false;
    } else {
        // With no printer the pages go to a PDF file of the user's choice.
        platform::FileRequest richiesta;
        richiesta.filter = QStringLiteral("PDF (*.pdf)");
        richiesta.defaultSuffix = QStringLiteral("pdf");
        richiesta.folder = contesto_.Servizi().CartellaSalvare(false);
        if (!documento_.isEmpty())
            richiesta.fileName = QFileInfo(documento_).completeBaseName() + QStringLiteral(".pdf");
        pdf = platform::chooseSaveFile(richiesta);
        if (pdf.isEmpty())
            return false;
    }
    // A PDF is written beside its place and moved there whole, so a failure leaves the old file.
    QTemporaryFile provvisorio(QFileInfo(pdf).absolutePath() + QStringLiteral("/.quorel-XXXXXX.pdf"));
    // The temporary file is created only when a PDF was chosen. For a printer it is never opened
    // and no file is made.
    if (!pdf.isEmpty()) {
        if (!provvisorio.open()) {
            AvvisoConMotivo(2145, provvisorio.errorString());
            return false;
        }
        // Closed so that the printer can write to its name. The file itself stays until the object
        // is destroyed.
        provvisorio.close();
        stampante->setOutputFileName(provvisorio.fileName());
    }
    // A result of 0 counts as failure, and the temporary file is removed on return because
    // auto-remove is still on.
    if (StampaDocumento(*reEditor_->document(), *stampante) == 0) {
        AvvisoConMotivo(2145, pdf.isEmpty() ? stampante->printerName() : pdf);
        return false;
    }
    if (!pdf.isEmpty()) {
        std::error_code errore;
        // The rename replaces a file already at the chosen path.
        std::filesystem::rename(provvisorio.fileName().toStdU16String(), pdf.toStdU16String(), errore);
        if (errore) {
            AvvisoConMotivo(2145, QString::fromStdString(errore.message()));
            return false;
        }
        // After the move the temporary name no longer exists, so auto-remove is turned off.
        provvisorio.setAutoRemove(false);
    }
    return true;
}

void TfEditor::FileInvia()
{
    // The sender is parented to the editor and deletes itself later, once Finito reports the
    // outcome.
    auto* invio = new InvioPosta(this);
    connect(invio, &InvioPosta::Finito, this, [invio](const QString& errore) {
        invio->deleteLater();
        if (!errore.isEmpty())
            AvvisoConMotivo(2150, errore);
    });
    // Line breaks are sent as CR LF pairs.
    invio->Invia(TestoInterfaccia(1), reEditor_->plainText().replace('\n', QStringLiteral("\r\n")));
}
