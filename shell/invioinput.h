#pragma once

#include <QObject>

#include <functional>

class QComboBox;

// Enter in an input box of the toolbars runs the box's command on the text as typed. Left to
// itself, the box would make a listed item that differs only in letter case current in place of
// the text, and once the text was recorded among the recent inputs and the box emptied, the
// dropped duplicate would bring another item into the box. So the box lists nothing by itself,
// offers the recent inputs in a list while typing without writing them into the text, and Enter is
// taken before the box sees it, also in the list of offers while none is chosen.
class TInvioInput : public QObject {
public:
    TInvioInput(QComboBox& combo, std::function<void()> invio);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QComboBox& combo_;
    std::function<void()> invio_;
};
