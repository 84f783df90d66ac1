/*
 * Builds a list of references in a modal dialog and, on OK, writes it into the caller's string
 * with ';' between the entries. The constructor lays out the list and its side buttons and
 * connects them. Each add button passes its picker mode to butAggClick, which runs the
 * single-reference picker and appends the text it returns. Esegui clears the accepted flag before
 * running modally, and only bEseguiClick sets it, so the caller's string is written only on OK.
 * ScegliRiferimenti and ScegliRiferimento wrap the two dialogs around a local string and return
 * nothing on Close.
 */
#include "widgets/autoriferimento.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include "app/contesto.h"
#include "platform/ui/modale.h"
#include "platform/ui/testointerfaccia.h"
#include "widgets/sceglierif.h"

TfAutoRiferimento::TfAutoRiferimento(ContestoApplicazione& contesto, int traduzione, QString& risultato, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto), Risultato(risultato), Traduzione(traduzione)
{
    setObjectName("AutoRiferimento");
    // The caller owns it and reads its result after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(TestoInterfaccia(4500));
    ImpostaGuida(contesto, 5900);
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(60));
    lbRif = new QListWidget(Bevel1);
    lbRif->setObjectName("lbRif");
    lbRif->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbRif->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(lbRif, 0, 0, 5, 1);
    // Builds one side button in column 1 at the given row; its tooltip is the interface text
    // numbered one after its caption.
    auto pulsante = [this, griglia](const char* nome, int riga, int testo) {
        auto* p = new QPushButton(TestoInterfaccia(testo), Bevel1);
        p->setObjectName(nome);
        p->setToolTip(TestoInterfaccia(testo + 1));
        griglia->addWidget(p, riga, 1);
        return p;
    };
    // Each add button carries its picker mode; the lambda captures the mode by value, so every
    // connection keeps its own.
    const struct {
        const char* nome;
        int riga, testo, modo;
    } aggiunte[] = {{"butAggVersetto", 0, 4510, TfScegliereRif::Versetto},
                    {"butAggLibri", 1, 4520, TfScegliereRif::Libri},
                    {"butAggBrano", 2, 4530, TfScegliereRif::Brano}};
    for (const auto& a : aggiunte)
        connect(pulsante(a.nome, a.riga, a.testo), &QPushButton::clicked, this,
                [this, modo = a.modo] { butAggClick(modo); });
    butRimuovere = pulsante("butRimuovere", 3, 4540);
    // Row 4 takes the spare height, which keeps the buttons at the top beside the five-row list.
    griglia->setRowStretch(4, 1);
    connect(butRimuovere, &QPushButton::clicked, this, &TfAutoRiferimento::butRimuovereClick);
    connect(lbRif, &QListWidget::itemSelectionChanged, this, &TfAutoRiferimento::AggiornaPulsanti);
    connect(bEsegui, &QPushButton::clicked, this, &TfAutoRiferimento::bEseguiClick);
    // Starts with Remove disabled, since the list is empty and nothing is selected.
    AggiornaPulsanti();
    Impagina();
}

void TfAutoRiferimento::butAggClick(int modo)
{
    // Close on the picker, or an empty reference, adds nothing.
    if (const std::optional<QString> riferimento = ScegliRiferimento(contesto_, modo, Traduzione);
        riferimento && !riferimento->isEmpty())
        lbRif->addItem(*riferimento);
    AggiornaPulsanti();
}

void TfAutoRiferimento::butRimuovereClick()
{
    // Walks backwards so that taking an item does not shift the indices still to be visited;
    // takeItem only detaches the item, hence the delete.
    for (int i = lbRif->count() - 1; i >= 0; --i)
        if (lbRif->item(i)->isSelected())
            delete lbRif->takeItem(i);
    AggiornaPulsanti();
}

void TfAutoRiferimento::AggiornaPulsanti()
{
    // A disabled button greys its caption itself; the list scrolls sideways to its widest entry
    // on its own.
    butRimuovere->setEnabled(!lbRif->selectedItems().isEmpty());
}

void TfAutoRiferimento::bEseguiClick()
{
    QStringList voci;
    for (int i = 0; i < lbRif->count(); ++i)
        voci.append(lbRif->item(i)->text());
    // For example, entries "X 1:1" and "Y 2:3" give "X 1:1;Y 2:3"; an empty list gives an empty
    // string.
    Risultato = voci.join(u';');
    accettato_ = true;
    close();
}

bool TfAutoRiferimento::Esegui()
{
    // Cleared first, so a dialog run again reports only its latest closing.
    accettato_ = false;
    EseguiModale(*this);
    return accettato_;
}

std::optional<QString> ScegliRiferimenti(ContestoApplicazione& contesto, int traduzione)
{
    QString risultato;
    // The dialog is a temporary that lives until the end of the condition, and it writes into
    // risultato before Esegui returns.
    if (!TfAutoRiferimento(contesto, traduzione, risultato).Esegui())
        return std::nullopt;
    return risultato;
}

std::optional<QString> ScegliRiferimento(ContestoApplicazione& contesto, int modo, int traduzione)
{
    QString risultato;
    if (!TfScegliereRif(contesto, risultato, modo, traduzione).Esegui())
        return std::nullopt;
    return risultato;
}
