#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

// A data file read whole into memory of its own, in one call and without first clearing that
// memory: what the folder's check vouched for stays what the readers read, whatever happens to
// the file on disk while the translation is open.
class FileInMemoria {
public:
    // Nothing when the path is not a regular file or cannot be read.
    static std::optional<FileInMemoria> Apri(const std::filesystem::path& percorso);

    std::string_view Byte() const { return {byte_.get(), dimensione_}; }

private:
    std::unique_ptr<char[]> byte_;
    std::size_t dimensione_ = 0;
};
