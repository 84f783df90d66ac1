/*
 * Lists the context's translations with their flag words and a mark on the current one; a changed
 * list resets the model, while a changed current translation signals RuoloCorrente over every row.
 */
#include "app/modellotraduzioni.h"

#include "app/contesto.h"

ModelloTraduzioni::ModelloTraduzioni(const ContestoApplicazione& contesto, QObject* parent)
    : QAbstractListModel(parent), contesto_(contesto)
{
    connect(&contesto, &ContestoApplicazione::TraduzioniCambiate, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&contesto, &ContestoApplicazione::TraduzioneCorrenteCambiata, this, [this] {
        // With no rows, index(rowCount() - 1) would be index(-1), an invalid index, so nothing is
        // emitted.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {RuoloCorrente});
    });
}

int ModelloTraduzioni::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(contesto_.Traduzioni().size());
}

QVariant ModelloTraduzioni::data(const QModelIndex& indice, int ruolo) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int riga = indice.row();
    switch (ruolo) {
    case Qt::DisplayRole:
        return contesto_.Traduzioni().value(riga);
    case RuoloFlag: {
        const std::vector<int>& flag = contesto_.FlagTraduzioni();
        // A flag vector shorter than the list gives 0 past its end: three translations and two
        // flags make row 2 read 0.
        return riga < static_cast<int>(flag.size()) ? flag[static_cast<size_t>(riga)] : 0;
    }
    case RuoloCorrente:
        return riga == contesto_.TraduzioneCorrente();
    default:
        return {};
    }
}
