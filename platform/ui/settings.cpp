#include "platform/ui/settings.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <limits>
#include <sys/stat.h>

namespace platform {

namespace {

// Which file stands under a name, and when it was last written: a file written again, or replaced
// by a new one, no longer compares equal.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    off_t size = 0;

    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode &&
            modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
            size == other.size;
    }
};

FileIdentity identity(const QString& file)
{
    struct stat st { };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_mtim, st.st_size};
}

// A FIFO, a device or a folder under the name would hang or fail the open: only an ordinary file
// (or none yet) is read and written.
bool ordinaryOrAbsent(const QString& file)
{
    struct stat st { };
    return ::stat(QFile::encodeName(file).constData(), &st) != 0 || S_ISREG(st.st_mode);
}

// Far more than every setting the program writes: a larger file is no settings file of ours, and
// is not read whole.
constexpr off_t kMaxSettingsBytes = 16 << 20;

// A settings file that cannot be read as settings (damaged bytes, or too large) is moved aside, so
// that the run starts on the defaults and its save writes a good file in its place; a copy kept
// aside before stays, the new one takes the next free name. The name it was moved to, or "".
QString keepAsideIfUnreadable(const QString& file)
{
    struct stat st { };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    if (st.st_size <= kMaxSettingsBytes) {
        const QSettings letto(file, QSettings::IniFormat);
        QFile byte(file);
        if (letto.status() != QSettings::FormatError &&
            (!byte.open(QIODevice::ReadOnly) || !byte.readAll().contains('\0')))
            return {};
    }
    for (int n = 1; n < 100; ++n) {
        const QString copia = file + ".danneggiato" + (n > 1 ? QString::number(n) : QString());
        if (!QFile::exists(copia))
            return QFile::rename(file, copia) ? copia : QString();
    }
    return {};
}

}  // namespace

QString Settings::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quorel/Quorel.ini";
}

Settings::Settings()
    : keptAside_(keepAsideIfUnreadable(standardFile())),
      refused_(ordinaryOrAbsent(standardFile()) ? QString() : standardFile()),
      standIn_(refused_.isEmpty() ? nullptr : std::make_unique<QTemporaryDir>()),
      store_(standIn_ ? standIn_->filePath("Quorel.ini") : standardFile(), QSettings::IniFormat)
{
}

Settings::~Settings() = default;

QString Settings::escapeName(const QString& name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (QChar c : name) {
        if (c == u'%')
            escaped += "%25";
        else if (c == u'/')
            escaped += "%2F";
        else if (c == u'\\')
            escaped += "%5C";
        else
            escaped += c;
    }
    return escaped;
}

bool Settings::parseInteger(const QString& text, int& value)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        i = 1;
    if (i >= text.size())
        return false;
    long long magnitude = 0;
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

QString Settings::key(const QString& section, const QString& name) const
{
    QString group = section;
    group.replace(u'\\', u'/');
    if (group.isEmpty())
        return escapeName(name);
    return group + u'/' + escapeName(name);
}

std::optional<int> Settings::storedInteger(const QString& section, const QString& name) const
{
    const QVariant stored = store_.value(key(section, name));
    int value = 0;
    if (!stored.isValid() || !parseInteger(stored.toString(), value))
        return std::nullopt;
    return value;
}

int Settings::readInteger(const QString& section, const QString& name, int def, Range range) const
{
    const std::optional<int> value = storedInteger(section, name);
    return value && *value >= range.minimum && *value <= range.maximum ? *value : def;
}

bool Settings::readBool(const QString& section, const QString& name, bool def) const
{
    const std::optional<int> value = storedInteger(section, name);
    return value ? *value != 0 : def;
}

QString Settings::readString(const QString& section, const QString& name, const QString& def) const
{
    const QVariant stored = store_.value(key(section, name));
    return stored.isValid() ? stored.toString() : def;
}

bool Settings::contains(const QString& section, const QString& name) const
{
    return store_.contains(key(section, name));
}

QStringList Settings::names(const QString& section) const
{
    QString group = section;
    group.replace(u'\\', u'/');
    store_.beginGroup(group);
    const QStringList keys = store_.childKeys();
    store_.endGroup();
    QStringList result;
    for (const QString& stored : keys)
        result.append(QUrl::fromPercentEncoding(stored.toUtf8()));
    return result;
}

void Settings::writeInteger(const QString& section, const QString& name, int value)
{
    store_.setValue(key(section, name), QString::number(value));
    changed_ = true;
}

void Settings::writeBool(const QString& section, const QString& name, bool value)
{
    store_.setValue(key(section, name), value ? QStringLiteral("1") : QStringLiteral("0"));
    changed_ = true;
}

void Settings::writeString(const QString& section, const QString& name, const QString& value)
{
    store_.setValue(key(section, name), value);
    changed_ = true;
}

// A file that could not be read as settings leaves a format error on the store for good, and a
// write that fails afterwards adds nothing to it: whether the file was written is then told by the
// file itself.
bool Settings::sync()
{
    if (!ordinaryOrAbsent(store_.fileName()))
        return false;
    const FileIdentity before = identity(store_.fileName());
    store_.sync();
    bool written = store_.status() == QSettings::NoError;
    if (store_.status() == QSettings::FormatError)
        written = !changed_ || !(identity(store_.fileName()) == before);
    if (written)
        changed_ = false;
    return written;
}

}  // namespace platform
