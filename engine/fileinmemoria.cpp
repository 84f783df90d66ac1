#include "engine/fileinmemoria.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reads until `quanti` bytes are in or the file ends; the bytes read, or -1 on an error.
ssize_t LeggiTutto(int fd, char* dove, std::size_t quanti)
{
    std::size_t letti = 0;
    while (letti < quanti) {
        const ssize_t n = read(fd, dove + letti, quanti - letti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        letti += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(letti);
}

}  // namespace

std::optional<FileInMemoria> FileInMemoria::Apri(const std::filesystem::path& percorso)
{
    // Not blocking: a pipe in place of a data file must be refused, not waited on for ever.
    const int fd = open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::optional<FileInMemoria> file;
    struct stat stato { };
    if (fstat(fd, &stato) == 0 && S_ISREG(stato.st_mode)) {
        // One byte more than the size told: a file that grew meanwhile is read on to its end.
        std::size_t capienza = static_cast<std::size_t>(stato.st_size) + 1;
        std::unique_ptr<char[]> byte(new char[capienza]);
        std::size_t letti = 0;
        for (;;) {
            const ssize_t n = LeggiTutto(fd, byte.get() + letti, capienza - letti);
            if (n < 0)
                break;
            letti += static_cast<std::size_t>(n);
            if (letti < capienza) {
                file.emplace();
                file->byte_ = std::move(byte);
                file->dimensione_ = letti;
                break;
            }
            std::unique_ptr<char[]> piu(new char[2 * capienza]);
            std::memcpy(piu.get(), byte.get(), letti);
            byte = std::move(piu);
            capienza *= 2;
        }
    }
    close(fd);
    return file;
}
