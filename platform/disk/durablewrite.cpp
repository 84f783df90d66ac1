#include "platform/disk/durablewrite.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReplacement::FileReplacement(const std::filesystem::path& file)
    : file_(file),
      name_((folderOf(file) / std::string(".").append(file.filename().string()).append(".XXXXXX")).string())
{
    if (!file.filename().empty() && !stepFails())
        fd_ = UniqueFd(::mkostemp(name_.data(), O_CLOEXEC));
    created_ = fd_.valid();
    failed_ = !created_;
}

FileReplacement::~FileReplacement()
{
    if (created_ && !kept_)
        ::unlink(name_.c_str());
}

bool FileReplacement::append(std::string_view data)
{
    if (failed_ || !writeAt(fd_.get(), written_, data))
        failed_ = true;
    else
        written_ += static_cast<long long>(data.size());
    return !failed_;
}

bool FileReplacement::commit()
{
    if (failed_ || !syncFile(fd_.get()))
        return false;
    // mkstemp makes the file readable by its owner only.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd_.get(), 0666 & ~mask) != 0 || ::close(fd_.release()) != 0)
        return false;
    kept_ = renameFile(name_, file_);
    if (!kept_)
        return false;
    // The new content is in place from here on: a folder that cannot be flushed does not make it
    // the old one again, so the answer stays true.
    syncFolder(folderOf(file_));
    return true;
}

bool writeFileDurably(const std::filesystem::path& file, std::string_view data)
{
    FileReplacement fresh(file);
    return fresh.append(data) && fresh.commit();
}

}  // namespace platform
