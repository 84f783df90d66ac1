/*
 * Maps a regular file read-only and hands back pages the caller has finished with. The constructor
 * sets ok_ only when the map succeeded or the file is empty. release() keeps in released_ how far
 * pages have already been given back, so each page is advised once.
 */
#include "platform/xml/mappedfile.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MappedFile::MappedFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        size_ = static_cast<std::size_t>(info.st_size);
        // An empty file is not mapped, since mmap refuses a zero length; view() is then empty.
        if (size_ == 0) {
            ok_ = true;
        } else {
            data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (data_ == MAP_FAILED) {
                data_ = nullptr;
                size_ = 0;
            } else {
                ::madvise(data_, size_, MADV_SEQUENTIAL);
                ok_ = true;
            }
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile()
{
    if (data_ != nullptr)
        ::munmap(data_, size_);
}

void MappedFile::release(std::size_t offset)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded down to a whole page: with 4096-byte pages, an offset of 10000 releases up to 8192.
    const std::size_t end = std::min(offset, size_) / page * page;
    if (data_ == nullptr || end <= released_)
        return;
    ::madvise(static_cast<char*>(data_) + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

}  // namespace platform
