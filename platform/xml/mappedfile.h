#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace platform {

// A regular file mapped read-only, for reading a large input in one pass without holding all of
// it: the pages already read are handed back with release(), and come back from the file if they
// are read again.
class MappedFile {
public:
    // Opens without blocking and maps a regular file; anything else (a FIFO, a device, a folder)
    // is refused, as is a file that cannot be read.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool ok() const { return ok_; }
    std::string_view view() const { return {static_cast<const char*>(data_), size_}; }
    // Lets the memory of the pages wholly before `offset` go.
    void release(std::size_t offset);

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t released_ = 0;
    bool ok_ = false;
};

}  // namespace platform
