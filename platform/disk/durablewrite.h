#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/disk/fileio.h"

namespace platform {

// A file written piece by piece that takes the place of `file` only when whole: the pieces go into
// a new hidden file in the same folder, which commit() flushes to the disk and renames over the
// old one, and the folder is flushed so that the rename survives a power cut. Without a commit (a
// failure, a cancel) the new file goes when the object does and the old file stays as it was.
// The new content keeps what the old file was: its rights, and its place behind a symbolic link
// (the target is replaced, the link stays); a new file gets the usual rights (the umask's). A
// read-only file is not replaced: that is the user's word that it stays as it is. A hidden file
// left by a replacement that was cut off (a crash at the rename) goes at the next one.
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
    // Why the replacement failed, as the system said it (permission_denied for a read-only file).
    std::error_code error() const { return error_; }

private:
    bool fail();

    std::filesystem::path file_;
    std::string name_;
    UniqueFd fd_;
    long long written_ = 0;
    int mode_ = -1;  // the old file's rights; -1 for a new file
    bool created_ = false;
    bool failed_ = false;
    bool kept_ = false;
    std::error_code error_;
};

// Replaces the whole content of `file` by `data`, or leaves the old file as it was, as a
// FileReplacement written at once. False when any step fails, with the reason in `why` when given;
// no new file is left behind then.
bool writeFileDurably(const std::filesystem::path& file, std::string_view data, std::error_code* why = nullptr);

}  // namespace platform
