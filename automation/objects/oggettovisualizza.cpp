/*
 * Lets a script keep a numbered list of the program's viewing windows and then move, read,
 * synchronise and close them. The list exists from Crea, or from the first window added, until
 * Distruggi. Numbers start at 1 and never shift: `Chiudi` nulls an entry rather than removing it.
 * `Finestra` turns a number into a window and reports 30604 for an entry that is closed or null. A
 * number outside the list gives nullptr with no report.
 */
#include "automation/objects/oggettovisualizza.h"

#include "app/contesto.h"
#include "app/testomotore.h"
#include "app/traduzionenonaperta.h"
#include "automation/objects/argomenti.h"
#include "engine/datitraduzione.h"
#include "engine/libri.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/formattext.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"
#include "views/aprivis.h"
#include "views/viscoll.h"
#include "views/visquorel.h"

#include <QMdiSubWindow>

#include <array>

namespace {

// A place no translation has is refused, as a window number outside the list is: nothing happens.
// Within these bounds the window fits the place to its translation.
bool PostoPossibile(int libro, int capitolo, int versetto)
{
    // Chapter 0 and verse 0 pass; only the upper bounds depend on the data limits.
    return libro >= 1 && libro <= LibriConDeuterocanonici && capitolo >= 0 && capitolo <= Dati::MaxCapitoliLibro &&
        versetto >= 0 && versetto <= Dati::MaxVersettiCapitolo;
}

}  // namespace

OggettoVisualizza::OggettoVisualizza(ContestoApplicazione& contesto, QObject* parent)
    : OggettoAutomazione(contesto, parent)
{
}

OggettoVisualizza::~OggettoVisualizza() = default;

TfVis* OggettoVisualizza::Finestra(int n)
{
    if (!finestre_ || n < 1 || n > finestre_->size())
        return nullptr;
    // A closed entry reads as null here and is reported below with its number.
    TfVis* vis = finestre_->at(n - 1).data();
    // A window closed while the program waits (a message box, a request to the server) stays whole
    // until the wait is over: it has closed all the same.
    if (platform::NestedWait::Going(vis))
        vis = nullptr;
    if (!vis)
        Fallisce(platform::formatText(TestoInterfaccia(30604), QString::number(n)));
    return vis;
}

void OggettoVisualizza::Aggiungi(TfVis* finestra)
{
    // The list is created on demand, so windows can be added without Crea. The same window may be
    // added twice and then has two numbers.
    if (!finestre_)
        finestre_.emplace();
    finestre_->append(finestra);
}

bool OggettoVisualizza::AggiungiFinestra(TfVis* finestra)
{
    // Only windows the program lists for this context are accepted.
    if (!finestra || !TfVis::Finestre(contesto_).contains(finestra))
        return false;
    Aggiungi(finestra);
    return true;
}

int OggettoVisualizza::nFinestre()
{
    // Closed entries still count, since they keep their numbers.
    return finestre_ ? static_cast<int>(finestre_->size()) : 0;
}

void OggettoVisualizza::Crea()
{
    // Replaces any existing list with an empty one, so earlier numbers no longer lead anywhere.
    finestre_.emplace();
}

void OggettoVisualizza::Distruggi()
{
    finestre_.reset();
}

bool OggettoVisualizza::NuovaVersione(const QString& Versione)
{
    return Protetto(false, [&] {
        // A name missing from the translation list gives false with no report. A translation that
        // fails to open reports why.
        const int t = static_cast<int>(contesto_.Traduzioni().indexOf(Versione));
        if (t < 0)
            return false;
        if (!contesto_.RendiCorrente(t)) {
            Fallisce(TraduzioneNonAperta(contesto_, t));
            return false;
        }
        TfVisQuorel* vis = ApriVisQuorel(contesto_, t);
        if (!vis)
            return false;
        // The new window takes the next number, which equals `nFinestre()` afterwards.
        Aggiungi(vis);
        return true;
    });
}

bool OggettoVisualizza::NuovaCollezione(const QString& Collezione)
{
    if (!argomenti::NomeCollezione(Collezione))
        return false;
    return Protetto(false, [&] {
        // A collection that does not open is the caller's failure, with no window left open; the
        // window of all the collections has none of its own to open.
        TNota& note = contesto_.Nota();
        if (Collezione != TestoInterfaccia(318) && note.IndiceCollezione(AlMotore(Collezione)) == TNota::NonTrovata) {
            Fallisce(platform::formatText(TestoInterfaccia(note.MotivoNonAperta()), Collezione));
            return false;
        }
        // Added under the next number, just like a new translation window.
        Aggiungi(ApriVisColl(contesto_, Collezione));
        return true;
    });
}

void OggettoVisualizza::SpostaTesto(int Finestra, int Libro, int Capitolo, int Versetto)
{
    // The place is checked before the window is looked up, so an impossible place with a bad
    // window number reports nothing.
    if (!PostoPossibile(Libro, Capitolo, Versetto))
        return;
    Protetto([&] {
        if (TfVis* vis = this->Finestra(Finestra))
            vis->VaiA(Libro, Capitolo, Versetto, true);
    });
}

bool OggettoVisualizza::Sincronizzata(int Finestra)
{
    const TfVis* vis = this->Finestra(Finestra);
    return vis && vis->GetSinc();
}

void OggettoVisualizza::SetSincronizzata(int Finestra, bool sinc)
{
    if (TfVis* vis = this->Finestra(Finestra))
        vis->SetSinc(sinc);
}

int OggettoVisualizza::Parte(int finestra, int parte)
{
    const TfVis* vis = Finestra(finestra);
    if (!vis)
        return 0;
    std::array<int, 3> posizione{};
    vis->GetPosizione(posizione[0], posizione[1], posizione[2]);
    // `parte` is 0 for the book, 1 for the chapter and 2 for the verse; only the named getters
    // call this, with those values.
    return posizione[static_cast<std::size_t>(parte)];
}

void OggettoVisualizza::SetParte(int finestra, int parte, int valore)
{
    Protetto([&] {
        TfVis* vis = Finestra(finestra);
        if (!vis)
            return;
        std::array<int, 3> posizione{};
        // Only one part changes, and the whole place is checked again. For a window at 1:3:5,
        // setting the verse to −1 gives 1:3:−1, which is refused, so the window does not move.
        vis->GetPosizione(posizione[0], posizione[1], posizione[2]);
        posizione[static_cast<std::size_t>(parte)] = valore;
        if (PostoPossibile(posizione[0], posizione[1], posizione[2]))
            vis->VaiA(posizione[0], posizione[1], posizione[2], true);
    });
}

int OggettoVisualizza::Libro(int Finestra)
{
    return Parte(Finestra, 0);
}

void OggettoVisualizza::SetLibro(int Finestra, int Value)
{
    SetParte(Finestra, 0, Value);
}

int OggettoVisualizza::Capitolo(int Finestra)
{
    return Parte(Finestra, 1);
}

void OggettoVisualizza::SetCapitolo(int Finestra, int Value)
{
    SetParte(Finestra, 1, Value);
}

int OggettoVisualizza::Versetto(int Finestra)
{
    return Parte(Finestra, 2);
}

void OggettoVisualizza::SetVersetto(int Finestra, int Value)
{
    SetParte(Finestra, 2, Value);
}

QString OggettoVisualizza::Nome(int Finestra)
{
    const TfVis* vis = this->Finestra(Finestra);
    return vis ? vis->windowTitle() : QString();
}

void OggettoVisualizza::Chiudi(int Finestra)
{
    TfVis* vis = this->Finestra(Finestra);
    if (!vis)
        return;
    // The entry no longer leads to the window, whether or not it agrees to close.
    (*finestre_)[Finestra - 1] = nullptr;
    // Inside an MDI area it is the frame that is closed, so the frame goes along with the view.
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(vis->parentWidget()))
        sotto->close();
    else
        vis->close();
}
