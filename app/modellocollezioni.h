#pragma once

#include <QAbstractListModel>

class ContestoApplicazione;

// The note collections the program knows, by name, as a list for windows.
class ModelloCollezioni : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ModelloCollezioni(const ContestoApplicazione& contesto, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

private:
    const ContestoApplicazione& contesto_;
};
