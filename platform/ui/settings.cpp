#include "platform/ui/settings.h"

#include <limits>

namespace platform {

Settings::Settings() : store_(QSettings::IniFormat, QSettings::UserScope, "Quorel", "Quorel") {}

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
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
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

int Settings::readInteger(const QString& section, const QString& name, int def) const
{
    const QVariant stored = store_.value(key(section, name));
    if (!stored.isValid())
        return def;
    int value = 0;
    return parseInteger(stored.toString(), value) ? value : def;
}

bool Settings::readBool(const QString& section, const QString& name, bool def) const
{
    return readInteger(section, name, def ? 1 : 0) != 0;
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

void Settings::writeInteger(const QString& section, const QString& name, int value)
{
    store_.setValue(key(section, name), QString::number(value));
}

void Settings::writeBool(const QString& section, const QString& name, bool value)
{
    store_.setValue(key(section, name), value ? QStringLiteral("1") : QStringLiteral("0"));
}

void Settings::writeString(const QString& section, const QString& name, const QString& value)
{
    store_.setValue(key(section, name), value);
}

bool Settings::sync()
{
    store_.sync();
    return store_.status() == QSettings::NoError;
}

}  // namespace platform
