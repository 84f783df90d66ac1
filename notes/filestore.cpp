#include "notes/filestore.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace notes {

namespace {

int failStep = 0;
bool failAfter = false;
int stepCount = 0;

// Every change made to the disk asks here first whether it must fail.
bool stepFails() {
    ++stepCount;
    if (failStep <= 0)
        return false;
    return stepCount == failStep || (failAfter && stepCount > failStep);
}

const char* const kCommitSuffix = ".commit";
const char* const kTmpSuffix = ".tmp";
const char* const kSetSuffixes[] = {".qnc", ".qni", ".qnm", ".qnr", ".qno"};

bool writeAll(int fd, std::string_view data, long long offset) {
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

bool syncFd(int fd) {
    if (stepFails())
        return false;
    return ::fsync(fd) == 0;
}

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (stepFails())
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& base) {
    std::filesystem::path folder = base.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The marker holds one line per change: "R" and the suffix of a file to replace, or "D" and the
// suffix of a file to remove.
std::string markerText(const std::vector<FileChange>& changes) {
    std::string text;
    for (const FileChange& change : changes)
        text += (change.content ? "R" : "D") + change.suffix + "\n";
    return text;
}

bool applyMarker(const std::filesystem::path& base, const std::string& marker) {
    size_t start = 0;
    while (start < marker.size()) {
        size_t end = marker.find('\n', start);
        if (end == std::string::npos)
            end = marker.size();
        std::string line = marker.substr(start, end - start);
        start = end + 1;
        if (line.size() < 2)
            continue;
        std::filesystem::path target = withSuffix(base, line.substr(1));
        if (line[0] == 'D') {
            if (!removeFile(target))
                return false;
            continue;
        }
        std::filesystem::path fresh = withSuffix(target, kTmpSuffix);
        if (::access(fresh.c_str(), F_OK) != 0)
            continue;  // renamed already, before an interruption
        if (!renameFile(fresh, target))
            return false;
    }
    if (!syncFolder(folderOf(base)))
        return false;
    return removeFile(withSuffix(base, kCommitSuffix));
}

}  // namespace

void injectFault(int passo, bool eDopo) {
    failStep = passo;
    failAfter = eDopo;
    stepCount = 0;
}

int faultSteps() { return stepCount; }

UniqueFd::~UniqueFd() {
    if (fd_ >= 0)
        ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

int UniqueFd::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

std::filesystem::path withSuffix(const std::filesystem::path& base, std::string_view suffix) {
    std::string name = base.native();
    name += suffix;
    return name;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return std::nullopt;
    std::string data = readAt(fd.get(), 0, st.st_size);
    if (static_cast<long long>(data.size()) != st.st_size)
        return std::nullopt;
    return data;
}

std::string readAt(int fd, long long offset, long long length) {
    std::string data;
    if (length <= 0 || offset < 0)
        return data;
    data.resize(static_cast<size_t>(length));
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pread(fd, data.data() + done, data.size() - done, offset + static_cast<long long>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    data.resize(done);
    return data;
}

bool writeDurably(const std::filesystem::path& file, std::string_view data) {
    if (stepFails())
        return false;
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.valid())
        return false;
    if (stepFails() || !writeAll(fd.get(), data, 0))
        return false;
    return syncFd(fd.get());
}

bool writeAtDurably(int fd, long long offset, std::string_view data) {
    if (stepFails() || !writeAll(fd, data, offset))
        return false;
    return syncFd(fd);
}

bool truncateFile(int fd, long long length) {
    if (stepFails())
        return false;
    return ::ftruncate(fd, length) == 0;
}

bool syncFolder(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    return syncFd(fd.get());
}

bool removeFile(const std::filesystem::path& file) {
    if (stepFails())
        return false;
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool commitFiles(const std::filesystem::path& base, const std::vector<FileChange>& changes) {
    if (!finishPending(base))
        return false;
    const std::filesystem::path folder = folderOf(base);
    bool written = true;
    for (const FileChange& change : changes) {
        if (change.content && !writeDurably(withSuffix(base, std::string(change.suffix) + kTmpSuffix), *change.content)) {
            written = false;
            break;
        }
    }
    const std::filesystem::path marker = withSuffix(base, kCommitSuffix);
    const std::string text = markerText(changes);
    if (!written || !syncFolder(folder) || !writeDurably(withSuffix(marker, kTmpSuffix), text) ||
        !renameFile(withSuffix(marker, kTmpSuffix), marker)) {
        // Not decided: the old files stand; the new ones go (or are swept at the next opening).
        for (const std::filesystem::path& file : workFiles(base))
            removeFile(file);
        return false;
    }
    // Decided: whatever fails from here on is finished at the next commit or opening.
    syncFolder(folder);
    applyMarker(base, text);
    return true;
}

bool finishPending(const std::filesystem::path& base) {
    const std::filesystem::path marker = withSuffix(base, kCommitSuffix);
    if (::access(marker.c_str(), F_OK) == 0) {
        std::optional<std::string> text = readFile(marker);
        return text && applyMarker(base, *text);
    }
    for (const std::filesystem::path& file : workFiles(base))
        removeFile(file);
    return true;
}

std::vector<std::filesystem::path> workFiles(const std::filesystem::path& base) {
    std::vector<std::filesystem::path> files;
    auto add = [&](const std::filesystem::path& file) {
        if (::access(file.c_str(), F_OK) == 0)
            files.push_back(file);
    };
    for (const char* suffix : kSetSuffixes)
        add(withSuffix(withSuffix(base, suffix), kTmpSuffix));
    add(withSuffix(withSuffix(base, kCommitSuffix), kTmpSuffix));
    add(withSuffix(base, kCommitSuffix));
    return files;
}

FileLock::Result FileLock::acquire(const std::filesystem::path& base) {
    const std::filesystem::path file = withSuffix(base, ".lock");
    UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.valid())
        return Result::Unavailable;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
    fd_ = std::move(fd);
    return Result::Held;
}

}  // namespace notes
