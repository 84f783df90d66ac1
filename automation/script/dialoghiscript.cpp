#include "automation/script/dialoghiscript.h"

#include "platform/ui/fittedmessagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace {

// A box over a window that may go while the box waits, taking the box with it: the box is made
// apart and looked at after the wait only when it is still there.
class Scatola {
public:
    explicit Scatola(QMessageBox* box) : box_(box) { }
    ~Scatola() { delete box_.data(); }
    Scatola(const Scatola&) = delete;
    Scatola& operator=(const Scatola&) = delete;

    QMessageBox* operator->() const { return box_.data(); }
    // The box's answer, or nothing when it went unanswered with its window.
    std::optional<int> Attendi()
    {
        const platform::NestedWait attesa;
        const int risposta = box_->exec();
        if (!box_)
            return std::nullopt;
        return risposta;
    }

private:
    QPointer<QMessageBox> box_;
};

// VBScript's MsgBox: the button set in the low bits, the icon in the next ones, the default button
// after them; the answer is vbOK 1, vbCancel 2, vbAbort 3, vbRetry 4, vbIgnore 5, vbYes 6, vbNo 7.
int MsgBox(QWidget* owner, const QString& messaggio, int pulsanti, const QString& titolo)
{
    Scatola box(new platform::FittedMessageBox(owner));
    box->setTextFormat(Qt::PlainText);
    box->setText(messaggio);
    box->setWindowTitle(titolo.isEmpty() ? TestoInterfaccia(1) : titolo);
    switch (pulsanti & 0x70) {
    case 16:
        box->setIcon(QMessageBox::Critical);
        break;
    case 32:
        box->setIcon(QMessageBox::Question);
        break;
    case 48:
        box->setIcon(QMessageBox::Warning);
        break;
    case 64:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Insieme {
        QMessageBox::StandardButtons pulsanti;
        QMessageBox::StandardButton ordine[3];
    };
    static const Insieme insiemi[] = {
        {QMessageBox::Ok, {QMessageBox::Ok}},
        {QMessageBox::Ok | QMessageBox::Cancel, {QMessageBox::Ok, QMessageBox::Cancel}},
        {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
        {QMessageBox::Yes | QMessageBox::No, {QMessageBox::Yes, QMessageBox::No}},
        {QMessageBox::Retry | QMessageBox::Cancel, {QMessageBox::Retry, QMessageBox::Cancel}},
    };
    const int insieme = pulsanti & 7;
    const Insieme& scelto = insiemi[insieme < 6 ? insieme : 0];
    box->setStandardButtons(scelto.pulsanti);
    const int predefinito = (pulsanti >> 8) & 3;
    if (predefinito < 3 && scelto.ordine[predefinito] != QMessageBox::NoButton)
        box->setDefaultButton(scelto.ordine[predefinito]);
    // A box gone with its window, unanswered, counts as cancelled.
    switch (box.Attendi().value_or(QMessageBox::Cancel)) {
    case QMessageBox::Cancel:
        return 2;
    case QMessageBox::Abort:
        return 3;
    case QMessageBox::Retry:
        return 4;
    case QMessageBox::Ignore:
        return 5;
    case QMessageBox::Yes:
        return 6;
    case QMessageBox::No:
        return 7;
    default:
        return 1;
    }
}

}  // namespace

// Each dialog waits in a loop of its own, in which the program's events run: a window or an object
// they close or release stays whole until the script's call is over.
DialoghiScript DialoghiProgramma(QWidget* owner)
{
    QPointer<QWidget> finestra(owner);
    DialoghiScript dialoghi;
    dialoghi.msgBox = [finestra](const QString& messaggio, int pulsanti, const QString& titolo) {
        return MsgBox(finestra, messaggio, pulsanti, titolo);
    };
    dialoghi.inputBox = [finestra](const QString& messaggio, const QString& titolo,
                                   const QString& iniziale) -> std::optional<QString> {
        bool ok = false;
        const platform::NestedWait attesa;
        const QString testo = QInputDialog::getText(finestra, titolo.isEmpty() ? TestoInterfaccia(1) : titolo,
                                                    messaggio, QLineEdit::Normal, iniziale, &ok);
        if (!ok)
            return std::nullopt;
        return testo;
    };
    // A question gone with its window, unanswered, ends the script.
    dialoghi.continuare = [finestra] {
        Scatola box(new platform::FittedMessageBox(finestra));
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(TestoInterfaccia(8750));
        box->setText(TestoInterfaccia(30702));
        QPushButton* fine = box->addButton(TestoInterfaccia(30703), QMessageBox::RejectRole);
        box->addButton(TestoInterfaccia(30704), QMessageBox::AcceptRole);
        box->setDefaultButton(fine);
        return box.Attendi() && box->clickedButton() != fine;
    };
    return dialoghi;
}
