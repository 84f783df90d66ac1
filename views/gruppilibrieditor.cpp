/*
 * Edits the user's book groups, each a name and a range, as rows of a two-column table loaded from
 * the settings. Rows can be added from the two fields, removed or moved up and down, while
 * Aggiorna keeps the buttons in step with the selection and the fields. OK writes every row, in
 * table order, back to the settings, emits Memorizzati and closes.
 */
#include "views/gruppilibrieditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/contesto.h"
#include "platform/ui/testointerfaccia.h"
#include "views/gruppiutente.h"
#include "widgets/autoriferimento.h"

#include <optional>

namespace {

// A cell without an item reads as an empty string.
QString Cella(const QTableWidget& t, int riga, int colonna)
{
    const QTableWidgetItem* cella = t.item(riga, colonna);
    return cella ? cella->text() : QString();
}

// The row must already exist. The table owns the new items.
void ScriviRiga(QTableWidget& t, int riga, const QString& nome, const QString& intervallo)
{
    t.setItem(riga, 0, new QTableWidgetItem(nome));
    t.setItem(riga, 1, new QTableWidgetItem(intervallo));
}

}  // namespace

TfGruppiLibri::TfGruppiLibri(ContestoApplicazione& contesto, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("GruppiLibri");
    setWindowTitle(TestoInterfaccia(3700));
    ImpostaGuida(contesto, 5170);
    bEsegui->setText(TestoInterfaccia(50));
    sgGruppi = new QTableWidget(Bevel1);
    sgGruppi->setObjectName("sgGruppi");
    sgGruppi->setMinimumSize(169, 225);
    sgGruppi->setColumnCount(2);
    // The '&' markers are removed for the headers, while the same texts keep them as the field
    // labels below, whose buddies take the shortcut.
    sgGruppi->setHorizontalHeaderLabels({TestoInterfaccia(3740).remove(u'&'), TestoInterfaccia(3750).remove(u'&')});
    sgGruppi->verticalHeader()->hide();
    sgGruppi->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGruppi->setSelectionMode(QAbstractItemView::SingleSelection);
    const QList<GruppoUtente> gruppi = GruppiDaRighe(LeggiRigheGruppi(contesto_.Impostazioni()), nullptr);
    for (const GruppoUtente& g : gruppi) {
        sgGruppi->insertRow(sgGruppi->rowCount());
        ScriviRiga(*sgGruppi, sgGruppi->rowCount() - 1, g.nome, g.intervallo);
    }
    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(sgGruppi, 0, 0, 9, 1);
    auto pulsante = [this](const char* nome, const QString& testo) {
        auto* p = new QPushButton(testo, Bevel1);
        p->setObjectName(nome);
        return p;
    };
    butRimuovi = pulsante("butRimuovi", TestoInterfaccia(3710));
    butRimuovi->setToolTip(TestoInterfaccia(3711));
    griglia->addWidget(butRimuovi, 0, 1, 1, 2);
    butSu = pulsante("butSu", QStringLiteral("\u25B2"));
    butGiu = pulsante("butGiu", QStringLiteral("\u25BC"));
    auto* frecce = new QHBoxLayout;
    for (QPushButton* freccia : {butSu, butGiu}) {
        PulsanteStretto(*freccia);
        frecce->addWidget(freccia);
    }
    griglia->addLayout(frecce, 1, 1, 1, 2, Qt::AlignHCenter);
    auto* etiAggiungi = new QLabel(TestoInterfaccia(3730), Bevel1);
    griglia->addWidget(etiAggiungi, 2, 1, 1, 2);
    // The label is placed at row `riga` but the field is returned unplaced: the caller places it,
    // because the range field shares its row with the "..." button.
    auto campo = [this, griglia](const char* nome, const QString& etichetta, int riga) {
        auto* eti = new QLabel(etichetta, Bevel1);
        griglia->addWidget(eti, riga, 1, 1, 2);
        auto* campo = new QLineEdit(Bevel1);
        campo->setObjectName(nome);
        campo->setToolTip(TestoInterfaccia(3721));
        eti->setBuddy(campo);
        return campo;
    };
    edNome = campo("edNome", TestoInterfaccia(3740), 3);
    griglia->addWidget(edNome, 4, 1, 1, 2);
    edRiferimento = campo("edRiferimento", TestoInterfaccia(3750), 5);
    griglia->addWidget(edRiferimento, 6, 1);
    auto* butAutoRif = pulsante("butAutoRif", QStringLiteral("..."));
    PulsanteStretto(*butAutoRif);
    griglia->addWidget(butAutoRif, 6, 2);
    butAutoRif->setToolTip(TestoInterfaccia(4021));
    // The range takes the list only when it was accepted: Close keeps what the user typed.
    connect(butAutoRif, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> riferimenti = ScegliRiferimenti(contesto_, contesto_.TraduzioneCorrente()))
            edRiferimento->setText(*riferimenti);
    });
    butAggiungi = pulsante("butAggiungi", TestoInterfaccia(3720));
    butAggiungi->setToolTip(TestoInterfaccia(3721));
    griglia->addWidget(butAggiungi, 7, 1, 1, 2);
    griglia->setRowStretch(8, 1);
    griglia->setColumnStretch(0, 1);

    connect(butRimuovi, &QPushButton::clicked, this, &TfGruppiLibri::butRimuoviClick);
    connect(butSu, &QPushButton::clicked, this, [this] { butSposta(-1); });
    connect(butGiu, &QPushButton::clicked, this, [this] { butSposta(1); });
    connect(butAggiungi, &QPushButton::clicked, this, &TfGruppiLibri::butAggiungiClick);
    connect(edNome, &QLineEdit::textChanged, this, &TfGruppiLibri::Aggiorna);
    connect(edRiferimento, &QLineEdit::textChanged, this, &TfGruppiLibri::Aggiorna);
    connect(sgGruppi, &QTableWidget::itemSelectionChanged, this, &TfGruppiLibri::Aggiorna);
    connect(bEsegui, &QPushButton::clicked, this, &TfGruppiLibri::bEseguiClick);
    if (sgGruppi->rowCount() > 0)
        sgGruppi->selectRow(0);
    Aggiorna();
    Impagina();
}

void TfGruppiLibri::Aggiorna()
{
    // A current row can remain after the selection is cleared, so both are required. With three
    // rows and row 2 chosen, up is enabled and down is not.
    const int r = sgGruppi->currentRow();
    const bool scelta = r >= 0 && !sgGruppi->selectedItems().isEmpty();
    butRimuovi->setEnabled(scelta);
    butSu->setEnabled(scelta && r > 0);
    butGiu->setEnabled(scelta && r < sgGruppi->rowCount() - 1);
    // Whitespace alone does not enable Add.
    butAggiungi->setEnabled(!edNome->text().trimmed().isEmpty() && !edRiferimento->text().trimmed().isEmpty());
}

void TfGruppiLibri::butAggiungiClick()
{
    const int riga = sgGruppi->rowCount();
    sgGruppi->insertRow(riga);
    ScriviRiga(*sgGruppi, riga, edNome->text(), edRiferimento->text());
    // Clearing the fields runs Aggiorna through textChanged, which disables Add until both fields
    // are filled again.
    edNome->clear();
    edRiferimento->clear();
    sgGruppi->selectRow(riga);
    Aggiorna();
}

void TfGruppiLibri::butRimuoviClick()
{
    const int r = sgGruppi->currentRow();
    if (r < 0)
        return;
    sgGruppi->removeRow(r);
    if (sgGruppi->rowCount() > 0)
        sgGruppi->selectRow(std::min(r, sgGruppi->rowCount() - 1));
    Aggiorna();
}

void TfGruppiLibri::butSposta(int verso)
{
    const int r = sgGruppi->currentRow();
    const int altra = r + verso;
    if (r < 0 || altra < 0 || altra >= sgGruppi->rowCount())
        return;
    for (int c = 0; c < 2; ++c) {
        // Both items are taken out before either is set, because setItem deletes an item already
        // in the cell it fills.
        QTableWidgetItem* a = sgGruppi->takeItem(r, c);
        QTableWidgetItem* b = sgGruppi->takeItem(altra, c);
        sgGruppi->setItem(r, c, b);
        sgGruppi->setItem(altra, c, a);
    }
    sgGruppi->selectRow(altra);
    Aggiorna();
}

void TfGruppiLibri::bEseguiClick()
{
    QList<GruppoUtente> gruppi;
    // The table order becomes the stored order of the groups.
    for (int r = 0; r < sgGruppi->rowCount(); ++r)
        gruppi.append({Cella(*sgGruppi, r, 0), Cella(*sgGruppi, r, 1)});
    ScriviGruppi(contesto_.Impostazioni(), gruppi);
    emit Memorizzati();
    close();
}
