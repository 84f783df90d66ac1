/*
 * Builds the measures converter window and recomputes its result on each edit. The constructor
 * lays out one radio button per category, the quantity box and the two unit lists. It fills them
 * through ScegliCategoria before connecting the edits to Aggiorna. A key filter keeps the quantity
 * to digits and the interface's separator. Aggiorna converts through misure::Converti and formats
 * through misure::Formatta, reporting an error when either yields nothing.
 */
#include "views/misureform.h"

#include "app/apristrumento.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/suggerimento.h"
#include "engine/misure.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfMisure::TfMisure(ContestoApplicazione& contesto, QWidget* owner) : TfFinStandard(owner, contesto.Schemi())
{
    setWindowTitle(TestoInterfaccia(7500));
    ImpostaGuida(contesto, 5600);
    // Results follow each edit through Aggiorna, so the run button is hidden.
    bEsegui->hide();

    auto* categorie = new QGroupBox(TestoInterfaccia(7510), Bevel1);
    auto* colonna = new QVBoxLayout(categorie);
    for (int c = 0; c < misure::nCategorie; ++c) {
        // Each category's caption is interface text 7520 plus ten per category, so category 2 uses
        // 7540.
        rbCategorie[c] = new QRadioButton(TestoInterfaccia(7520 + 10 * c), categorie);
        ImpostaSuggerimento(rbCategorie[c], TestoInterfaccia(7511));
        colonna->addWidget(rbCategorie[c]);
        connect(rbCategorie[c], &QRadioButton::clicked, this, [this, c] { ScegliCategoria(c); });
    }
    rbCategorie[0]->setChecked(true);

    auto* spiegazione = new QLabel(TestoInterfaccia(7560), Bevel1);
    spiegazione->setWordWrap(true);
    edNumero = new QLineEdit(QStringLiteral("1"), Bevel1);
    ImpostaSuggerimento(edNumero, TestoInterfaccia(7570));
    edNumero->installEventFilter(this);
    cbSinistra = new QComboBox(Bevel1);
    ImpostaSuggerimento(cbSinistra, TestoInterfaccia(7573));
    cbDestra = new QComboBox(Bevel1);
    ImpostaSuggerimento(cbDestra, TestoInterfaccia(7576));
    auto* uguale = new QLabel(QStringLiteral("="), Bevel1);
    QFont grande = uguale->font();
    grande.setPixelSize(25);
    uguale->setFont(grande);
    // A huge quantity gives hundreds of digits: shortened in the window, whole in the tip.
    labOutput = new platform::ElidedLabel(QStringLiteral("1"), Bevel1);
    labOutput->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(categorie, 0, 0);
    griglia->addWidget(spiegazione, 0, 2);
    griglia->addWidget(edNumero, 1, 0);
    griglia->addWidget(uguale, 1, 1, 2, 1);
    griglia->addWidget(labOutput, 1, 2);
    griglia->addWidget(cbSinistra, 2, 0);
    griglia->addWidget(cbDestra, 2, 2);

    // Fills both unit lists before the signals below are connected, so this first filling never
    // calls Aggiorna.
    ScegliCategoria(0);
    Impagina();
    connect(edNumero, &QLineEdit::textChanged, this, &TfMisure::Aggiorna);
    connect(cbSinistra, &QComboBox::currentIndexChanged, this, &TfMisure::Aggiorna);
    connect(cbDestra, &QComboBox::currentIndexChanged, this, &TfMisure::Aggiorna);
}

QChar TfMisure::Separatore()
{
    // The point when interface text 10 reads "English", a comma otherwise; eventFilter types it
    // and Aggiorna hands it to Formatta.
    return TestoInterfaccia(10) == QStringLiteral("English") ? QLatin1Char('.') : QLatin1Char(',');
}

void TfMisure::ScegliCategoria(int categoria)
{
    Categoria = categoria;
    // Clearing and refilling the lists would otherwise call Aggiorna with no unit chosen (index
    // -1) or with a half-filled list.
    const QSignalBlocker bloccoSinistra(cbSinistra);
    const QSignalBlocker bloccoDestra(cbDestra);
    const QSignalBlocker bloccoNumero(edNumero);
    cbSinistra->clear();
    cbDestra->clear();
    for (int u = 0; u < misure::NumeroUnita(categoria); ++u) {
        cbSinistra->addItem(TestoInterfaccia(misure::TestoUnita(categoria, u)));
        cbDestra->addItem(TestoInterfaccia(misure::TestoUnita(categoria, u)));
    }
    // Both lists stand on their first unit after refilling, so 1 on each side is already the right
    // result.
    edNumero->setText(QStringLiteral("1"));
    labOutput->setText(QStringLiteral("1"));
}

// Only digits and one kind of decimal separator reach the box: "," and "." both type the
// interface language's separator.
bool TfMisure::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != edNumero || evento->type() != QEvent::KeyPress)
        return false;
    auto* tasto = static_cast<QKeyEvent*>(evento);
    const QString testo = tasto->text();
    // A key with no single printable character, such as an arrow, Backspace or a shortcut, goes on
    // to the box untouched.
    if (testo.size() != 1 || !testo[0].isPrint())
        return false;
    if (testo == QStringLiteral(",") || testo == QStringLiteral(".")) {
        edNumero->insert(Separatore());
        return true;
    }
    // True swallows the key, so every other printable character, "-" included, is dropped.
    return !testo[0].isDigit();
}

void TfMisure::Aggiorna()
{
    QString testo = edNumero->text();
    if (testo.isEmpty()) {
        labOutput->clear();
        return;
    }
    // The index is -1 only while the list is empty, with no unit to convert into.
    if (cbDestra->currentIndex() < 0)
        return;
    // A pasted text may hold either separator; more than one, or none with no digit, is no number.
    testo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool numero = false;
    // "1,5" becomes "1.5" and converts as 1.5. "1.2,5" holds two points, so numero stays false and
    // the error below is shown without calling Converti.
    const double quantita = testo.count(QLatin1Char('.')) <= 1 ? testo.toDouble(&numero) : 0;
    const std::optional<double> risultato = numero
        ? misure::Converti(quantita, Categoria, cbSinistra->currentIndex(), cbDestra->currentIndex())
        : std::nullopt;
    const std::optional<std::string> mostrato =
        risultato ? misure::Formatta(*risultato, Separatore().toLatin1()) : std::nullopt;
    // Reached for a text that is no number, or for a quantity Converti or Formatta cannot handle;
    // the label keeps its previous result.
    if (!mostrato) {
        platform::showMessage(
            {TestoInterfaccia(7580).arg(edNumero->text()), TestoInterfaccia(7500), platform::MessageIcon::Error});
        return;
    }
    labOutput->setText(QString::fromStdString(*mostrato));
}

TfMisure& ApriMisure(ContestoApplicazione& contesto)
{
    // Its own least size, with the frame and the caption.
    return ApriStrumento<TfMisure>(
        contesto, [&] { return new TfMisure(contesto); },
        [](const TfMisure& misure) { return misure.minimumSize() + kCorniceStrumento; });
}

void CollegaMisure(ContestoApplicazione& contesto)
{
    contesto.Comandi().Collega(comandi::ToolsMeasures1, [&contesto] { ApriMisure(contesto); });
}
