#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file operations that writing a user's file is built on. Every step that changes something on
// disk goes through one counter, so a test can make any chosen step fail (alone, or with every step
// after it, which is what a crash or a full disk looks like from the files' side).
namespace platform {

// Makes step `passo` (counted from 1 from this call on) fail; with `eDopo` every later step fails
// too. 0 turns failures off.
void injectFault(int passo, bool eDopo);
// Steps counted since the last injectFault.
int faultSteps();
// While on, the disk behaves as read-only: no file is writable and every step fails.
void injectReadOnly(bool attivo);
// While on, exchangeNames fails as on a file system that cannot exchange two names.
void injectNoExchange(bool attivo);
// Called before every rename with the name the file gets: lets a test stop a writer half way.
void onRename(std::function<void(const std::filesystem::path&)> hook);
// Counts one step that changes the disk: true when it must fail, with errno set.
bool stepFails();

// An open file descriptor, closed at the end of its scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) { }
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) { }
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

// Opens a regular file without ever waiting on it (a FIFO or a device in its place is refused,
// not opened). `flags` as for open(2), without O_CREAT.
UniqueFd openRegular(const std::filesystem::path& file, int flags);
bool isRegularFile(const std::filesystem::path& file);
// The file, or the folder, can be written by this program.
bool writable(const std::filesystem::path& path);
// A regular file (behind any link) that this program may not write, or whose rights allow writing
// to nobody (which the administrator could still write).
bool readOnlyFile(const std::filesystem::path& file);

// What tells one state of a file from the next: the file it is (behind any link), its size and
// the time of its last write. A rename over it or a write in it changes the stamp.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long written = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};
// None when there is no such file.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

// Why readFile gave nothing.
enum class ReadFailure { None, Unreadable, TooLarge };
// The whole of a regular file of at most `maxBytes` bytes; a larger one is not read at all. Every
// reader of a file someone else may have written says how large the file can sensibly be.
std::optional<std::string> readFile(const std::filesystem::path& file, size_t maxBytes, ReadFailure* failure = nullptr);
// Reads `length` bytes at `offset`; fewer when the file ends first.
std::string readAt(int fd, long long offset, long long length);
// The same into `out`, which has room for them; how many were read.
size_t readInto(int fd, long long offset, char* out, size_t length);

// Writes `data` as a new file of that name (one already there, whatever it is, goes first),
// flushed to the disk. The folder is not flushed: the caller renames the file into place.
bool writeNewFile(const std::filesystem::path& file, std::string_view data);
// Writes `data` at `offset` of an open file.
bool writeAt(int fd, long long offset, std::string_view data);
// Flushes an open file to the disk.
bool syncFile(int fd);
// Writes `data` at `offset` of an open file and flushes it to the disk.
bool writeAtDurably(int fd, long long offset, std::string_view data);
bool truncateFile(int fd, long long length);
bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives `file` the rights of `model`, when that is a regular file: a new file about to replace it
// keeps what the user set.
void copyRights(const std::filesystem::path& model, const std::filesystem::path& file);
// Swaps two names in one step, each then naming what the other did. False, with errno EINVAL, where
// the file system cannot.
bool exchangeNames(const std::filesystem::path& a, const std::filesystem::path& b);
bool syncFolder(const std::filesystem::path& folder);
// Removes a folder and everything in it, as one step; a missing folder is no error.
bool removeFolder(const std::filesystem::path& folder);
bool removeFile(const std::filesystem::path& file);  // a missing file is no error
std::filesystem::path folderOf(const std::filesystem::path& file);

}  // namespace platform
