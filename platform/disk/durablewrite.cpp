#include "platform/disk/durablewrite.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk/fileio.h"

namespace platform {

namespace {

// The new file's name beside the old one, hidden, removed at the end unless it was renamed.
class NewFile {
public:
    explicit NewFile(const std::filesystem::path& file)
        : name_((folderOf(file) / std::string(".").append(file.filename().string()).append(".XXXXXX")).string())
    {
        if (!stepFails())
            fd_ = UniqueFd(::mkostemp(name_.data(), O_CLOEXEC));
        created_ = fd_.valid();
    }
    ~NewFile()
    {
        if (created_ && !kept_)
            ::unlink(name_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool write(std::string_view data)
    {
        if (!created_ || !writeAtDurably(fd_.get(), 0, data))
            return false;
        // mkstemp makes the file readable by its owner only.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd_.get(), 0666 & ~mask) == 0 && ::close(fd_.release()) == 0;
    }

    bool renameTo(const std::filesystem::path& file)
    {
        kept_ = renameFile(name_, file);
        return kept_;
    }

private:
    std::string name_;
    UniqueFd fd_;
    bool created_ = false;
    bool kept_ = false;
};

}  // namespace

bool writeFileDurably(const std::filesystem::path& file, std::string_view data)
{
    if (file.filename().empty())
        return false;
    NewFile fresh(file);
    if (!fresh.write(data) || !fresh.renameTo(file))
        return false;
    // The new content is in place from here on: a folder that cannot be flushed does not make it
    // the old one again, so the answer stays true.
    syncFolder(folderOf(file));
    return true;
}

}  // namespace platform
