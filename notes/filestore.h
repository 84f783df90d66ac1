#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk/fileio.h"

// The collection's own way of changing several files at once, and of keeping a second writer out,
// built on the platform's file operations (and their failure seam).
namespace notes {

// A set of files that share a base path, replaced all together or not at all. Each new file is
// written beside the old one as "<file>.tmp"; then a marker "<base>.commit" listing the changes is
// put in place, and from that moment the change is decided: the renames that follow are finished
// by `finishPending` when they are interrupted.
struct FileChange {
    std::string suffix;                  // ".qnc", ".qni", ...
    std::optional<std::string> content;  // none: the file is removed
};
bool commitFiles(const std::filesystem::path& base, const std::vector<FileChange>& changes);
// Finishes a change that was decided but not carried out, or removes the new files of one that
// was never decided. False when a decided change cannot be finished.
bool finishPending(const std::filesystem::path& base);
// Files of the set that are not the collection's own (marker, new files not yet renamed).
std::vector<std::filesystem::path> workFiles(const std::filesystem::path& base);

// What a reader that does not hold the collection sees: the files of one commit, never some from
// before a change and some from after. While it lives, no commit in the same folder renames files;
// a change that was decided but not carried out (its writer stopped half way) is read from its new
// files.
class CommittedFiles {
public:
    explicit CommittedFiles(const std::filesystem::path& base);
    // The file that holds the committed content of `suffix`, or none when the change removes it.
    std::optional<std::filesystem::path> file(const std::string& suffix) const;

private:
    std::filesystem::path base_;
    platform::UniqueFd folder_;
    std::vector<FileChange> pending_;  // contents unused: only which files change
};

// An exclusive lock held on "<base>.lock" for as long as the object lives: a second program that
// opens the same collection does not get it and must not write. The file goes when the lock is let
// go, so nothing is left in the collection's folder.
class FileLock {
public:
    enum class Result { Held, Busy, Unavailable };
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Result acquire(const std::filesystem::path& base);
    void release();
    bool held() const { return fd_.valid(); }

private:
    platform::UniqueFd fd_;
    std::filesystem::path file_;
};

}  // namespace notes
