/*
 * Gathers the schemes of the program folder, then of the CD folder, at construction. Each lookup
 * is forwarded to the one current scheme, and the caller's default is returned when none is
 * current. Only size lookups are scaled by the screen factor. The current scheme is held as an
 * index into the list, which nothing changes after construction, so the index stays valid.
 */
#include "app/schemi.h"

#include <QDir>

#include <algorithm>

namespace {

QString VoceTestoVirgole(const QString& nome)
{
    // Quoting is needed only when a name holds a blank, a comma, a quote or a control character;
    // any other name is returned as it is.
    const bool virgolette = std::any_of(
        nome.begin(), nome.end(), [](QChar c) { return c == u' ' || c == u',' || c == u'"' || c.unicode() < 32; });
    if (!virgolette)
        return nome;
    QString doppie = nome;
    // Quotes are doubled inside the enclosing pair: the name a"b becomes "a""b".
    return "\"" + doppie.replace("\"", "\"\"") + "\"";
}

}  // namespace

TSchemi::TSchemi(const QString& dirProgramma, const QString& dirCD, float scala) : scala_(scala)
{
    QStringList visti;
    auto cerca = [&](const QString& base) {
        if (base.isEmpty())
            return;
        const QDir cartella(base + "Schemi");
        for (const QString& nome : cartella.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Duplicates are matched ignoring case; because the program folder is searched first,
            // its copy is kept over the CD's.
            if (visti.contains(nome.toLower()))
                continue;
            visti.append(nome.toLower());
            schemi_.push_back(std::make_unique<TSchema>(nome, base));
        }
    };
    cerca(dirProgramma);
    cerca(dirCD);
}

QString TSchemi::GetNomiSchemi() const
{
    QStringList nomi;
    for (const auto& s : schemi_)
        nomi.append(s->Nome());
    std::sort(nomi.begin(), nomi.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList voci;
    for (const QString& nome : nomi)
        voci.append(VoceTestoVirgole(nome));
    return voci.join(u',');
}

QString TSchemi::GetSchema() const
{
    const TSchema* s = Corrente();
    return s ? s->Nome() : QString();
}

void TSchemi::SetSchema(const QString& nome)
{
    corrente_ = -1;
    // Unlike the deduplication, this match is case-sensitive, so a name differing only in case
    // leaves no scheme current.
    for (size_t i = 0; i < schemi_.size(); ++i)
        if (schemi_[i]->Nome() == nome)
            corrente_ = static_cast<int>(i);
}

const TSchema* TSchemi::Corrente() const
{
    return corrente_ >= 0 ? schemi_[static_cast<size_t>(corrente_)].get() : nullptr;
}

int TSchemi::GetIntero(const QString& chiave, int predefinito) const
{
    const TSchema* s = Corrente();
    return s ? s->GetIntero(chiave, predefinito) : predefinito;
}

int TSchemi::GetDimensione(const QString& chiave, int predefinito) const
{
    const TSchema* s = Corrente();
    if (!s)
        return predefinito;
    const int v = s->GetDimensione(chiave);
    // A file that really holds the sentinel's value reads as missing too.
    if (v == TSchema::kAssente)
        return predefinito;
    // The scaled value is truncated: 10 at scale 1.5 gives 15, and 7 at scale 1.25 gives 8.75,
    // stored as 8.
    return static_cast<int>(static_cast<float>(v) * scala_);
}

QColor TSchemi::GetColore(const QString& chiave, const QColor& predefinito) const
{
    const TSchema* s = Corrente();
    return s ? s->GetColore(chiave, predefinito) : predefinito;
}

void TSchemi::GetBitmap(QPixmap& bitmap, const QString& chiave) const
{
    if (const TSchema* s = Corrente())
        s->GetBitmap(bitmap, chiave);
}
