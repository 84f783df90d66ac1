#include "platform/disk/durablewrite.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view kLettere = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kLettereNome = 6;

// Where the content goes: behind a symbolic link, the file it leads to.
std::filesystem::path Destinazione(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(file, ec))
        return file;
    std::filesystem::path reale = std::filesystem::canonical(file, ec);
    return ec ? file : reale;
}

std::string Prefisso(const std::filesystem::path& file)
{
    return std::string(".").append(file.filename().string()).append(".");
}

// A hidden file of a replacement of `file`: the prefix and six letters.
bool NomeProvvisorio(std::string_view nome, std::string_view prefisso)
{
    return nome.size() == prefisso.size() + kLettereNome && nome.starts_with(prefisso) &&
        std::all_of(nome.begin() + static_cast<long>(prefisso.size()), nome.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the hidden files of replacements of `file` that no running one holds: a writer holds a
// lock on its file until it is renamed, so a file that can be locked was left by a writer that
// died.
void TogliAvanzi(const std::filesystem::path& file)
{
    const std::string prefisso = Prefisso(file);
    std::error_code ec;
    for (const auto& voce : std::filesystem::directory_iterator(folderOf(file), ec)) {
        if (!NomeProvvisorio(voce.path().filename().string(), prefisso))
            continue;
        UniqueFd fd(::open(voce.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st { };
        if (fd.valid() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            removeFile(voce.path());
    }
}

// Creates a new hidden file beside `file` with the rights a new file gets (the kernel applies the
// umask) and locks it; `name` becomes its name.
UniqueFd CreaProvvisorio(const std::filesystem::path& file, std::string& name)
{
    const std::string base = (folderOf(file) / Prefisso(file)).string();
    std::random_device caso;
    std::uniform_int_distribution<size_t> lettera(0, kLettere.size() - 1);
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        name = base;
        for (size_t i = 0; i < kLettereNome; ++i)
            name += kLettere[lettera(caso)];
        UniqueFd fd(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.valid()) {
            ::flock(fd.get(), LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

}  // namespace

FileReplacement::FileReplacement(const std::filesystem::path& file) : file_(Destinazione(file))
{
    struct stat st { };
    if (file_.filename().empty()) {
        errno = EISDIR;
        fail();
        return;
    }
    if (readOnlyFile(file_)) {
        errno = EACCES;
        fail();
        return;
    }
    if (::stat(file_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        mode_ = static_cast<int>(st.st_mode & 07777);
    TogliAvanzi(file_);
    if (stepFails()) {
        fail();
        return;
    }
    fd_ = CreaProvvisorio(file_, name_);
    created_ = fd_.valid();
    if (!created_)
        fail();
}

FileReplacement::~FileReplacement()
{
    if (created_ && !kept_)
        ::unlink(name_.c_str());
}

bool FileReplacement::fail()
{
    if (!error_)
        error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    failed_ = true;
    return false;
}

bool FileReplacement::append(std::string_view data)
{
    if (failed_)
        return false;
    if (!writeAt(fd_.get(), written_, data))
        return fail();
    written_ += static_cast<long long>(data.size());
    return true;
}

bool FileReplacement::commit()
{
    if (failed_)
        return false;
    if ((mode_ >= 0 && ::fchmod(fd_.get(), static_cast<mode_t>(mode_)) != 0) || !syncFile(fd_.get()))
        return fail();
    // The lock holds until the rename, which keeps a save of the same file elsewhere from taking
    // this file for one left by a crash.
    kept_ = renameFile(name_, file_);
    if (!kept_)
        return fail();
    ::close(fd_.release());
    // The new content is in place from here on: a folder that cannot be flushed does not make it
    // the old one again, so the answer stays true.
    syncFolder(folderOf(file_));
    return true;
}

bool writeFileDurably(const std::filesystem::path& file, std::string_view data, std::error_code* why)
{
    FileReplacement fresh(file);
    if (fresh.append(data) && fresh.commit())
        return true;
    if (why)
        *why = fresh.error();
    return false;
}

}  // namespace platform
