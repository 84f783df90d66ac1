/*
 * Reads a language file into a table from text number to text. Each line is split at its first
 * TAB, the number before the TAB is parsed by Settings::parseInteger, and the rest is unescaped
 * and cut to 511 characters. The table in use is replaced only when the file yields at least one
 * text, so a failed load keeps the previous language.
 */
#include "platform/ui/interfacetexts.h"

#include "platform/ui/settings.h"

#include <QFile>

namespace platform {

namespace {

constexpr qsizetype maxTextLength = 511;

QString unescape(QStringView raw)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash at the end is copied as is, and one before any other character keeps both
        // characters, so "\q" stays "\q".
        if (c != u'\\' || i + 1 == raw.size()) {
            text += c;
            continue;
        }
        const QChar next = raw[++i];
        if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'\\')
            text += u'\\';
        else
            text += QStringView(raw.sliced(i - 1, 2));
    }
    return text;
}

}  // namespace

bool InterfaceTexts::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QHash<int, QString> texts;
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        int number = 0;
        if (tab < 0 || !Settings::parseInteger(line.left(tab).toString(), number))
            continue;
        // A number that appears twice keeps the text of its later line.
        texts.insert(number, unescape(line.sliced(tab + 1)).left(maxTextLength));
    }
    if (texts.isEmpty())
        return false;
    texts_ = std::move(texts);
    return true;
}

QString InterfaceTexts::text(int number) const
{
    return texts_.value(number);
}

}  // namespace platform
