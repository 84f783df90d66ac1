/*
 * Sets up one import run and turns its result into an outcome. ImportaTesto and ImportaOSIS each
 * build a TImportaQuorel from the options; the plain-text entry also fills in the name, the
 * language code and the language word. Esegui reads either the book files or the OSIS file. It
 * asks for the writing only when the reading did not leave the run incomplete. It then picks the
 * outcome code from whether the data folder was put in place and whether the user cancelled, and
 * moves the gathered report into the outcome.
 */
#include "engine/importaquorel.h"

#include "engine/libri.h"
#include "engine/nomilibri.h"

TImportaQuorel::TImportaQuorel(const OpzioniImportazione& opzioni) : opzioni_(opzioni)
{
    // "dati/" names the folder "dati": the working folder is made beside it.
    opzioni_.uscita = opzioni_.uscita.lexically_normal();
    if (!opzioni_.uscita.has_filename())
        opzioni_.uscita = opzioni_.uscita.parent_path();
    // Sized for every position of the 73-book order plus the unused index 0, so either reading
    // fits; the plain-text reader resizes it once it knows the book count.
    capitoli_.assign(LibriConDeuterocanonici + 1, 0);
}

bool TImportaQuorel::Progresso(int percentuale)
{
    // Only the low byte of the callback's answer counts, so 0 or 256 both cancel. Annullata is
    // only ever set here, so every later call also returns false.
    if (opzioni_.progresso && (opzioni_.progresso(percentuale) & 0xFF) == 0)
        Annullata = true;
    return !Annullata;
}

// The full name of the book at position a of the reading (for the report).
std::string TImportaQuorel::NomeLibroPosizione(int a) const
{
    // OSIS positions, and plain-text positions of a translation with deuterocanonical books,
    // follow the 73-book order and are mapped to program book numbers; otherwise the position
    // already is the book number.
    const int libro = osis_ || NumeroLibri == LibriConDeuterocanonici ? OrdineLibri73(a) : a;
    const auto& nome = opzioni_.nomeLibroRapporto ? opzioni_.nomeLibroRapporto : opzioni_.nomeLibro;
    // With neither name function set, the report shows the bare number.
    return nome ? nome(libro) : std::to_string(libro);
}

std::string_view NomeLinguaImportazione(int codice)
{
    switch (codice) {
    case 0:
        return "italiano";
    case 1:
        return "inglese";
    case 2:
        return "spagnolo";
    case 3:
        return "francese";
    case 4:
        return "tedesco";
    case 5:
        return "portoghese";
    case 6:
        return "albanese";
    case 10:
        return "ebraico traslitterato";
    case 11:
        return "greco traslitterato";
    case 20:
        return "latino";
    default:
        return "sconosciuta";
    }
}

namespace {

EsitoImportazione Esegui(TImportaQuorel& import, bool osis)
{
    if (osis)
        import.LeggiOSIS();
    else
        import.LeggiLibriTesto();
    EsitoImportazione esito;
    // Scrivi is not even called for a cut-short OSIS file, which ends as NonScritta, or Annullata
    // if the user also cancelled.
    const bool scritta = !import.Incompleto && import.Scrivi();
    if (scritta)
        esito.stato = import.Annullata ? CodiceImportazione::AnnullataInScrittura : CodiceImportazione::Fatta;
    else
        esito.stato = import.Annullata ? CodiceImportazione::Annullata : CodiceImportazione::NonScritta;
    esito.rapporto = std::move(import.Rapporto);
    return esito;
}

}  // namespace

EsitoImportazione ImportaTesto(const OpzioniImportazione& opzioni)
{
    TImportaQuorel import(opzioni);
    import.Nome = opzioni.nome;
    import.CodiceLingua = opzioni.codiceLingua;
    import.Lingua = NomeLinguaImportazione(opzioni.codiceLingua);
    return Esegui(import, false);
}

EsitoImportazione ImportaOSIS(const OpzioniImportazione& opzioni)
{
    TImportaQuorel import(opzioni);
    return Esegui(import, true);
}
