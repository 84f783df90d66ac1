#pragma once

#include <QAbstractListModel>

class ContestoApplicazione;

// The translations as a list for windows: the name, its flag word and whether it is current.
class ModelloTraduzioni : public QAbstractListModel {
    Q_OBJECT

public:
    enum Ruolo { RuoloFlag = Qt::UserRole, RuoloCorrente };

    explicit ModelloTraduzioni(const ContestoApplicazione& contesto, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

private:
    const ContestoApplicazione& contesto_;
};
