// Reading a folder of plain-text book files, one file per book named after the book.

#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/libri.h"
#include "engine/libriosis.h"
#include "engine/nomilibri.h"
#include "engine/righetesto.h"
#include "platform/text/cp1252.h"
#include "platform/text/findnocase.h"

// The translation has 73 books when the file of the first deuterocanonical program book exists.
// Each position is then read in the translation's order. A missing or oversized file is reported
// and skipped, so its position keeps 0 chapters. An empty file is reported and still passed to
// ElaboraLibro. A cancellation stops the loop after the book in hand.
void TImportaQuorel::LeggiLibriTesto()
{
    cartellaIngresso_ = opzioni_.ingresso;
    // nomeLibro is called without a check, so a plain-text import needs it set.
    const auto fileLibro = [&](int libro) { return opzioni_.nomeLibro(libro) + ".txt"; };
    const auto trova = [&](int libro) {
        // Book names are Windows-1252 and are converted to UTF-8, then looked up in the folder
        // ignoring case.
        return platform::findNoCase(cartellaIngresso_, platform::cp1252ToUtf8(fileLibro(libro)));
    };
    if (trova(LibriSenzaDeuterocanonici + 1))
        NumeroLibri = LibriConDeuterocanonici;
    capitoli_.assign(NumeroLibri + 1, 0);
    for (int i = 1; i <= NumeroLibri; ++i) {
        const int libro = NumeroLibri == LibriConDeuterocanonici ? OrdineLibri73(i) : i;
        const auto percorso = trova(libro);
        bool troppoGrande = false;
        const auto testo = percorso ? Dati::LeggiFile(*percorso, Dati::MassimoFileDati, &troppoGrande) : std::nullopt;
        if (troppoGrande) {
            Rapporto.push_back({TestoRapporto::FileTroppoGrande, platform::utf8ToCp1252(percorso->string())});
        } else if (!testo) {
            const std::string cartella = platform::utf8ToCp1252(cartellaIngresso_.string() + "/");
            Rapporto.push_back({TestoRapporto::FileLibroMancante, cartella + fileLibro(libro), " ",
                                TestoRapporto::FileLibroMancanteFine});
        } else {
            Righe = RigheTesto(*testo);
            if (Righe.empty())
                Rapporto.push_back({TestoRapporto::FileIlleggibile, platform::utf8ToCp1252(percorso->string())});
            ElaboraLibro(i);
        }
        if (Annullata)
            return;
    }
}
