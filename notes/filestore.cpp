#include "notes/filestore.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace notes {

namespace {

const char* const kCommitSuffix = ".commit";
const char* const kTmpSuffix = ".tmp";
const char* const kSetSuffixes[] = {".qnc", ".qni", ".qnm", ".qnr", ".qno"};
// The only files a change ever removes: the indexes, which a collection can do without.
const char* const kRemovableSuffixes[] = {".qnr", ".qno"};

template <size_t N>
bool In(const char* const (&suffixes)[N], const std::string& suffix)
{
    return std::find(std::begin(suffixes), std::end(suffixes), suffix) != std::end(suffixes);
}

// A lock on the collection's folder, held only while a commit renames its files (exclusive) or
// while a reader opens them (shared). Where the folder cannot be locked the files are used as
// they are.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, bool exclusive)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_.valid())
            while (::flock(fd_.get(), exclusive ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) { }
    }
    UniqueFd release() { return std::move(fd_); }

private:
    UniqueFd fd_;
};

// The marker holds one line per change: "R" and the suffix of a file to replace, or "D" and the
// suffix of a file to remove. Only what a commit of this store writes there is taken: a marker that
// came with copied files, or was written by anyone else, may say anything.
std::string markerText(const std::vector<FileChange>& changes)
{
    std::string text;
    for (const FileChange& change : changes)
        text += (change.content ? "R" : "D") + change.suffix + "\n";
    return text;
}

std::vector<FileChange> markerChanges(const std::string& marker)
{
    std::vector<FileChange> changes;
    size_t start = 0;
    while (start < marker.size()) {
        size_t end = marker.find('\n', start);
        if (end == std::string::npos)
            end = marker.size();
        const std::string line = marker.substr(start, end - start);
        start = end + 1;
        const std::string suffix = line.size() > 1 ? line.substr(1) : std::string();
        if (line[0] == 'R' && In(kSetSuffixes, suffix))
            changes.push_back({suffix, std::string()});
        else if (line[0] == 'D' && In(kRemovableSuffixes, suffix))
            changes.push_back({suffix, std::nullopt});
    }
    return changes;
}

// The marker's changes; none when there is no marker, or one that cannot be read.
std::vector<FileChange> pendingChanges(const std::filesystem::path& base)
{
    // A few short lines: anything longer is no marker of ours.
    std::optional<std::string> text = readFile(withSuffix(base, kCommitSuffix), 4096);
    return text ? markerChanges(*text) : std::vector<FileChange>();
}

bool applyChanges(const std::filesystem::path& base, const std::vector<FileChange>& changes)
{
    for (const FileChange& change : changes) {
        const std::filesystem::path target = withSuffix(base, change.suffix);
        if (!change.content) {
            if (!removeFile(target))
                return false;
            continue;
        }
        const std::filesystem::path fresh = withSuffix(target, kTmpSuffix);
        if (!isRegularFile(fresh))
            continue;  // renamed already, before an interruption
        copyRights(target, fresh);
        if (!renameFile(fresh, target))
            return false;
    }
    return syncFolder(folderOf(base));
}

// With the folder locked: carries out a decided change, then sweeps whatever a change left.
bool finishLocked(const std::filesystem::path& base)
{
    const std::filesystem::path marker = withSuffix(base, kCommitSuffix);
    if (::access(marker.c_str(), F_OK) == 0 && !applyChanges(base, pendingChanges(base)))
        return false;
    if (!removeFile(marker))
        return false;
    for (const std::filesystem::path& file : workFiles(base))
        removeFile(file);
    return true;
}

}  // namespace

bool commitFiles(const std::filesystem::path& base, const std::vector<FileChange>& changes)
{
    const std::filesystem::path folder = folderOf(base);
    {
        FolderLock locked(folder, true);
        if (!finishLocked(base))
            return false;
    }
    bool written = true;
    for (const FileChange& change : changes) {
        if (change.content && !writeNewFile(withSuffix(base, change.suffix + kTmpSuffix), *change.content)) {
            written = false;
            break;
        }
    }
    const std::filesystem::path marker = withSuffix(base, kCommitSuffix);
    const std::string text = markerText(changes);
    FolderLock locked(folder, true);
    if (!written || !syncFolder(folder) || !writeNewFile(withSuffix(marker, kTmpSuffix), text) ||
        !renameFile(withSuffix(marker, kTmpSuffix), marker)) {
        // Not decided: the old files stand; the new ones go (or are swept at the next opening).
        for (const std::filesystem::path& file : workFiles(base))
            removeFile(file);
        return false;
    }
    // Decided: whatever fails from here on is finished at the next commit or opening.
    syncFolder(folder);
    if (applyChanges(base, changes))
        removeFile(marker);
    return true;
}

bool finishPending(const std::filesystem::path& base)
{
    FolderLock locked(folderOf(base), true);
    return finishLocked(base);
}

std::vector<std::filesystem::path> workFiles(const std::filesystem::path& base)
{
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

CommittedFiles::CommittedFiles(const std::filesystem::path& base)
    : base_(base), folder_(FolderLock(folderOf(base), false).release()), pending_(pendingChanges(base))
{
}

std::optional<std::filesystem::path> CommittedFiles::file(const std::string& suffix) const
{
    const std::filesystem::path target = withSuffix(base_, suffix);
    for (const FileChange& change : pending_) {
        if (change.suffix != suffix)
            continue;
        if (!change.content)
            return std::nullopt;
        const std::filesystem::path fresh = withSuffix(target, kTmpSuffix);
        if (isRegularFile(fresh))
            return fresh;
    }
    return target;
}

FileLock::~FileLock()
{
    release();
}

// The lock file may be removed by the holder that lets it go just as it is opened here: a lock got
// on a file no longer in the folder is tried again on the one that is.
FileLock::Result FileLock::acquire(const std::filesystem::path& base)
{
    const std::filesystem::path file = withSuffix(base, ".lock");
    for (;;) {
        UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        struct stat held {
        }, named{};
        if (!fd.valid() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode))
            return Result::Unavailable;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
        if (::stat(file.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            fd_ = std::move(fd);
            file_ = file;
            return Result::Held;
        }
    }
}

// Removed while still held, so that whoever opens it next finds either this file locked or none.
void FileLock::release()
{
    if (!fd_.valid())
        return;
    ::unlink(file_.c_str());
    fd_ = UniqueFd();
}

}  // namespace notes
