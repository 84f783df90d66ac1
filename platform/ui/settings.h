#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace platform {

// The program's settings: one INI file under $XDG_CONFIG_HOME/Quorel/. A value is addressed by a
// section and a name; a section is a path of groups written with "\" ("Interfaccia\Pulsanti"), an
// empty section holds the values of the top level. Every value is stored as text: integers in
// decimal, booleans as "1" or "0". Value names may come from data (translation and collection names),
// so they are escaped and can neither open a group nor clash with another name.
class Settings {
public:
    // A settings file that is not an ordinary file (a FIFO, a device, a folder) is neither read
    // nor written: the run keeps its settings in a file of its own, and refusedFile() names it. One
    // that cannot be read as settings is kept aside under a name of its own, keptAsideFile(), and
    // the run starts on the defaults.
    Settings();
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The values an integer may take: every key says what it counts, indexes or measures.
    struct Range {
        int minimum;
        int maximum;
    };
    // For a value every integer is a meaning of (a code whose unknown values all mean "none").
    static constexpr Range anyInteger{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

    // The one way an integer is read: a missing value, one that is not a decimal integer, and one
    // outside `range` give the default.
    int readInteger(const QString& section, const QString& name, int def, Range range) const;
    // An integer read with default 1 or 0; any value other than 0 is true.
    bool readBool(const QString& section, const QString& name, bool def) const;
    QString readString(const QString& section, const QString& name, const QString& def) const;
    bool contains(const QString& section, const QString& name) const;
    // The names of the values stored directly in a section, in no particular order.
    QStringList names(const QString& section) const;

    void writeInteger(const QString& section, const QString& name, int value);
    void writeBool(const QString& section, const QString& name, bool value);
    void writeString(const QString& section, const QString& name, const QString& value);

    // Writes what was changed; false only when the file could not be written (a file that could
    // not be read as settings is written over and is no failure).
    bool sync();
    QString fileName() const { return store_.fileName(); }
    // The settings file that was not used, or "" when it was.
    const QString& refusedFile() const { return refused_; }
    // Where the unreadable settings file was kept aside, or "" when there was none.
    const QString& keptAsideFile() const { return keptAside_; }
    // $XDG_CONFIG_HOME/Quorel/Quorel.ini.
    static QString standardFile();

    // The stored key of a value name: "%", "/" and "\" percent-encoded.
    static QString escapeName(const QString& name);
    // Strict decimal integer, optional leading "-"; nothing else, not even blanks.
    static bool parseInteger(const QString& text, int& value);

private:
    QString key(const QString& section, const QString& name) const;
    // The stored decimal integer, if there is one.
    std::optional<int> storedInteger(const QString& section, const QString& name) const;

    QString keptAside_;
    QString refused_;
    std::unique_ptr<QTemporaryDir> standIn_;
    mutable QSettings store_;
    bool changed_ = false;  // values written since the last save that wrote the file
};

}  // namespace platform
