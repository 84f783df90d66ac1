#pragma once

#include "automation/objects/oggettoautomazione.h"

#include <QList>
#include <QPointer>

#include <optional>

class TfVis;

// The browse windows for another program or a script: a list of windows, numbered from 1, that
// the object opens, moves, synchronises, reads and closes. The list owns no window. A number
// outside the list, or no list at all: the member does nothing and returns 0, false or "". The
// number of a window that has closed keeps its place; a member on it fails.
class OggettoVisualizza : public OggettoAutomazione {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Quorel.Visualizza")
    Q_PROPERTY(int nFinestre READ nFinestre)

public:
    explicit OggettoVisualizza(ContestoApplicazione& contesto, QObject* parent = nullptr);
    ~OggettoVisualizza() override;

    // The script host's binding: appends one of the program's open browse windows; any other
    // window is refused (false).
    bool AggiungiFinestra(TfVis* finestra);

    int nFinestre();
    // A new empty list; the windows of the old one stay open.
    Q_INVOKABLE void Crea();
    Q_INVOKABLE void Distruggi();
    // Opens a browse window of the translation named exactly `Versione`, which becomes current.
    Q_INVOKABLE bool NuovaVersione(const QString& Versione);
    Q_INVOKABLE bool NuovaCollezione(const QString& Collezione);
    Q_INVOKABLE void SpostaTesto(int Finestra, int Libro, int Capitolo, int Versetto);
    Q_INVOKABLE bool Sincronizzata(int Finestra);
    Q_INVOKABLE void SetSincronizzata(int Finestra, bool sinc);
    Q_INVOKABLE int Libro(int Finestra);
    Q_INVOKABLE void SetLibro(int Finestra, int Value);
    Q_INVOKABLE int Capitolo(int Finestra);
    Q_INVOKABLE void SetCapitolo(int Finestra, int Value);
    Q_INVOKABLE int Versetto(int Finestra);
    Q_INVOKABLE void SetVersetto(int Finestra, int Value);
    // The whole caption: for a translation, its name and the shown reference.
    Q_INVOKABLE QString Nome(int Finestra);
    // Closes the window as the user would; its number stays taken.
    Q_INVOKABLE void Chiudi(int Finestra);

private:
    // The open window numbered `n`, or nullptr (a failure when it has closed).
    TfVis* Finestra(int n);
    void Aggiungi(TfVis* finestra);
    int Parte(int finestra, int parte);
    void SetParte(int finestra, int parte, int valore);

    std::optional<QList<QPointer<TfVis>>> finestre_;
};
