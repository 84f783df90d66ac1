#pragma once

#include <QHash>
#include <QString>

namespace platform {

// The texts of one interface language, read from a language file: UTF-8, one text a line written
// as its number, a TAB and the text, with "\n", "\t" and "\\" standing for a line end, a TAB and a
// backslash. Empty lines and lines beginning with "#" are skipped.
class InterfaceTexts {
public:
    // Reads the file at `path`; false when it cannot be read or holds no text.
    bool load(const QString& path);

    // The text of `number`, at most 511 characters; "" when the file has none.
    QString text(int number) const;

private:
    QHash<int, QString> texts_;
};

}  // namespace platform
