/*
 * Builds the captioned controls of the options pages from interface-text numbers and gives each
 * one an object name. GruppoOpzioni puts its radio buttons in a group box and makes that box the
 * QButtonGroup's parent, which is how RiquadroDi finds the box again. Seleziona checks a button by
 * its id, and clears the whole group when that id has no button.
 */
#include "shell/opzionicontrolli.h"

#include "app/suggerimento.h"
#include "platform/ui/testointerfaccia.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

QCheckBox* CasellaOpzione(QWidget* padre, const char* nome, int testo, int suggerimento)
{
    auto* casella = new QCheckBox(TestoInterfaccia(testo), padre);
    casella->setObjectName(nome);
    // A hint number of zero or less leaves the control without a hint.
    if (suggerimento > 0)
        ImpostaSuggerimento(casella, TestoInterfaccia(suggerimento));
    return casella;
}

QLabel* EtichettaOpzione(QWidget* padre, const char* nome, int testo)
{
    auto* etichetta = new QLabel(TestoInterfaccia(testo), padre);
    etichetta->setObjectName(nome);
    return etichetta;
}

QButtonGroup* GruppoOpzioni(QBoxLayout& layout, const char* nome, int testo, int suggerimento,
                            std::initializer_list<int> voci, std::initializer_list<const char*> fisse)
{
    auto* riquadro = new QGroupBox(TestoInterfaccia(testo));
    riquadro->setObjectName(QString(nome) + "Riquadro");
    if (suggerimento > 0)
        ImpostaSuggerimento(riquadro, TestoInterfaccia(suggerimento));
    auto* colonna = new QVBoxLayout(riquadro);
    auto* gruppo = new QButtonGroup(riquadro);
    gruppo->setObjectName(nome);
    int indice = 0;
    auto aggiungi = [&](const QString& didascalia) {
        auto* bottone = new QRadioButton(didascalia, riquadro);
        bottone->setObjectName(QString(nome) + QString::number(indice));
        // Ids count from 0 in the order the buttons are added, so checkedId() is the item index:
        // the first caption is id 0, and -1 means no button is checked.
        gruppo->addButton(bottone, indice++);
        colonna->addWidget(bottone);
    };
    // Fixed captions take precedence: when any `fisse` are given, `voci` is ignored.
    if (fisse.size() > 0) {
        for (const char* didascalia : fisse)
            aggiungi(QString::fromUtf8(didascalia));
    } else {
        for (int voce : voci)
            aggiungi(TestoInterfaccia(voce));
    }
    layout.addWidget(riquadro);
    return gruppo;
}

QGroupBox* RiquadroDi(const QButtonGroup& gruppo)
{
    // Null when the group's parent is not a group box; a group made by GruppoOpzioni always has
    // its box as parent.
    return qobject_cast<QGroupBox*>(gruppo.parent());
}

void Seleziona(QButtonGroup& gruppo, int indice)
{
    // A valid index checks its button, and the exclusive group unchecks the others.
    if (QAbstractButton* bottone = gruppo.button(indice)) {
        bottone->setChecked(true);
        return;
    }
    // No item chosen: an exclusive group keeps a checked button unless it lets go for a moment.
    gruppo.setExclusive(false);
    for (QAbstractButton* b : gruppo.buttons())
        b->setChecked(false);
    gruppo.setExclusive(true);
}
