/*
 * Imports a document of another format. The open dialog, filtered by the converters, picks the
 * file, and the converters turn it into RTF while the progress window runs. The RTF then opens in
 * a new editor window named after the file. The save folder moves to the file's folder only after
 * a successful conversion.
 */
#include "editor/importa.h"

#include "app/comandi.h"
#include "app/contesto.h"
#include "editor/aperture.h"
#include "editor/avviso.h"
#include "editor/convertitori.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/testointerfaccia.h"

#include <QFileInfo>

#include <utility>

const Convertitori& ConvertitoriProgramma()
{
    // Built on the first call and shared by every later one.
    static const Convertitori convertitori(Convertitori::TrovaSoffice());
    return convertitori;
}

TfEditor* ImportaDocumento(ContestoApplicazione& contesto, const Convertitori& convertitori)
{
    platform::FileRequest richiesta;
    richiesta.caption = TestoInterfaccia(2200);
    richiesta.filter = convertitori.Filtro(true);
    richiesta.folder = contesto.Servizi().CartellaSalvare(false);
    const QString file = platform::chooseOpenFile(richiesta);
    if (file.isEmpty())
        return nullptr;
    QString errore;
    std::optional<std::string> rtf = convertitori.Importa(file, errore, contesto.Progresso());
    if (!rtf) {
        // No reason: the user ended the conversion.
        if (!errore.isEmpty())
            AvvisoConMotivo(2220, errore);
        return nullptr;
    }
    contesto.Servizi().CambiaCartellaSalvare(QFileInfo(file).absolutePath());
    return NuovoDocumentoRtf(contesto, QFileInfo(file).fileName(), std::move(*rtf));
}

void CollegaImportaDocumento(ContestoApplicazione& contesto)
{
    contesto.Comandi().Collega(comandi::FileImport1,
                               [&contesto] { ImportaDocumento(contesto, ConvertitoriProgramma()); });
}
