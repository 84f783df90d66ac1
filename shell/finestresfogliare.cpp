/*
 * Saves and restores the browse windows in the settings section "Sfogliare", keeping each window's
 * values under keys that end in its number, counting from 1. Saving walks the windows in the order
 * TfVis::Finestre gives them. For each it writes the title, the frame state, the frame geometry
 * (only when the state is 0), the sync flag, the top position and the top lines, and it writes the
 * count under "nFinestre" last. Reopening reads that count and hands each numbered window to
 * Ripristina. Ripristina opens the window by translation or collection, then applies state,
 * geometry and lines. State and geometry always act on the window's frame as Cornice chooses it.
 */
#include "shell/finestresfogliare.h"

#include "app/impostazioni.h"
#include "app/nomeonline.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"
#include "shell/statofinestra.h"
#include "views/aprivis.h"
#include "views/viscoll.h"
#include "views/visquorel.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QString sezione = QStringLiteral("Sfogliare");
// A book by its program number; chapters and verses as bytes, older versions' signed ones too. The
// window makes the place one its translation holds.
constexpr platform::Settings::Range kLibro{1, 73};
constexpr platform::Settings::Range kByte{-255, 255};

// The widget whose state and geometry are kept: the QMdiSubWindow holding the view when the view
// sits in one, otherwise the view itself.
QWidget* Cornice(TfVis& vis)
{
    auto* sotto = qobject_cast<QMdiSubWindow*>(vis.parentWidget());
    return sotto ? static_cast<QWidget*>(sotto) : &vis;
}

void Ripristina(TfPrincipale& principale, int n)
{
    platform::Settings& registro = principale.Registro();
    const QString numero = QString::number(n);
    auto valore = [&](const char* nome) { return QString(nome) + numero; };
    const QString nome = registro.readString(sezione, valore("Finestra"), "");
    // A name that EOnline accepts opens nothing while the main window is not Collegato.
    if (EOnline(nome) && !principale.Collegato)
        return;
    ContestoApplicazione& contesto = principale.Contesto();
    // indexOf gives -1 for a title that is no translation, and then the collection branch is
    // tried.
    const int t = static_cast<int>(contesto.Traduzioni().indexOf(nome));
    // A missing key falls back to book 1, chapter 1, verse 1.
    const int libro = registro.readInteger(sezione, valore("Libro"), 1, kLibro);
    const int capitolo = registro.readInteger(sezione, valore("Capitolo"), 1, kByte);
    const int versetto = registro.readInteger(sezione, valore("Versetto"), 1, kByte);
    TfVis* vis = nullptr;
    if (t >= 0)
        vis = ApriVisQuorel(contesto, t, libro, capitolo, versetto);
    else if (contesto.Collezioni().contains(nome) || nome == TestoInterfaccia(318))
        vis = ApriVisColl(contesto, nome, libro, capitolo, versetto);
    // A translation that cannot be read opens no window (the user was told why).
    if (!vis)
        return;
    vis->SetSinc(registro.readBool(sezione, valore("Sinc"), false));
    QWidget* cornice = Cornice(*vis);
    // The state is set before the geometry is read, so geometry is restored only when the frame's
    // resulting state is 0.
    if (registro.contains(sezione, valore("Stato")))
        cornice->setWindowState(DaStatoFinestra(registro.readInteger(sezione, valore("Stato"), 0, StatiFinestra)));
    if (StatoFinestra(cornice->windowState()) == 0) {
        // Each edge changes only when its key exists, so a partial record keeps the frame's own
        // values for the rest. For example, a frame at (10,20) sized 300×200 with only Sinistra=50
        // stored moves to x 50 and stays 300 wide.
        QRect bordi = cornice->geometry();
        if (registro.contains(sezione, valore("Sinistra")))
            bordi.moveLeft(registro.readInteger(sezione, valore("Sinistra"), bordi.x(), Coordinata));
        if (registro.contains(sezione, valore("Larghezza")))
            bordi.setWidth(registro.readInteger(sezione, valore("Larghezza"), bordi.width(), Misura));
        if (registro.contains(sezione, valore("Cima")))
            bordi.moveTop(registro.readInteger(sezione, valore("Cima"), bordi.y(), Coordinata));
        if (registro.contains(sezione, valore("Altezza")))
            bordi.setHeight(registro.readInteger(sezione, valore("Altezza"), bordi.height(), Misura));
        cornice->setGeometry(bordi);
    }
    vis->RipristinaRighe(registro.readString(sezione, valore("Riga0"), ""),
                         registro.readString(sezione, valore("Riga1"), ""));
}

}  // namespace

void SalvaFinestreSfogliare(TfPrincipale& principale)
{
    platform::Settings& registro = principale.Registro();
    int n = 0;
    // The pre-increment numbers the first window 1, matching the reader's loop, which starts at 1.
    for (TfVis* vis : TfVis::Finestre(principale.Contesto())) {
        const QString numero = QString::number(++n);
        auto valore = [&](const char* nome) { return QString(nome) + numero; };
        registro.writeString(sezione, valore("Finestra"), vis->Titolo());
        int libro = 0, capitolo = 0, versetto = 0;
        vis->GetPosizioneCima(libro, capitolo, versetto);
        const QWidget* cornice = Cornice(*vis);
        const int stato = StatoFinestra(cornice->windowState());
        registro.writeInteger(sezione, valore("Stato"), stato);
        if (stato == 0) {
            const QRect bordi = cornice->geometry();
            registro.writeInteger(sezione, valore("Sinistra"), bordi.x());
            registro.writeInteger(sezione, valore("Larghezza"), bordi.width());
            registro.writeInteger(sezione, valore("Cima"), bordi.y());
            registro.writeInteger(sezione, valore("Altezza"), bordi.height());
        }
        registro.writeBool(sezione, valore("Sinc"), vis->GetSinc());
        registro.writeString(sezione, valore("Libro"), QString::number(libro));
        registro.writeString(sezione, valore("Capitolo"), QString::number(capitolo));
        registro.writeString(sezione, valore("Versetto"), QString::number(versetto));
        QString riga0, riga1;
        vis->GetRigheCima(riga0, riga1);
        registro.writeString(sezione, valore("Riga0"), riga0);
        registro.writeString(sezione, valore("Riga1"), riga1);
    }
    // Keys of higher numbers left over from an earlier save stay in the file. For example, after 5
    // windows and then 3, "Finestra4" still exists, but the count of 3 stops the reader before it.
    registro.writeInteger(sezione, "nFinestre", n);
}

void RiapriFinestreSfogliare(TfPrincipale& principale)
{
    platform::Settings& registro = principale.Registro();
    if (!registro.contains(sezione, "nFinestre")) {
        const int t = principale.Contesto().TraduzioneCorrente();
        if (TfVisQuorel* vis = t >= 0 ? ApriVisQuorel(principale.Contesto(), t) : nullptr) {
            // Nothing is stored on a first run: the window takes the whole area, not its small
            // design size in a corner.
            if (const QMdiArea* area = principale.Contesto().Area(); area && vis->parentWidget())
                vis->parentWidget()->setGeometry(QRect(QPoint(), area->viewport()->size()));
        }
        return;
    }
    // The windows are stored from 1 on without gaps; a count past them (a damaged file) must not
    // keep the start going for ever.
    const int n = registro.readInteger(sezione, "nFinestre", 0, Conteggio);
    // The loop also ends at the first number whose "Finestra" key is missing.
    for (int i = 1; i <= n && registro.contains(sezione, "Finestra" + QString::number(i)); ++i)
        Ripristina(principale, i);
}
