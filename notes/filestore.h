#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The few file operations the collection store is built on. Every step that changes something on
// disk goes through one counter, so a test can make any chosen step fail (alone, or with every step
// after it, which is what a crash or a full disk looks like from the files' side).
namespace notes {

// Makes step `passo` (counted from 1 from this call on) fail; with `eDopo` every later step fails
// too. 0 turns failures off.
void injectFault(int passo, bool eDopo);
// Steps counted since the last injectFault.
int faultSteps();

// An open file descriptor, closed at the end of its scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();

private:
    int fd_ = -1;
};

std::filesystem::path withSuffix(const std::filesystem::path& base, std::string_view suffix);

std::optional<std::string> readFile(const std::filesystem::path& file);
// Reads `length` bytes at `offset`; fewer when the file ends first.
std::string readAt(int fd, long long offset, long long length);

// Writes `data` to a new file (replacing one of that name), flushed to the disk.
bool writeDurably(const std::filesystem::path& file, std::string_view data);
// Writes `data` at `offset` of an open file and flushes it to the disk.
bool writeAtDurably(int fd, long long offset, std::string_view data);
bool truncateFile(int fd, long long length);
bool syncFolder(const std::filesystem::path& folder);
bool removeFile(const std::filesystem::path& file);  // a missing file is no error

// A set of files that share a base path, replaced all together or not at all. Each new file is
// written beside the old one as "<file>.tmp"; then a marker "<base>.commit" listing the changes is
// put in place, and from that moment the change is decided: the renames that follow are finished
// by `finishPending` when they are interrupted.
struct FileChange {
    std::string suffix;                 // ".qnc", ".qni", ...
    std::optional<std::string> content;  // none: the file is removed
};
bool commitFiles(const std::filesystem::path& base, const std::vector<FileChange>& changes);
// Finishes a change that was decided but not carried out, or removes the new files of one that
// was never decided. False when a decided change cannot be finished.
bool finishPending(const std::filesystem::path& base);
// Files of the set that are not the collection's own (marker, new files not yet renamed).
std::vector<std::filesystem::path> workFiles(const std::filesystem::path& base);

// An exclusive lock held on "<base>.lock" for as long as the object lives: a second program that
// opens the same collection does not get it and must not write.
class FileLock {
public:
    enum class Result { Held, Busy, Unavailable };
    Result acquire(const std::filesystem::path& base);
    bool held() const { return fd_.valid(); }

private:
    UniqueFd fd_;
};

}  // namespace notes
