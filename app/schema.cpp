/*
 * Reads one scheme's settings file once, at construction, into cleaned "key=value" lines, and
 * answers each lookup by a linear scan of them. Integers take an optional sign and then decimal,
 * "$" hexadecimal or "0x" hexadecimal. Colours come from a fixed table chosen by the value's first
 * two letters. Pictures are BMP files in the scheme's folder, loaded on each request rather than
 * kept.
 */
#include "app/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Accepts up to 32 unsigned bits and reinterprets them as int. "$FFFFFFFF" is 4294967295, which
// passes the bound and becomes -1; "-1" also gives -1. Empty or non-numeric text fails, so callers
// fall back to their default.
bool LeggiIntero(const QString& testo, int& valore)
{
    bool ok = false;
    QString t = testo;
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t = t.mid(1);
    }
    qlonglong n = 0;
    if (t.startsWith(u'$'))
        n = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith("0x", Qt::CaseInsensitive))
        n = t.mid(2).toLongLong(&ok, 16);
    else
        n = t.toLongLong(&ok, 10);
    if (!ok || n > 0xFFFFFFFFLL)
        return false;
    valore = static_cast<int>(static_cast<quint32>(negativo ? -n : n));
    return true;
}

}  // namespace

TSchema::TSchema(const QString& nome, const QString& base) : nome_(nome), cartella_(base + "Schemi/" + nome + "/")
{
    QFile file(cartella_ + "impostazioni.txt");
    // Some hundred lines of sizes, colours and picture names: a larger file is no scheme's.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 20))
        return;
    // Latin-1 maps each byte to one character, so no byte sequence fails to decode.
    const QString testo = QString::fromLatin1(file.readAll());
    // "\r\n" is listed first so a Windows line end counts as one break, not two.
    righe_ = PulisciRighe(testo.split(QRegularExpression("\r\n|\n|\r")));
}

QStringList TSchema::PulisciRighe(const QStringList& righe)
{
    QStringList pulite;
    for (QString riga : righe) {
        if (const qsizetype commento = riga.indexOf(u';'); commento >= 0)
            riga = riga.left(commento);
        // Spaces go from anywhere in the line, so "Colore Sfondo = 12" is stored as
        // "ColoreSfondo=12". Neither keys nor values can hold a space.
        riga.remove(u' ');
        riga = riga.trimmed();
        if (!riga.isEmpty() && riga.contains(u'='))
            pulite.append(riga);
    }
    return pulite;
}

QString TSchema::Valore(const QString& chiave) const
{
    for (const QString& riga : righe_) {
        const qsizetype uguale = riga.indexOf(u'=');
        // Every kept line has an "=", so uguale is never negative. The key compares ignoring case,
        // and the first matching line wins over any later duplicate.
        if (riga.left(uguale).compare(chiave, Qt::CaseInsensitive) == 0)
            return riga.mid(uguale + 1);
    }
    return {};
}

int TSchema::GetIntero(const QString& chiave, int predefinito) const
{
    int valore = 0;
    return LeggiIntero(Valore(chiave), valore) ? valore : predefinito;
}

int TSchema::GetDimensione(const QString& chiave) const
{
    return GetIntero(chiave, kAssente);
}

QColor TSchema::GetColore(const QString& chiave, const QColor& predefinito) const
{
    const QString valore = Valore(chiave);
    if (valore.isEmpty())
        return predefinito;
    const QString p = valore.left(2).toLower().trimmed();
    const struct {
        const char* prefisso;
        QRgb colore;
    } nomi[] = {
        {"ne", 0x000000},
        {"bo", 0x800000},
        {"ve", 0x008000},
        {"ol", 0x808000},
    };
    for (const auto& n : nomi)
        if (p == n.prefisso)
            return QColor(n.colore);
    // A "bl" value with an "s" anywhere in it is caught here, before the plain "bl" entry of the
    // table below; moving this check after that table would change such values.
    if (p == "bs" || (p == "bl" && valore.contains(u's')))
        return QColor(0x000080);
    const struct {
        const char* prefisso;
        QRgb colore;
    } altri[] = {
        {"vi", 0x800080}, {"ac", 0x008080}, {"gr", 0x808080}, {"ar", 0xC0C0C0}, {"ro", 0xFF0000}, {"li", 0x00FF00},
        {"gi", 0xFFFF00}, {"bl", 0x0000FF}, {"fu", 0xFF00FF}, {"az", 0x00FFFF}, {"bi", 0xFFFFFF},
    };
    for (const auto& n : altri)
        if (p == n.prefisso)
            return QColor(n.colore);
    return predefinito;
}

void TSchema::GetBitmap(QPixmap& bitmap, const QString& chiave) const
{
    const QString file = cartella_ + chiave + ".bmp";
    // A missing file returns before any load, leaving the caller's picture as it was.
    if (!QFileInfo(file).isFile())
        return;
    // A picture that does not load counts as missing: one bad file must not stop every window.
    QPixmap letta;
    // Loading into a separate pixmap keeps the caller's picture when the load fails.
    if (letta.load(file, "BMP"))
        bitmap = letta;
}
