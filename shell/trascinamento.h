#pragma once

#include <QObject>

class ContestoApplicazione;
class QWidget;

// Files dropped on the main window from the desktop open in editor windows, one per file; a
// folder opens every file below it.
class TTrascinamento : public QObject {
    Q_OBJECT

public:
    TTrascinamento(QWidget& destinazione, ContestoApplicazione& contesto);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    ContestoApplicazione& contesto_;
};
