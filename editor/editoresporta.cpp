// Export of the editor's document into another format.
#include "app/contesto.h"
#include "editor/avviso.h"
#include "editor/convertitori.h"
#include "editor/editor.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"

#include <QFileInfo>

bool TfEditor::FileEsporta(const Convertitori& convertitori)
{
    platform::FileRequest richiesta;
    richiesta.caption = TestoInterfaccia(2210);
    richiesta.filter = convertitori.Filtro(false);
    richiesta.folder = contesto_.Servizi().CartellaSalvare(Tipo() == TipoFinestra::Script);
    const FormatoDocumento* primo = nullptr;
    for (const FormatoDocumento& f : convertitori.Formati())
        if (f.esporta && !primo)
            primo = &f;
    if (!primo)
        return false;
    richiesta.defaultSuffix = primo->estensione;
    QString filtro;
    richiesta.chosenFilter = &filtro;
    QString file = platform::chooseSaveFile(richiesta);
    if (file.isEmpty())
        return false;
    // The type chosen in the dialog decides the format; without one, the name's extension does.
    const FormatoDocumento* formato = nullptr;
    for (const FormatoDocumento& f : convertitori.Formati())
        if (f.esporta && !filtro.isEmpty() && filtro.startsWith(f.nome + " ("))
            formato = &f;
    if (!formato)
        formato = convertitori.FormatoDi(file, false);
    if (!formato)
        formato = primo;
    // A name typed without an extension takes its format's.
    if (QFileInfo(file).suffix().isEmpty() || !convertitori.FormatoDi(file, false))
        file += '.' + formato->estensione;
    QString errore;
    // The editor may be closed while LibreOffice works: nothing of it is used after the call.
    if (!convertitori.Esporta(*reEditor_->document(), reEditor_->rtf(), file, *formato, errore,
                              contesto_.Progresso())) {
        if (!errore.isEmpty())
            AvvisoConMotivo(2220, errore);
        return false;
    }
    return true;
}
