#include "shell/sceltalingua.h"

const QStringList& FileLinguaNoti()
{
    static const QStringList noti = {"qrlintit.txt", "qrlinten.txt", "qrlintes.txt", "qrlintfr.txt",
                                     "qrlintro.txt"};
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

SceltaLingua ScegliLingua(const QStringList& trovati, const QString& linguaDLL,
                          const std::function<int()>& leggiLingua)
{
    SceltaLingua scelta;
    scelta.linguaDLL = linguaDLL;
    if (scelta.linguaDLL.isEmpty()) {
        scelta.lingua = leggiLingua();
        if (scelta.lingua >= 0 && scelta.lingua < FileLinguaNoti().size())
            scelta.linguaDLL = FileLinguaNoti()[scelta.lingua];
    }
    scelta.fileReale = scelta.linguaDLL.isEmpty() ? QString() : Trova(trovati, scelta.linguaDLL);
    if (scelta.fileReale.isEmpty()) {
        scelta.fileReale = Trova(trovati, FileLinguaNoti()[0]);
        if (scelta.fileReale.isEmpty())
            scelta.fileReale = trovati.first();
        scelta.linguaDLL = scelta.fileReale.toLower();
    }
    const qsizetype indice = FileLinguaNoti().indexOf(scelta.linguaDLL);
    if (indice >= 0)
        scelta.lingua = static_cast<int>(indice);
    return scelta;
}
