#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The interface language chosen at start.
struct SceltaLingua {
    QString linguaDLL;  // the name as stored in the settings (or the fallback's name)
    QString fileReale;  // the entry of the language folder to load, as the file system spells it
    int lingua = 0;     // 0 Italian, 1 English, 2 Spanish, 3 French, 4 Romanian; else as stored
};

// The five known language files, by interface language.
const QStringList& FileLinguaNoti();

// Chooses among the language files found (`trovati`, names as on disk): the stored file name
// `linguaDLL`, else the stored language that `leggiLingua` reads (asked only when no file name is
// stored), else Italian, else the first file found. The file is looked up ignoring case; the
// language number follows only an exact match of the name. `trovati` must not be empty.
SceltaLingua ScegliLingua(const QStringList& trovati, const QString& linguaDLL,
                          const std::function<int()>& leggiLingua);

// Between a language's index ("0" to "4"), its file name and its name as the language list shows
// it (with an "&" accelerator): an index or a known file name gives the name, a name gives the
// file name; anything else gives "".
QString NomeLingua(const QString& testo);
