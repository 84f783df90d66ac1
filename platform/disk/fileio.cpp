/*
 * Thin wrappers over POSIX calls for descriptors, reading, writing, renaming and flushing files.
 * Every call that changes the disk first asks stepFails, which advances one counter shared in this
 * file. The test hooks injectFault, injectReadOnly, injectNoExchange and onRename set the globals
 * that decide which counted step fails. UniqueFd owns each descriptor opened here. Reads and
 * writes loop over pread and pwrite, retrying on EINTR.
 */
#include "platform/disk/fileio.h"

#include "platform/disk/filereader.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Step number that fails. Zero or below turns failures off. Steps count from 1, because stepCount
// is raised before the comparison.
int failStep = 0;
bool failAfter = false;
int stepCount = 0;
bool readOnly = false;
bool noExchange = false;
std::function<void(const std::filesystem::path&)> renameHook;

// pwrite may write fewer bytes than asked, so the loop resumes at the advanced offset. A zero-byte
// write counts as failure, which keeps the loop from spinning forever.
bool writeAll(int fd, std::string_view data, long long offset)
{
    while (!data.empty()) {
        ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<size_t>(n));
        offset += n;
    }
    return true;
}

// Each flush is one counted step, whether of a file (syncFile) or of a folder (syncFolder).
bool syncFd(int fd)
{
    if (stepFails())
        return false;
    return ::fsync(fd) == 0;
}

}  // namespace

// Every change made to the disk asks here first whether it must fail. A failure gives the reason
// the system would: a read-only disk, or a full one.
bool stepFails()
{
    // Steps are counted even while read-only is on, so faultSteps reports every step tried.
    // Example: with injectFault(3, false), steps 1 and 2 pass, step 3 fails with ENOSPC and step 4
    // passes. With eDopo true, step 3 and every later step fail.
    ++stepCount;
    if (readOnly) {
        errno = EROFS;
        return true;
    }
    if (failStep <= 0 || (stepCount != failStep && !(failAfter && stepCount > failStep)))
        return false;
    errno = ENOSPC;
    return true;
}

void injectFault(int passo, bool eDopo)
{
    failStep = passo;
    failAfter = eDopo;
    stepCount = 0;
}

int faultSteps()
{
    return stepCount;
}

void injectReadOnly(bool attivo)
{
    readOnly = attivo;
}

void injectNoExchange(bool attivo)
{
    noExchange = attivo;
}

void onRename(std::function<void(const std::filesystem::path&)> hook)
{
    renameHook = std::move(hook);
}

UniqueFd::~UniqueFd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Without the self check, moving into itself would close the descriptor and then keep its number
// as if it were open.
UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

// The caller becomes the owner; the destructor will no longer close it.
int UniqueFd::release()
{
    int fd = fd_;
    fd_ = -1;
    return fd;
}

// The suffix joins the last name rather than adding a path component: "a/b.txt" with ".bak" gives
// "a/b.txt.bak".
std::filesystem::path withSuffix(const std::filesystem::path& base, std::string_view suffix)
{
    std::string name = base.native();
    name += suffix;
    return name;
}

UniqueFd openRegular(const std::filesystem::path& file, int flags)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. Anything that is not a
    // regular file is closed by the UniqueFd destructor when the empty one is returned.
    UniqueFd fd(::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st { };
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    // Nonblocking only mattered for opening: reads and writes of a regular file wait as usual.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool isRegularFile(const std::filesystem::path& file)
{
    struct stat st { };
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Read-only injection overrides what access reports.
bool writable(const std::filesystem::path& path)
{
    return !readOnly && ::access(path.c_str(), W_OK) == 0;
}

bool readOnlyFile(const std::filesystem::path& file)
{
    struct stat st { };
    // The rights check catches a file with mode 0444 even where access grants writing, as it does
    // for the superuser. A missing or non-regular file gives false.
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0);
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& file)
{
    struct stat st { };
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    // Example: 5 s and 20 ns give 5000000020.
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

std::optional<std::string> readFile(const std::filesystem::path& file, size_t maxBytes, ReadFailure* failure)
{
    FileReader reader(file, maxBytes);
    // SIZE_MAX asks for everything; readSome clamps it to the size seen at opening.
    const bool read = reader.readSome(SIZE_MAX);
    if (failure)
        *failure = read ? ReadFailure::None : reader.tooLarge() ? ReadFailure::TooLarge : ReadFailure::Unreadable;
    if (!read)
        return std::nullopt;
    return reader.take();
}

std::string readAt(int fd, long long offset, long long length)
{
    std::string data;
    // A zero or negative length, or a negative offset, gives an empty string without reading.
    if (length <= 0 || offset < 0)
        return data;
    data.resize(static_cast<size_t>(length));
    // Shrinks to the bytes actually read when the file ends first.
    data.resize(readInto(fd, offset, data.data(), data.size()));
    return data;
}

size_t readInto(int fd, long long offset, char* out, size_t length)
{
    size_t done = 0;
    while (done < length) {
        ssize_t n = ::pread(fd, out + done, length - done, offset + static_cast<long long>(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means end of file; an error also stops the loop, returning what was read so far.
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

bool writeNewFile(const std::filesystem::path& file, std::string_view data)
{
    // The unlink lets O_EXCL create the file; a missing name is fine. This is the first of three
    // counted steps: unlink, write, flush.
    if (stepFails() || (::unlink(file.c_str()) != 0 && errno != ENOENT))
        return false;
    // O_NOFOLLOW makes the open fail rather than write through a link that appears at this name.
    // Rights are 0666 reduced by the umask.
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid())
        return false;
    if (stepFails() || !writeAll(fd.get(), data, 0))
        return false;
    return syncFd(fd.get());
}

bool writeAt(int fd, long long offset, std::string_view data)
{
    // One counted step, however large the data.
    return !stepFails() && writeAll(fd, data, offset);
}

bool syncFile(int fd)
{
    return syncFd(fd);
}

bool writeAtDurably(int fd, long long offset, std::string_view data)
{
    return writeAt(fd, offset, data) && syncFile(fd);
}

bool truncateFile(int fd, long long length)
{
    if (stepFails())
        return false;
    return ::ftruncate(fd, length) == 0;
}

// Not a counted step; a failing chmod is ignored.
void copyRights(const std::filesystem::path& model, const std::filesystem::path& file)
{
    struct stat st { };
    if (::stat(model.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::chmod(file.c_str(), st.st_mode & 07777);
}

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // The hook runs before the step is counted, so it runs even when the step then fails.
    if (renameHook)
        renameHook(to);
    if (stepFails())
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool exchangeNames(const std::filesystem::path& a, const std::filesystem::path& b)
{
    if (renameHook)
        renameHook(b);
    if (stepFails())
        return false;
    // Checked after the step is counted, so a refused exchange still uses up a step.
    if (noExchange) {
        errno = EINVAL;
        return false;
    }
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

bool removeFolder(const std::filesystem::path& folder)
{
    if (stepFails())
        return false;
    std::error_code ec;
    // The whole tree counts as one step.
    std::filesystem::remove_all(folder, ec);
    return !ec;
}

bool syncFolder(const std::filesystem::path& folder)
{
    // Opening the folder is not counted; only its flush is.
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    return syncFd(fd.get());
}

bool removeFile(const std::filesystem::path& file)
{
    if (stepFails())
        return false;
    // A file already gone counts as removed.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

std::filesystem::path folderOf(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    // A bare name such as "b.txt" has no parent, so "." gives open and directory iteration a
    // usable path.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace platform
