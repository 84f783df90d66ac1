#include "editor/dlgtrova.h"

#include "platform/ui/testointerfaccia.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgTrova::TdlgTrova(bool sostituzione, QWidget* owner)
    : QDialog(owner), edTrova_(new QLineEdit(this)), cbParole_(new QCheckBox(TestoInterfaccia(30404), this)),
      cbMaiuscole_(new QCheckBox(TestoInterfaccia(30405), this))
{
    setObjectName(sostituzione ? "dlgSostituisci" : "dlgTrova");
    setWindowTitle(TestoInterfaccia(sostituzione ? 30401 : 30400));
    setModal(false);
    edTrova_->setObjectName("edTrova");
    cbParole_->setObjectName("cbParole");
    cbMaiuscole_->setObjectName("cbMaiuscole");
    auto* campi = new QFormLayout;
    campi->addRow(TestoInterfaccia(30402), edTrova_);
    if (sostituzione) {
        edSostituisci_ = new QLineEdit(this);
        edSostituisci_->setObjectName("edSostituisci");
        campi->addRow(TestoInterfaccia(30403), edSostituisci_);
    }
    auto* pulsanti = new QDialogButtonBox(Qt::Horizontal, this);
    bTrova_ = pulsanti->addButton(TestoInterfaccia(30406), QDialogButtonBox::ActionRole);
    bTrova_->setObjectName("bTrova");
    bTrova_->setDefault(true);
    connect(bTrova_, &QPushButton::clicked, this, &TdlgTrova::Trova);
    if (sostituzione) {
        bSostituisci_ = pulsanti->addButton(TestoInterfaccia(30407), QDialogButtonBox::ActionRole);
        bSostituisci_->setObjectName("bSostituisci");
        bTutto_ = pulsanti->addButton(TestoInterfaccia(30408), QDialogButtonBox::ActionRole);
        bTutto_->setObjectName("bTutto");
        connect(bSostituisci_, &QPushButton::clicked, this, [this] { emit Sostituisci(false); });
        connect(bTutto_, &QPushButton::clicked, this, [this] { emit Sostituisci(true); });
    }
    QPushButton* chiudi = pulsanti->addButton(TestoInterfaccia(60), QDialogButtonBox::RejectRole);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(cbParole_);
    layout->addWidget(cbMaiuscole_);
    layout->addWidget(pulsanti);
    connect(edTrova_, &QLineEdit::textChanged, this, &TdlgTrova::AggiornaPulsanti);
    AggiornaPulsanti();
}

void TdlgTrova::AggiornaPulsanti()
{
    const bool testo = !edTrova_->text().isEmpty();
    for (QPushButton* pulsante : {bTrova_, bSostituisci_, bTutto_})
        if (pulsante)
            pulsante->setEnabled(testo);
}

QString TdlgTrova::TestoTrova() const
{
    return edTrova_->text();
}

void TdlgTrova::ImpostaTestoTrova(const QString& testo)
{
    edTrova_->setText(testo);
    edTrova_->selectAll();
}

QString TdlgTrova::TestoSostituisci() const
{
    return edSostituisci_ ? edSostituisci_->text() : QString();
}

bool TdlgTrova::ParoleIntere() const
{
    return cbParole_->isChecked();
}

bool TdlgTrova::Maiuscole() const
{
    return cbMaiuscole_->isChecked();
}
