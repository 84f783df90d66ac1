/*
 * Builds a non-modal find dialog, or, in replace mode, a find-and-replace dialog with a second
 * field and two more buttons. Find emits Trova, and the replace buttons emit Sostituisci with
 * false for one or true for all. The action buttons are enabled only while the find field holds
 * text. Labels come from interface texts and are set again whenever the language changes. The
 * caller reads the fields and options through the getters.
 */
#include "editor/dlgtrova.h"

#include "platform/ui/testointerfaccia.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The replace label, field and buttons are created only in replace mode; AggiornaPulsanti and
// TestoSostituisci test them for null.
TdlgTrova::TdlgTrova(bool sostituzione, QWidget* owner)
    : QDialog(owner), sostituzione_(sostituzione), etiTrova_(new QLabel(this)), edTrova_(new QLineEdit(this)),
      cbParole_(new QCheckBox(this)), cbMaiuscole_(new QCheckBox(this))
{
    setObjectName(sostituzione ? "dlgSostituisci" : "dlgTrova");
    setModal(false);
    edTrova_->setObjectName("edTrova");
    cbParole_->setObjectName("cbParole");
    cbMaiuscole_->setObjectName("cbMaiuscole");
    auto* campi = new QFormLayout;
    etiTrova_->setBuddy(edTrova_);
    campi->addRow(etiTrova_, edTrova_);
    if (sostituzione) {
        edSostituisci_ = new QLineEdit(this);
        edSostituisci_->setObjectName("edSostituisci");
        etiSostituisci_ = new QLabel(this);
        etiSostituisci_->setBuddy(edSostituisci_);
        campi->addRow(etiSostituisci_, edSostituisci_);
    }
    auto* pulsanti = new QDialogButtonBox(Qt::Horizontal, this);
    bTrova_ = pulsanti->addButton(QString(), QDialogButtonBox::ActionRole);
    bTrova_->setObjectName("bTrova");
    // As default button, Enter in a field runs the search.
    bTrova_->setDefault(true);
    connect(bTrova_, &QPushButton::clicked, this, &TdlgTrova::Trova);
    if (sostituzione) {
        bSostituisci_ = pulsanti->addButton(QString(), QDialogButtonBox::ActionRole);
        bSostituisci_->setObjectName("bSostituisci");
        bTutto_ = pulsanti->addButton(QString(), QDialogButtonBox::ActionRole);
        bTutto_->setObjectName("bTutto");
        connect(bSostituisci_, &QPushButton::clicked, this, [this] { emit Sostituisci(false); });
        connect(bTutto_, &QPushButton::clicked, this, [this] { emit Sostituisci(true); });
    }
    // Close is wired to close(), so the non-modal dialog just hides.
    bChiudi_ = pulsanti->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(bChiudi_, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(cbParole_);
    layout->addWidget(cbMaiuscole_);
    layout->addWidget(pulsanti);
    connect(edTrova_, &QLineEdit::textChanged, this, &TdlgTrova::AggiornaPulsanti);
    // Buttons are made with empty text; ImpostaTesti fills them before their state is first set.
    ImpostaTesti();
    AggiornaPulsanti();
}

void TdlgTrova::ImpostaTesti()
{
    setWindowTitle(TestoInterfaccia(sostituzione_ ? 30401 : 30400));
    etiTrova_->setText(TestoInterfaccia(30402));
    cbParole_->setText(TestoInterfaccia(30404));
    cbMaiuscole_->setText(TestoInterfaccia(30405));
    bTrova_->setText(TestoInterfaccia(30406));
    if (sostituzione_) {
        etiSostituisci_->setText(TestoInterfaccia(30403));
        bSostituisci_->setText(TestoInterfaccia(30407));
        bTutto_->setText(TestoInterfaccia(30408));
    }
    bChiudi_->setText(TestoInterfaccia(60));
}

void TdlgTrova::changeEvent(QEvent* event)
{
    // Labels are rebuilt before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        ImpostaTesti();
    QDialog::changeEvent(event);
}

void TdlgTrova::AggiornaPulsanti()
{
    const bool testo = !edTrova_->text().isEmpty();
    // In find mode the two replace buttons are null and skipped.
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
    // The preset text is selected so that typing replaces it.
    edTrova_->setText(testo);
    edTrova_->selectAll();
}

QString TdlgTrova::TestoSostituisci() const
{
    // An empty string in find mode, which has no replace field.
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
