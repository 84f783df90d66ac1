#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/disk/fileio.h"

namespace platform {

// A file written piece by piece that takes the place of `file` only when whole: the pieces go into
// a new hidden file in the same folder, which commit() flushes to the disk and renames over the
// old one, and the folder is flushed so that the rename survives a power cut. Without a commit (a
// failure, a cancel) the new file goes when the object does and the old file stays as it was. A
// new file gets the usual rights (read and write as the umask allows).
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& file);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the piece could not be written; every later call fails too.
    bool append(std::string_view data);
    // True when the new content is in place.
    bool commit();

private:
    std::filesystem::path file_;
    std::string name_;
    UniqueFd fd_;
    long long written_ = 0;
    bool created_ = false;
    bool failed_ = false;
    bool kept_ = false;
};

// Replaces the whole content of `file` by `data`, or leaves the old file as it was, as a
// FileReplacement written at once. False when any step fails; no new file is left behind then.
bool writeFileDurably(const std::filesystem::path& file, std::string_view data);

}  // namespace platform
