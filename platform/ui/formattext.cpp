/*
 * Scans the text once and decides at each "%" by the character after it; the argument is appended
 * and skipped, so a "%s" inside the argument stays as written.
 */
#include "platform/ui/formattext.h"

namespace platform {

QString formatText(const QString& text, const QString& argument)
{
    QString result;
    result.reserve(text.size() + argument.size());
    bool substituted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A "%" at the very end has no character after it and is copied, so "50%" stays "50%".
        if (c != u'%' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == u'%') {
            result += u'%';
            ++i;
        } else if (next == u's' && !substituted) {
            result += argument;
            substituted = true;
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace platform
