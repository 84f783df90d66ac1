/*
 * Chooses the interface language file at start and maps between language indexes, file names and
 * captions. Both rely on a name's position in FileLinguaNoti being its language number.
 */
#include "shell/sceltalingua.h"

#include "platform/ui/testointerfaccia.h"

const QStringList& FileLinguaNoti()
{
    static const QStringList noti = {"qrlintit.txt", "qrlinten.txt", "qrlintes.txt", "qrlintfr.txt", "qrlintro.txt"};
    return noti;
}

namespace {

// The entry of `trovati` equal to `nome` ignoring case, or "".
QString Trova(const QStringList& trovati, const QString& nome)
{
    for (const QString& file : trovati)
        if (file.compare(nome, Qt::CaseInsensitive) == 0)
            return file;
    return {};
}

}  // namespace

SceltaLingua ScegliLingua(const QStringList& trovati, const QString& linguaDLL, const std::function<int()>& leggiLingua)
{
    SceltaLingua scelta;
    scelta.linguaDLL = linguaDLL;
    if (scelta.linguaDLL.isEmpty()) {
        scelta.lingua = leggiLingua();
        // An index outside 0 to 4 leaves no file name, so the fallback below applies, while lingua
        // keeps the number read.
        if (scelta.lingua >= 0 && scelta.lingua < FileLinguaNoti().size())
            scelta.linguaDLL = FileLinguaNoti()[scelta.lingua];
    }
    scelta.fileReale = scelta.linguaDLL.isEmpty() ? QString() : Trova(trovati, scelta.linguaDLL);
    // The fallback is the Italian file in any case, else the first file found, which needs a
    // non-empty list. The stored name becomes the lower-cased disk name, so a disk entry
    // QRLINTIT.TXT yields qrlintit.txt and index 0.
    if (scelta.fileReale.isEmpty()) {
        scelta.fileReale = Trova(trovati, FileLinguaNoti()[0]);
        if (scelta.fileReale.isEmpty())
            scelta.fileReale = trovati.first();
        scelta.linguaDLL = scelta.fileReale.toLower();
    }
    // The match is case-sensitive: a stored name found only by ignoring case keeps the language
    // number it already had.
    const qsizetype indice = FileLinguaNoti().indexOf(scelta.linguaDLL);
    if (indice >= 0)
        scelta.lingua = static_cast<int>(indice);
    return scelta;
}

QString NomeLingua(const QString& testo)
{
    // The Romanian texts of old were written for a font of their own, without the accented letters.
    const bool romeno = InterfacciaRomena();
    const QStringList nomi = {"&Italiano", "&English", QString::fromUtf8(romeno ? "E&spanol" : "E&spañol"),
                              QString::fromUtf8(romeno ? "Fr&ancais" : "Fr&ançais"),
                              QString::fromUtf8(romeno ? "&Romùnè" : "&Româna")};
    bool numero = false;
    const int indice = testo.toInt(&numero);
    if (numero)
        return indice >= 0 && indice < nomi.size() ? nomi[indice] : QString();
    if (testo.contains(".txt")) {
        const qsizetype file = FileLinguaNoti().indexOf(testo);
        return file >= 0 ? nomi[file] : QString();
    }
    const QString nome = QString(testo).remove(u'&');
    const struct {
        const char* inizio;
        bool intero;
    } regole[] = {{"Italiano", true}, {"English", true}, {"Espa", false}, {"Fran", false}, {"Rom", false}};
    for (int i = 0; i < 5; ++i)
        if (regole[i].intero ? nome == regole[i].inizio : nome.startsWith(regole[i].inizio))
            return FileLinguaNoti()[i];
    return {};
}
