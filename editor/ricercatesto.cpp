#include "editor/ricercatesto.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RicercaTesto::RicercaTesto(QString testo, QString cercato, OpzioniTrova opzioni)
    : testo_(std::move(testo)), cercato_(std::move(cercato)), opzioni_(opzioni)
{
}

bool RicercaTesto::Confini(int at, QChar prima) const
{
    if (!opzioni_.paroleIntere)
        return true;
    const int fine = at + static_cast<int>(cercato_.size());
    const bool dopo = fine < testo_.size() && Parola(testo_.at(fine));
    return !Parola(prima) && !dopo;
}

int RicercaTesto::Trova(int da, int a) const
{
    if (cercato_.isEmpty())
        return -1;
    const Qt::CaseSensitivity caso = opzioni_.maiuscole ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int lunghezza = static_cast<int>(cercato_.size());
    for (int at = static_cast<int>(testo_.indexOf(cercato_, std::max(da, 0), caso)); at >= 0 && at + lunghezza <= a;
         at = static_cast<int>(testo_.indexOf(cercato_, at + 1, caso))) {
        if (Confini(at, at > 0 ? testo_.at(at - 1) : QChar()))
            return at;
    }
    return -1;
}

std::vector<int> RicercaTesto::Tutte(const QString& sostituto) const
{
    std::vector<int> posizioni;
    if (cercato_.isEmpty())
        return posizioni;
    const Qt::CaseSensitivity caso = opzioni_.maiuscole ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int lunghezza = static_cast<int>(cercato_.size());
    int fineUltima = -1;
    for (int at = static_cast<int>(testo_.indexOf(cercato_, 0, caso)); at >= 0;) {
        QChar prima = at > 0 ? testo_.at(at - 1) : QChar();
        if (at == fineUltima && !sostituto.isEmpty())
            prima = sostituto.back();
        if (Confini(at, prima)) {
            posizioni.push_back(at);
            fineUltima = at + lunghezza;
            at = static_cast<int>(testo_.indexOf(cercato_, fineUltima, caso));
        } else {
            at = static_cast<int>(testo_.indexOf(cercato_, at + 1, caso));
        }
    }
    return posizioni;
}

namespace {

// Hits inside one run of one format, replaced together: the text from the first to the end of
// the last, rewritten once.
struct Gruppo {
    int inizio;
    int fine;
    QString testo;
    QTextCharFormat formato;
};

}  // namespace

void SostituisciPosizioni(QTextDocument& documento, const QString& testo, const std::vector<int>& posizioni,
                          int lunghezza, const QString& sostituto)
{
    if (posizioni.empty())
        return;
    // One edit per run of text rather than one per hit: a document with a hundred thousand hits
    // changes in as many edits as it has paragraphs. A hit across two runs is a group of its own.
    std::vector<Gruppo> gruppi;
    auto hit = posizioni.begin();
    for (QTextBlock b = documento.findBlock(*hit); b.isValid() && hit != posizioni.end(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd() && hit != posizioni.end(); ++it) {
            const QTextFragment f = it.fragment();
            const int fineRun = f.position() + f.length();
            Gruppo* gruppo = nullptr;
            while (hit != posizioni.end() && *hit < fineRun) {
                const int fine = *hit + lunghezza;
                if (fine > fineRun) {
                    gruppi.push_back({*hit, fine, sostituto, {}});
                    ++hit;
                    break;
                }
                if (!gruppo) {
                    gruppi.push_back({*hit, *hit, {}, f.charFormat()});
                    gruppo = &gruppi.back();
                }
                gruppo->testo += QStringView(testo).mid(gruppo->fine, *hit - gruppo->fine);
                gruppo->testo += sostituto;
                gruppo->fine = fine;
                ++hit;
            }
        }
    }
    QTextCursor cursore(&documento);
    // One edit block: the layout follows once, at its end. From the last group back, so that the
    // positions still to replace do not move.
    cursore.beginEditBlock();
    for (auto g = gruppi.rbegin(); g != gruppi.rend(); ++g) {
        cursore.setPosition(g->inizio);
        cursore.setPosition(g->fine, QTextCursor::KeepAnchor);
        if (g->formato.isValid())
            cursore.insertText(g->testo, g->formato);
        else
            cursore.insertText(g->testo);
    }
    cursore.endEditBlock();
}
