/*
 * Builds the About dialog as one column: the program name, its version and a site link as centred
 * labels, then a scrolling text that ends with the site address, then an OK button. Activating the
 * link passes its address to ApriIndirizzoWeb. The dialog's size is fixed at its size hint, grown
 * to at least 379×186.
 */
#include "shell/informazioni.h"

#include "platform/ui/testointerfaccia.h"
#include "shell/indirizzoweb.h"
#include "shell/testoscorrevole.h"
#include "shell/versione.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Scales the label's current point size by scala, so 2.2 turns a 10-point font into 22. Every
// label except the one named "etiSito" is set in italics.
QLabel* Etichetta(QWidget* padre, const QString& nome, const QString& testo, double scala, bool grassetto)
{
    auto* etichetta = new QLabel(testo, padre);
    etichetta->setObjectName(nome);
    etichetta->setAlignment(Qt::AlignCenter);
    QFont font = etichetta->font();
    font.setPointSizeF(font.pointSizeF() * scala);
    font.setBold(grassetto);
    font.setItalic(nome != "etiSito");
    etichetta->setFont(font);
    return etichetta;
}

}  // namespace

TfInfo::TfInfo(QWidget* owner) : QDialog(owner)
{
    setObjectName("TfInfo");
    setWindowTitle(TestoInterfaccia(8000) + "'" + TestoInterfaccia(1) + "'");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* etiTitolo = Etichetta(this, "etiTitolo", TestoInterfaccia(1), 2.2, true);
    auto* etiVersion = Etichetta(this, "etiVersion", TestoInterfaccia(8020) + VersioneProgramma, 1.5, false);
    const QString sito = SitoProgramma;
    auto* etiSito = Etichetta(this, "etiSito",
                              "<a href=\"" + sito.toHtmlEscaped() + "\">" + sito.toHtmlEscaped() + "</a>", 1.3, true);
    etiSito->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(etiSito, &QLabel::linkActivated, this, [](const QString& indirizzo) { ApriIndirizzoWeb(indirizzo); });
    auto* righe = new TTestoScorrevole(TestoInterfaccia(8030) + "\n\n" + sito, this);
    righe->setObjectName("panRighe");
    QFont grassetto = righe->font();
    grassetto.setBold(true);
    righe->setFont(grassetto);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* pulOK = pulsanti->addButton(TestoInterfaccia(50), QDialogButtonBox::AcceptRole);
    pulOK->setObjectName("pulOK");
    // As the default button, OK is pressed by Enter.
    pulOK->setDefault(true);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(etiTitolo);
    tutto->addWidget(etiVersion);
    tutto->addWidget(etiSito);
    tutto->addWidget(righe, 1);
    tutto->addWidget(pulsanti);
    setFixedSize(sizeHint().expandedTo(QSize(379, 186)));
}
