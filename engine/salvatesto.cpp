#include "engine/salvatesto.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file descriptor of the new file, closed (and the file removed unless kept) at the end.
class FileNuovo {
public:
    explicit FileNuovo(const std::filesystem::path& percorso)
    {
        std::string nascosto(1, '.');
        nascosto += percorso.filename().string();
        nascosto += ".XXXXXX";
        nome_ = (percorso.parent_path() / nascosto).string();
        fd_ = mkstemp(nome_.data());
    }
    ~FileNuovo()
    {
        if (fd_ >= 0)
            close(fd_);
        if (fd_ >= 0 && !tenuto_)
            unlink(nome_.c_str());
    }
    FileNuovo(const FileNuovo&) = delete;
    FileNuovo& operator=(const FileNuovo&) = delete;

    bool Aperto() const { return fd_ >= 0; }

    bool Scrivi(const std::string& testo)
    {
        std::size_t scritti = 0;
        while (scritti < testo.size()) {
            const ssize_t n = write(fd_, testo.data() + scritti, testo.size() - scritti);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            scritti += static_cast<std::size_t>(n);
        }
        return fsync(fd_) == 0;
    }

    // New files get the usual rights (rw for the user, as the umask allows), not mkstemp's 0600.
    bool Rinomina(const std::filesystem::path& percorso)
    {
        const mode_t maschera = umask(0);
        umask(maschera);
        if (fchmod(fd_, 0666 & ~maschera) != 0 || close(fd_) != 0) {
            fd_ = -1;
            unlink(nome_.c_str());
            return false;
        }
        fd_ = -1;
        if (rename(nome_.c_str(), percorso.c_str()) != 0) {
            unlink(nome_.c_str());
            return false;
        }
        tenuto_ = true;
        return true;
    }

private:
    std::string nome_;
    int fd_ = -1;
    bool tenuto_ = false;
};

bool Salva(const std::string& testo, const std::filesystem::path& percorso)
{
    if (percorso.filename().empty())
        return false;
    FileNuovo file(percorso);
    return file.Aperto() && file.Scrivi(testo) && file.Rinomina(percorso);
}

}  // namespace

bool SalvaTesto(std::string& testo, const std::filesystem::path& percorso)
{
    const bool scritto = Salva(testo, percorso);
    std::string().swap(testo);
    return scritto;
}
