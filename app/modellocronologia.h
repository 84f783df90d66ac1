#pragma once

#include <QAbstractListModel>

class TCronologia;

// The history as a list for windows: each visited reference and whether the user stands on it.
class ModelloCronologia : public QAbstractListModel {
    Q_OBJECT

public:
    enum Ruolo { RuoloCorrente = Qt::UserRole };

    explicit ModelloCronologia(const TCronologia& cronologia, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

private:
    const TCronologia& cronologia_;
};
