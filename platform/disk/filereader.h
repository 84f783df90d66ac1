#pragma once

#include "platform/disk/fileio.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// A regular file read a slice at a time, so that a long file can come in while the program does
// other work. It reads as many bytes as the file had when it was opened, and never more than the
// bound it was given: a larger file is not read at all.
class FileReader {
public:
    FileReader(const std::filesystem::path& file, size_t maxBytes);

    // False when the file could not be opened, was no regular file, or was too large.
    bool opened() const { return fd_.valid(); }
    // The file holds more than the bound (and was not opened).
    bool tooLarge() const { return tooLarge_; }
    // Reads up to `bytes` more. False when the file could not be read, or ended short.
    bool readSome(size_t bytes);
    bool atEnd() const { return data_.size() == size_; }
    int percentRead() const;
    // What was read; the whole file once atEnd().
    std::string take() { return std::move(data_); }

private:
    UniqueFd fd_;
    size_t size_ = 0;
    bool tooLarge_ = false;
    std::string data_;
};

}  // namespace platform
