/*
 * Shows the history's entries as a flat list model, read live from the history it holds by
 * reference; each Cambiata resets the model.
 */
#include "app/modellocronologia.h"

#include "app/cronologia.h"

ModelloCronologia::ModelloCronologia(const TCronologia& cronologia, QObject* parent)
    : QAbstractListModel(parent), cronologia_(cronologia)
{
    // Every change of the history is small: the list is read again.
    connect(&cronologia, &TCronologia::Cambiata, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ModelloCronologia::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cronologia_.Voci().size());
}

QVariant ModelloCronologia::data(const QModelIndex& indice, int ruolo) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return cronologia_.Voci().value(indice.row());
    case RuoloCorrente:
        // True on one row at most, the row equal to Indice(); an index outside the rows marks
        // none.
        return indice.row() == cronologia_.Indice();
    default:
        return {};
    }
}
