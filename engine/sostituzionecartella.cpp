#include "engine/sostituzionecartella.h"

#include "engine/datitraduzione.h"
#include "platform/disk/fileio.h"
#include "platform/text/case1252.h"

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>

namespace fs = std::filesystem;

namespace Sostituzione {

namespace {

constexpr std::string_view kNuova = ".nuova";
constexpr std::string_view kVecchia = ".vecchia";

fs::path Accanto(const fs::path& uscita, std::string_view suffisso)
{
    std::string nome = ".";
    nome += uscita.filename().string();
    nome += suffisso;
    return uscita.parent_path() / nome;
}

// A file of the translation itself, which the new translation brings or must not inherit (an old
// titles file or interlinear pair would be read with the new text).
bool FileDellaTraduzione(const std::string& nome)
{
    const auto uguale = [&nome](std::string_view dato) { return platform::equalNoCase1252(nome, std::string(dato)); };
    return std::any_of(std::begin(Dati::FileSempre), std::end(Dati::FileSempre), uguale) ||
        std::any_of(std::begin(Dati::FileRadici), std::end(Dati::FileRadici), uguale) || uguale(Dati::Titoli) ||
        uguale(Dati::InterlinBin) || uguale(Dati::InterlinInd);
}

// A folder held with a lock while a replacement works on it: another program's start or import
// leaves it alone meanwhile. Invalid when the folder is missing or held already.
platform::UniqueFd Blocca(const fs::path& cartella)
{
    platform::UniqueFd fd(::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return {};
    return fd;
}

bool Esiste(const fs::path& percorso)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(percorso, ec));
}

// Brings back into `uscita` what the folder `altra` held besides a translation, then removes it.
// Before an exchange `altra` is the new translation, which holds nothing else: the replacement is
// undone. After it `altra` is the old folder: the replacement is finished.
bool Finisci(const fs::path& altra, const fs::path& uscita)
{
    if (!Esiste(altra))
        return true;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(altra, ec)) {
        const std::string nome = voce.path().filename().string();
        if (!FileDellaTraduzione(nome) && !Esiste(uscita / nome) && !platform::renameFile(voce.path(), uscita / nome))
            return false;
    }
    return !ec && platform::syncFolder(uscita) && platform::removeFolder(altra);
}

// Puts the new folder under the name of the old one, in one exchange of names where the file
// system can, else in two renames.
bool Scambia(const fs::path& nuova, const fs::path& uscita, const fs::path& vecchia)
{
    if (!Esiste(uscita))
        return platform::renameFile(nuova, uscita);
    if (platform::exchangeNames(nuova, uscita))
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Between the two renames the folder is missing: a start after a crash there puts the old one
    // back.
    if (!platform::renameFile(uscita, vecchia))
        return false;
    if (platform::renameFile(nuova, uscita))
        return true;
    platform::renameFile(vecchia, uscita);
    return false;
}

}  // namespace

fs::path CartellaNuova(const fs::path& uscita)
{
    return Accanto(uscita, kNuova);
}

platform::UniqueFd CreaNuova(const fs::path& uscita)
{
    const fs::path nuova = CartellaNuova(uscita);
    // One left by an import that is still running is that import's.
    if (Esiste(nuova) && !Blocca(nuova).valid())
        return {};
    std::error_code ec;
    fs::remove_all(nuova, ec);
    if (!fs::create_directories(nuova, ec))
        return {};
    return Blocca(nuova);
}

bool Sostituisci(const fs::path& nuova, const fs::path& uscita)
{
    const fs::path vecchia = Accanto(uscita, kVecchia);
    const platform::UniqueFd bloccoUscita = Blocca(uscita);
    if (!platform::syncFolder(nuova) || !Scambia(nuova, uscita, vecchia)) {
        platform::removeFolder(nuova);
        return false;
    }
    platform::syncFolder(uscita.parent_path());
    // The new translation is in place: what fails from here on is finished at the next start.
    Finisci(Esiste(vecchia) ? vecchia : nuova, uscita);
    return true;
}

void CompletaSostituzioni(const fs::path& cartella)
{
    std::error_code ec;
    std::vector<fs::path> uscite;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        const std::string nome = voce.path().filename().string();
        for (std::string_view suffisso : {kNuova, kVecchia})
            if (nome.size() > suffisso.size() + 1 && nome.starts_with('.') && nome.ends_with(suffisso))
                uscite.push_back(cartella / nome.substr(1, nome.size() - 1 - suffisso.size()));
    }
    std::sort(uscite.begin(), uscite.end());
    uscite.erase(std::unique(uscite.begin(), uscite.end()), uscite.end());
    for (const fs::path& uscita : uscite) {
        const fs::path nuova = Accanto(uscita, kNuova);
        const fs::path vecchia = Accanto(uscita, kVecchia);
        // A running import holds its new folder, and the old one while it replaces it, whatever
        // names they have by now.
        std::vector<platform::UniqueFd> blocchi;
        for (const fs::path* cartella : {&uscita, &vecchia, &nuova})
            if (Esiste(*cartella))
                blocchi.push_back(Blocca(*cartella));
        if (std::any_of(blocchi.begin(), blocchi.end(), [](const platform::UniqueFd& fd) { return !fd.valid(); }))
            continue;
        if (!Esiste(uscita) && Esiste(vecchia) && !platform::renameFile(vecchia, uscita))
            continue;
        if (!Esiste(uscita)) {
            platform::removeFolder(nuova);
            continue;
        }
        for (const fs::path& altra : {vecchia, nuova})
            Finisci(altra, uscita);
    }
}

}  // namespace Sostituzione
