/*
 * Copies, renames and combines collections, each a set of five files under one base path, in
 * kSuffissi's order. A copy reads the source's files as its last commit left them (FileCommessi),
 * and a combine builds new contents from two collections read through TNota (FileNuovi). Both end
 * in Scrivi, which closes the destination here, takes its FileLock, commits all five changes
 * together, reads them back to compare, and only then has TNota open the result.
 */
#include "notes/gestionecollezioni.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/nomilibri.h"
#include "engine/rtfstream.h"
#include "engine/suffissoonline.h"
#include "notes/chiave.h"
#include "notes/collezione.h"
#include "notes/filestore.h"
#include "notes/nota.h"
#include "notes/righe.h"
#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"

namespace notes {

namespace {

// The key of a dropped entry: ChiaviVive leaves it out, and FileNuovi puts it before a first key
// beginning with "9".
const std::string kEliminata = "00000000";
// Order matters: FileCommessi requires the first three, and Scrivi compares read-back files with
// written ones by position, so FileNuovi uses the same order.
const char* const kSuffissi[] = {".qnc", ".qni", ".qnm", ".qnr", ".qno"};

// The name under which TNota looks the collection up: the base path's last part, passed through
// utf8ToCp1252.
std::string NomeDi(const std::filesystem::path& base)
{
    return platform::utf8ToCp1252(base.filename().string());
}

// The collection's files as its last commit left them; none when a main file cannot be read.
std::optional<std::vector<FileChange>> FileCommessi(const std::filesystem::path& base)
{
    // One reader serves all five reads, so they all come from the same commit.
    CommittedFiles commessi(base);
    std::vector<FileChange> file;
    for (const char* suffisso : kSuffissi) {
        const std::optional<std::filesystem::path> percorso = commessi.file(suffisso);
        const std::size_t massimo = std::string_view(suffisso) == ".qnc"
            ? static_cast<std::size_t>(TcCollezione::kContenutoMassimo)
            : TcCollezione::kIndiceMassimo;
        std::optional<std::string> contenuto = percorso ? platform::readFile(*percorso, massimo) : std::nullopt;
        // .qnc, .qni and .qnm must be readable; a missing .qnr or .qno is carried as none, which
        // commitFiles takes as a removal at the destination.
        const bool principale = file.size() < 3;
        if (principale && !contenuto)
            return std::nullopt;
        file.push_back({suffisso, std::move(contenuto)});
    }
    return file;
}

// Opens `nome` again after closing it, so that its files hold every note; its base path, or none.
std::optional<std::filesystem::path> BaseSorgente(TNota& nota, const std::string& nome)
{
    // The path is taken before closing; an online name, an empty path, a failed close or a
    // collection TNota no longer finds gives none.
    const std::string percorso = nota.GetPercorso(nome);
    if (percorso.empty() || EOnline(nome) || !nota.ChiudiCollezione(nome, false) ||
        nota.IndiceCollezione(nome) == TNota::NonTrovata)
        return std::nullopt;
    return std::filesystem::path(percorso);
}

// Puts the files in place at `destinazione` and checks them: what is read back must be what was
// meant, and the collection must open sound with its notes.
EsitoGestione Scrivi(TNota& nota, const std::filesystem::path& destinazione, const std::vector<FileChange>& file)
{
    const std::string nome = NomeDi(destinazione);
    // A destination open here is closed first (its own saves must not land after the copy); one
    // that is busy, or held by another program, is left alone.
    if (!nota.GetPercorso(nome).empty() && !nota.ChiudiCollezione(nome, false))
        return CodiceGestione::InUso;
    {
        // The lock lives only in this block, so it is let go before TNota opens the result below.
        FileLock blocco;
        const FileLock::Result presa = blocco.acquire(destinazione);
        // Busy means another holder has the lock; Unavailable, or a failed commit, counts as not
        // written.
        if (presa == FileLock::Result::Busy)
            return CodiceGestione::InUso;
        if (presa != FileLock::Result::Held || !commitFiles(destinazione, file))
            return CodiceGestione::NonScritta;
        // Each file must read back exactly as meant, and a none must read back as none, that is,
        // as a file that is gone.
        const std::optional<std::vector<FileChange>> riletti = FileCommessi(destinazione);
        if (!riletti)
            return CodiceGestione::NonScritta;
        for (size_t i = 0; i < file.size(); ++i)
            if ((*riletti)[i].content != file[i].content)
                return CodiceGestione::NonScritta;
    }
    if (nota.IndiceCollezione(nome) == TNota::NonTrovata || nota.Danneggiata(nome))
        return CodiceGestione::NonScritta;
    return CodiceGestione::Fatto;
}

// True for the same name, compared exactly, or when both .qni paths are one file on disk; a
// destination with no .qni gives false.
bool StessaBase(TNota& nota, const std::string& sorgente, const std::filesystem::path& destinazione)
{
    if (NomeDi(destinazione) == sorgente)
        return true;
    std::error_code errore;
    const std::string percorso = nota.GetPercorso(sorgente);
    return !percorso.empty() &&
        std::filesystem::equivalent(std::filesystem::path(percorso + ".qni"),
                                    std::filesystem::path(destinazione.string() + ".qni"), errore);
}

// Four bytes, most significant first: 258 gives 00 00 01 02, and -1 gives four FF bytes.
void ScriviBigEndian(std::string& dati, std::int32_t valore)
{
    const auto v = static_cast<std::uint32_t>(valore);
    for (int spostamento : {24, 16, 8, 0})
        dati += static_cast<char>((v >> spostamento) & 0xFF);
}

// The files of a collection holding `note` (key, text) in that order and the ordered index.
std::vector<FileChange> FileNuovi(const std::vector<std::pair<std::string, std::string>>& note,
                                  const std::vector<std::string>& ordinato)
{
    std::string contenuto;
    std::vector<std::string> chiavi;
    std::string posizioni;
    // Texts go to .qnc, each ended by a NUL, and start offsets to .qnm: for ("A","xy") then
    // ("B","z"), .qnc holds "xy", NUL, "z", NUL, and the offsets are 0 and 3.
    for (const auto& [chiave, testo] : note) {
        // A first key beginning with "9" would read back as a property line.
        if (chiavi.empty() && chiave[0] == '9') {
            chiavi.push_back(kEliminata);
            // The placeholder's offset is -1: it points at no text but keeps keys and offsets in
            // step.
            ScriviBigEndian(posizioni, -1);
        }
        chiavi.push_back(chiave);
        ScriviBigEndian(posizioni, static_cast<std::int32_t>(contenuto.size()));
        contenuto += testo;
        contenuto += '\0';
    }
    // An index of no lines, or only an empty title, writes no .qno; .qnr is never written, so a
    // collection replaced at the destination loses its own.
    const bool senzaIndice = ordinato.empty() || (ordinato.size() == 1 && ordinato[0].empty());
    return {{".qnc", contenuto},
            {".qni", joinLines(chiavi)},
            {".qnm", posizioni},
            {".qnr", std::nullopt},
            {".qno", senzaIndice ? std::nullopt : std::optional<std::string>(joinLines(ordinato))}};
}

// Removes every "name\\" (the RTF form of "name\") from a note, also one that a removal forms.
std::string TogliCollegamenti(std::string testo, const std::string& nome)
{
    // Each pass drops every non-overlapping match and repeats, because the joined pieces can match
    // again: for name "b", "bb" and four backslashes leaves "b" and two backslashes, which the
    // next pass removes.
    const std::string cosa = nome + "\\\\";
    for (;;) {
        if (testo.find(cosa) == std::string::npos)
            return testo;
        std::string nuovo;
        nuovo.reserve(testo.size());
        size_t da = 0;
        for (size_t trovato; (trovato = testo.find(cosa, da)) != std::string::npos; da = trovato + cosa.size())
            nuovo.append(testo, da, trovato - da);
        nuovo.append(testo, da);
        testo = std::move(nuovo);
    }
}

}  // namespace

std::vector<std::string> ChiaviVive(TNota& nota, const std::string& nome)
{
    std::vector<std::string> chiavi = splitLines(nota.GetChiavi(nome));
    std::erase_if(chiavi, [](const std::string& chiave) { return chiave.empty() || chiave == kEliminata; });
    return chiavi;
}

EsitoGestione CopiaCollezione(TNota& nota, const std::string& sorgente, const std::filesystem::path& destinazione)
{
    // Checked before BaseSorgente closes the source, so copying a collection onto itself leaves it
    // untouched.
    if (StessaBase(nota, sorgente, destinazione))
        return CodiceGestione::StessaCollezione;
    const std::optional<std::filesystem::path> base = BaseSorgente(nota, sorgente);
    if (!base)
        return CodiceGestione::SorgenteMancante;
    const std::optional<std::vector<FileChange>> file = FileCommessi(*base);
    if (!file)
        return CodiceGestione::SorgenteMancante;
    return Scrivi(nota, destinazione, *file);
}

EsitoGestione RinominaCollezione(TNota& nota, const std::string& sorgente, const std::filesystem::path& destinazione)
{
    const EsitoGestione esito = CopiaCollezione(nota, sorgente, destinazione);
    if (!esito.ok())
        return esito;
    const std::string percorso = nota.GetPercorso(sorgente);
    // The copy is kept whatever follows; the source counts as gone only when, after closing with
    // true, neither its .qni nor its .qnc is found.
    if (percorso.empty() || !nota.ChiudiCollezione(sorgente, true))
        return CodiceGestione::SorgenteRimasta;
    std::error_code errore;
    if (std::filesystem::exists(percorso + ".qni", errore) || std::filesystem::exists(percorso + ".qnc", errore))
        return CodiceGestione::SorgenteRimasta;
    return CodiceGestione::Fatto;
}

EsitoGestione CombinaCollezioni(TNota& nota, const std::string& a, const std::string& b,
                                const std::filesystem::path& destinazione)
{
    if (nota.IndiceCollezione(a) == TNota::NonTrovata || nota.IndiceCollezione(b) == TNota::NonTrovata)
        return CodiceGestione::SorgenteMancante;
    // Both sources are read whole before the destination is written: the destination may be one
    // of them, which the user then asked to replace.
    const std::vector<std::string> chiaviA = ChiaviVive(nota, a);
    std::vector<std::string> chiaviB = ChiaviVive(nota, b);
    std::unordered_map<std::string, size_t> posizioneB;
    // Filled from the end so that, among b's keys that differ only in case, the first wins:
    // ["Gen","gen"] maps "gen" to 0.
    for (size_t i = chiaviB.size(); i-- > 0;)
        posizioneB[platform::lower1252(chiaviB[i])] = i;
    std::vector<bool> presaB(chiaviB.size(), false);

    std::vector<std::pair<std::string, std::string>> note;
    note.reserve(chiaviA.size() + chiaviB.size());
    std::unordered_set<std::string> giaScritte;
    for (const std::string& chiave : chiaviA) {
        const std::string minuscola = platform::lower1252(chiave);
        // A later case variant of one of a's keys is skipped, keeping the first spelling and its
        // note.
        if (!giaScritte.insert(minuscola).second)
            continue;
        std::string testo = TogliCollegamenti(nota.Nota(a, chiave), b);
        const auto trovata = posizioneB.find(minuscola);
        // A shared key keeps a's spelling and note, then an empty line and b's note; presaB marks
        // b's entry as used.
        if (trovata != posizioneB.end()) {
            presaB[trovata->second] = true;
            TRTFStream unita;
            unita.SetTesto(testo);
            unita.AggiungiRigaVuota();
            TRTFStream seconda;
            seconda.SetTesto(TogliCollegamenti(nota.Nota(b, chiaviB[trovata->second]), a));
            unita.AggiungiStream(seconda);
            testo = unita.GetTesto();
        }
        note.emplace_back(chiave, std::move(testo));
    }
    // The rest of b follows in its own order; the insert also skips b's later case duplicates of
    // keys already written.
    for (size_t i = 0; i < chiaviB.size(); ++i)
        if (!presaB[i] && giaScritte.insert(platform::lower1252(chiaviB[i])).second)
            note.emplace_back(chiaviB[i], TogliCollegamenti(nota.Nota(b, chiaviB[i]), a));

    std::vector<std::string> ordinato = splitLines(nota.GetIndiceOrdinato(a));
    const std::vector<std::string> ordinatoB = splitLines(nota.GetIndiceOrdinato(b));
    if (ordinato.empty() && ordinatoB.size() > 1)
        ordinato.emplace_back();
    if (!ordinato.empty() && ordinato[0].empty() && !ordinatoB.empty() && !ordinatoB[0].empty())
        ordinato[0] = ordinatoB[0];
    if (ordinatoB.size() > 1)
        ordinato.insert(ordinato.end(), ordinatoB.begin() + 1, ordinatoB.end());

    const std::vector<FileChange> file = FileNuovi(note, ordinato);
    return Scrivi(nota, destinazione, file);
}

std::vector<std::string> VociDocumento(std::vector<std::string> chiavi, const std::string& indiceOrdinato)
{
    std::sort(chiavi.begin(), chiavi.end(), [](const std::string& x, const std::string& y) {
        return platform::lower1252(x) < platform::lower1252(y);
    });
    std::vector<std::string> voci = splitLines(indiceOrdinato);
    // The first line is the title: dropped when empty, otherwise kept as the first entry.
    if (!voci.empty() && voci[0].empty())
        voci.erase(voci.begin());
    for (std::string& voce : voci)
        voce.erase(0, voce.find_first_not_of('\t') == std::string::npos ? voce.size() : voce.find_first_not_of('\t'));
    if (voci.empty())
        return chiavi;
    std::unordered_set<std::string> elencate;
    for (const std::string& voce : voci)
        elencate.insert(platform::lower1252(voce));
    for (const std::string& chiave : chiavi)
        if (!elencate.contains(platform::lower1252(chiave)))
            voci.push_back(chiave);
    return voci;
}

std::string NomeFileNota(const std::string& chiave)
{
    if (const std::optional<int> numero = ChiaveIntera(chiave)) {
        const int libro = *numero / 1000000;
        int posizione = libro;
        // A key read as a number is a verse key whose millions give the book; its place is the
        // first p from 1 to 73 for which OrdineLibri73 gives it, or its own number when none does.
        for (int p = 1; p <= 73; ++p)
            if (OrdineLibri73(p) == libro) {
                posizione = p;
                break;
            }
        char nome[16];
        // For 5012034 the rest is 012034, so the name is "#", the place of book 5 in two digits,
        // then "012034".
        std::snprintf(nome, sizeof nome, "#%02d%06d", posizione % 100, *numero % 1000000);
        return nome;
    }
    std::string nome;
    for (char c : chiave)
        if (std::string_view(":*?/\\<>\"|").find(c) == std::string_view::npos)
            nome += c;
    return nome;
}

}  // namespace notes
