#include "platform/disk/filereader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReader::FileReader(const std::filesystem::path& file) : fd_(openRegular(file, O_RDONLY))
{
    struct stat st { };
    if (fd_.valid() && ::fstat(fd_.get(), &st) == 0 && st.st_size >= 0)
        size_ = static_cast<size_t>(st.st_size);
    else
        fd_ = UniqueFd();
    // Room for the whole file at once: the slices fill it without moving what came before.
    if (fd_.valid())
        data_.reserve(size_);
}

bool FileReader::readSome(size_t bytes)
{
    if (!fd_.valid())
        return false;
    const size_t begun = data_.size();
    data_.resize(begun + std::min(bytes, size_ - begun));
    size_t done = begun;
    while (done < data_.size()) {
        const ssize_t n = ::pread(fd_.get(), data_.data() + done, data_.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    if (done < data_.size()) {
        data_.resize(done);
        fd_ = UniqueFd();
        return false;
    }
    return true;
}

int FileReader::percentRead() const
{
    return size_ == 0 ? 100 : static_cast<int>(static_cast<double>(data_.size()) * 100 / static_cast<double>(size_));
}

}  // namespace platform
