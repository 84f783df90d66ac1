/*
 * Reads a file in one-MiB slices. The first slice is read straight away; only a file that goes on
 * past it hands the rest to Attendi, which reads a slice per call and reports the percentage read
 * until a slice fails or the file ends.
 */
#include "editor/lettura.h"

#include "app/attesacaricamento.h"
#include "app/limitifile.h"
#include "platform/disk/filereader.h"

namespace {

// A file is read this many bytes a turn of the event loop (some milliseconds).
constexpr size_t kPezzo = size_t{1} << 20;

}  // namespace

Lettura LeggiAttendendo(ContestoApplicazione& contesto, QObject& vivo, const std::filesystem::path& file,
                        const QString& nome, std::string& testo)
{
    platform::FileReader lettore(file, kMassimoDocumento);
    if (lettore.tooLarge())
        return Lettura::TroppoGrande;
    bool letta = lettore.opened() && lettore.readSome(kPezzo);
    if (letta && !lettore.atEnd() &&
        !Attendi(
            contesto, vivo, nome, [&] { return letta && !lettore.atEnd(); }, [&] { return lettore.percentRead(); },
            [&] { letta = lettore.readSome(kPezzo); }))
        return Lettura::Fermata;
    if (!letta)
        return Lettura::NonLetta;
    testo = lettore.take();
    return Lettura::Letta;
}
