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
    QString file = platform::chooseSaveFile(richiesta);
    if (file.isEmpty())
        return false;
    // The file takes the extension of its format: a name with another one gets the first's.
    const FormatoDocumento* formato = convertitori.FormatoDi(file, false);
    if (!formato) {
        formato = primo;
        file += '.' + formato->estensione;
    }
    QString errore;
    if (!convertitori.Esporta(*reEditor_->document(), reEditor_->rtf(), file, *formato, errore)) {
        AvvisoConMotivo(2220, errore);
        return false;
    }
    return true;
}
