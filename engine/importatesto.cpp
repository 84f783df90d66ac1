// Reading a folder of plain-text book files, one file per book named after the book.

#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/libriosis.h"
#include "engine/nomilibri.h"
#include "platform/text/cp1252.h"
#include "platform/text/findnocase.h"

namespace {

// The lines of a text; lines end with CR LF, LF or CR, and a final line end adds no empty line.
std::vector<std::string> Righe(std::string_view testo)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\r' && testo[i] != '\n')
            continue;
        righe.emplace_back(testo.substr(inizio, i - inizio));
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.emplace_back(testo.substr(inizio));
    return righe;
}

}  // namespace

void TImportaQuorel::LeggiLibriTesto()
{
    cartellaIngresso_ = opzioni_.ingresso;
    const auto fileLibro = [&](int libro) { return opzioni_.nomeLibro(libro) + ".txt"; };
    const auto trova = [&](int libro) {
        return platform::findNoCase(cartellaIngresso_, platform::cp1252ToUtf8(fileLibro(libro)));
    };
    if (trova(67))
        NumeroLibri = 73;
    capitoli_.assign(NumeroLibri + 1, 0);
    for (int i = 1; i <= NumeroLibri; ++i) {
        const int libro = NumeroLibri == 73 ? OrdineLibri73(i) : i;
        const auto percorso = trova(libro);
        const auto testo = percorso ? Dati::LeggiFile(*percorso) : std::nullopt;
        if (!testo) {
            const std::string cartella = platform::utf8ToCp1252(cartellaIngresso_.string() + "/");
            Rapporto.push_back({TestoRapporto::FileLibroMancante, cartella + fileLibro(libro), " ",
                                TestoRapporto::FileLibroMancanteFine});
        } else {
            Righe = ::Righe(*testo);
            if (Righe.empty())
                Rapporto.push_back({TestoRapporto::FileIlleggibile, platform::utf8ToCp1252(percorso->string())});
            ElaboraLibro(i);
        }
        if (Annullata)
            return;
    }
}
