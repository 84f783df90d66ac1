/*
 * Reads a regular file in slices into one growing string. The constructor opens the file through
 * openRegular, records its size at opening, and refuses a file over the bound. Each readSome call
 * reads by offset from where the data ends. A short read closes the descriptor, so every later
 * call fails.
 */
#include "platform/disk/filereader.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

FileReader::FileReader(const std::filesystem::path& file, size_t maxBytes) : fd_(openRegular(file, O_RDONLY))
{
    struct stat st { };
    if (fd_.valid() && ::fstat(fd_.get(), &st) == 0 && st.st_size >= 0)
        size_ = static_cast<size_t>(st.st_size);
    else
        fd_ = UniqueFd();
    if (fd_.valid() && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        tooLarge_ = true;
        size_ = 0;
        fd_ = UniqueFd();
    }
    // Room for the whole file at once: the slices fill it without moving what came before.
    if (fd_.valid())
        data_.reserve(size_);
}

bool FileReader::readSome(size_t bytes)
{
    if (!fd_.valid())
        return false;
    const size_t begun = data_.size();
    // Never past the size seen at opening: bytes added to the file afterwards are not read.
    data_.resize(begun + std::min(bytes, size_ - begun));
    const size_t done =
        begun + readInto(fd_.get(), static_cast<long long>(begun), data_.data() + begun, data_.size() - begun);
    if (done < data_.size()) {
        data_.resize(done);
        // Closing here makes every later readSome return false.
        fd_ = UniqueFd();
        return false;
    }
    return true;
}

int FileReader::percentRead() const
{
    // Example: 50 of 200 bytes gives 25.
    return size_ == 0 ? 100 : static_cast<int>(static_cast<double>(data_.size()) * 100 / static_cast<double>(size_));
}

}  // namespace platform
