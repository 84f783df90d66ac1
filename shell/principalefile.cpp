// The File, Edit and Format menus: which of their items the active window can use now.
#include "app/menu.h"
#include "shell/principale.h"

#include "app/comandi.h"
#include "platform/ui/richtextview.h"
#include "views/vis.h"

#include <QMenu>

namespace {

const char* const kVociDocumento[] = {comandi::FileClose1,     comandi::FileSave1,    comandi::FileSaveAs1,
                                      comandi::FilePageSetup1, comandi::FilePreview1, comandi::FileSend1};
const QStringList kSeparatoriDocumento = {"N1", "N2", "N4", "N5"};

}  // namespace

void TfPrincipale::File1Click()
{
    QWidget* attiva = contesto_->FinestraAttiva();
    const TipoFinestra tipo = TipoDi(attiva);
    const bool documento = Editore(tipo);
    const TfVis* vis = tipo == TipoFinestra::Sfogliare ? TfVis::DiFinestra(attiva) : nullptr;
    MostraVociFile(documento, documento || (vis && vis->Controllo()->textCursor().hasSelection()));
}

void TfPrincipale::MostraVociFile(bool documento, bool stampa)
{
    for (const char* nome : kVociDocumento)
        Voce(nome)->setVisible(documento);
    for (QAction* separatore : Menu(menu::File1)->actions())
        if (separatore->isSeparator() && kSeparatoriDocumento.contains(separatore->objectName()))
            separatore->setVisible(documento);
    Voce(comandi::FileExport1)->setVisible(documento && Voce(comandi::FileImport1)->isVisible());
    Voce(comandi::FilePrint1)->setVisible(stampa);
}

void TfPrincipale::CollegaMenuFile()
{
    connect(Menu(menu::File1), &QMenu::aboutToShow, this, &TfPrincipale::File1Click);
    // A hidden action takes no shortcut: once the menu is closed its items are all there again,
    // and the registry alone says which can run.
    connect(Menu(menu::File1), &QMenu::aboutToHide, this, [this] { MostraVociFile(true, true); });
    // The editor's items wait for a selection or a text to find: asked again as the menus open.
    for (const char* menu : {menu::Modifica1, menu::Formato1})
        connect(Menu(menu), &QMenu::aboutToShow, this,
                [this] { contesto_->Comandi().ImpostaAttiva(contesto_->FinestraAttiva()); });
}
