/*
 * Builds and runs the question box. The private constructor makes the message, the text box and a
 * hidden combo box inside Bevel1. Each public constructor then sets up the controls its kind needs
 * and calls ImpostaControlli last, which sets the captions and lays the window out. Esegui shows
 * the box and blocks in a local event loop until closeEvent emits Chiuso. OK runs the typed text
 * through the check from ImpostaVerifica, writes the answers through the stored references and
 * closes.
 */
#include "app/fininput.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Shared by the public constructors: it only makes the controls, and leaves captions and sizing to
// ImpostaControlli, which needs to know which controls stay visible.
TfFinInput::TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, QString& risultato,
                       QString* risultato2, const TSchemi* schemi)
    : TfFinStandard(owner, schemi), labMessaggio(new QLabel(messaggio, this)), edInput(new QLineEdit(this)),
      cbInput(new QComboBox(this)), Risultato(risultato), Risultato2(risultato2)
{
    setObjectName("fFinInput");
    // The caller deletes it, after reading its strings.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(titolo);
    labMessaggio->setObjectName("labMessaggio");
    labMessaggio->setMinimumWidth(310);
    labMessaggio->setWordWrap(true);
    labMessaggio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labMessaggio->setTextFormat(Qt::PlainText);
    edInput->setObjectName("edInput");
    cbInput->setObjectName("cbInput");
    cbInput->hide();
    // The content goes into a layout of Bevel1 because Impagina expects it there.
    auto* colonna = new QVBoxLayout(Bevel1);
    // A taller window gives the room below the box, which stays under its message.
    colonna->addWidget(labMessaggio);
    colonna->addWidget(edInput);
    colonna->addWidget(cbInput);
    colonna->addStretch(1);
    labMessaggio->setBuddy(edInput);
    // Close is already wired to close() by the base class, so only OK needs a handler here.
    connect(bEsegui, &QPushButton::clicked, this, &TfFinInput::bEseguiClick);
}

TfFinInput::TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, QString& risultato,
                       const TSchemi* schemi)
    : TfFinInput(owner, titolo, messaggio, risultato, nullptr, schemi)
{
    // The box starts with the caller's string, so pressing OK without editing writes the same text
    // back.
    edInput->setText(risultato);
    ImpostaControlli();
}

TfFinInput::TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, const QStringList& voci,
                       Stile stile, QString& risultato, const TSchemi* schemi)
    : TfFinInput(owner, titolo, messaggio, risultato, nullptr, schemi)
{
    // A hidden text box is the signal that showEvent and bEseguiClick use to take the answer from
    // the list.
    edInput->hide();
    Lista(voci, stile);
    ImpostaControlli();
}

TfFinInput::TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, QString& risultato,
                       const QStringList& voci, Stile stile, int scelta, QString& risultato2, const TSchemi* schemi)
    : TfFinInput(owner, titolo, messaggio, risultato, &risultato2, schemi)
{
    Lista(voci, stile);
    // An out-of-range scelta, such as -1 or voci.size(), keeps the empty selection that Lista
    // left.
    if (scelta >= 0 && scelta < voci.size())
        cbInput->setCurrentIndex(scelta);
    ImpostaControlli();
}

void TfFinInput::Lista(const QStringList& voci, Stile stile)
{
    cbInput->setEditable(stile == ListaModificabile);
    cbInput->addItems(voci);
    // With no item chosen, currentText stays empty until the user picks or types one.
    cbInput->setCurrentIndex(-1);
    cbInput->show();
}

void TfFinInput::ImpostaControlli()
{
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(60));
    cbInput->setToolTip(TestoInterfaccia(9452));
    Impagina();
}

void TfFinInput::showEvent(QShowEvent* event)
{
    TfFinStandard::showEvent(event);
    if (edInput->isHidden())
        cbInput->setFocus();
    else
        edInput->setFocus();
}

void TfFinInput::closeEvent(QCloseEvent* event)
{
    // Chiuso ends the loop in Esegui, however the window closes: OK, Close, Escape or the title
    // bar.
    TfFinStandard::closeEvent(event);
    emit Chiuso();
}

void TfFinInput::ImpostaVerifica(std::function<QString(const QString&)> verifica)
{
    verifica_ = std::move(verifica);
}

void TfFinInput::bEseguiClick()
{
    // Only the text box is checked; a list-only box is never passed to verifica_.
    if (!edInput->isHidden() && verifica_) {
        if (const QString difetto = verifica_(edInput->text()); !difetto.isEmpty()) {
            platform::showMessage({difetto, TestoInterfaccia(15), platform::MessageIcon::Warning});
            edInput->setFocus();
            edInput->selectAll();
            return;
        }
    }
    if (!edInput->isHidden()) {
        Risultato = edInput->text();
        // Risultato2 is set only by the constructor that shows both controls: the text goes to
        // risultato and the list's choice to risultato2.
        if (Risultato2)
            *Risultato2 = cbInput->currentText();
    } else {
        Risultato = cbInput->currentText();
    }
    close();
}

void TfFinInput::Esegui()
{
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    show();
    // The caller goes on once the window closes: what the events let go meanwhile goes after.
    const platform::NestedWait attesa;
    QEventLoop ciclo;
    // Connected before exec, so a close that happens while the loop runs quits it.
    connect(this, &TfFinInput::Chiuso, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}
