/*
 * Presents the context's collection names as a flat list model, read live from the context; each
 * CollezioniCambiate signal resets the model, so views count and read every row again.
 */
#include "app/modellocollezioni.h"

#include "app/contesto.h"

ModelloCollezioni::ModelloCollezioni(const ContestoApplicazione& contesto, QObject* parent)
    : QAbstractListModel(parent), contesto_(contesto)
{
    connect(&contesto, &ContestoApplicazione::CollezioniCambiate, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ModelloCollezioni::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; a valid parent answers 0, keeping the list flat.
    return parent.isValid() ? 0 : static_cast<int>(contesto_.Collezioni().size());
}

QVariant ModelloCollezioni::data(const QModelIndex& indice, int ruolo) const
{
    if (ruolo != Qt::DisplayRole ||
        !checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return contesto_.Collezioni().value(indice.row());
}
