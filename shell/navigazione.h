#pragma once

#include <QObject>

#include "engine/espressione.h"

class QComboBox;
class QMdiSubWindow;
class QToolButton;
class TfPrincipale;
class TfVis;

// The navigation toolbar of the main window: a typed reference moves the active browse window,
// the spin buttons step book, chapter or verse, Back and Forward walk the history, and the used
// inputs are kept newest first. It also opens the translation windows of the translation menus.
class TNavigazione : public QObject {
    Q_OBJECT

public:
    explicit TNavigazione(TfPrincipale& principale);

    void Vai();
    // The reference picker on the active browse window's translation; its verse goes into the box on OK.
    void ScegliRiferimento();
    // The search bar: runs the expression and lists the hits.
    void Cerca();
    // Runs the expression in translation `t` and goes to the first hit; nothing for a negative t.
    // An expression that is wrong or finds nothing says so in the status bar. True when it found
    // something.
    bool RicercaEspressione(const QString& espressione, int t);
    // The status bar's text after a search with outcome `stato` and `colpi` hits; "" when it
    // found something.
    static QString TestoEsitoRicerca(const EsitoRicerca& stato, int colpi);
    // Moves the active browse window to the chosen hit.
    void CambioRicerca();
    // Lists the passages of the reference, read in translation `t` (the current one when t is
    // out of the list), as the hits, the first one chosen; no window moves. The number listed.
    int ElencaBrani(const QString& brano, int t);
    void Indietro();
    void Avanti();
    // `spin` one of "Lib", "Cap", "Vers"; `passo` -1 or +1.
    void NavSposta(const QString& spin, int passo);
    // Opens a browse window on translation `t` at its start.
    void ApriTraduzione(int t);
    // Moves the active browse window to the reference's first verse; false when there is no
    // browse window or the reference holds no passage.
    bool VaiARiferimento(const QString& riferimento);

    // Puts the used text at the top of the combo's list once, whatever its letter case, and
    // empties the edit.
    static void RegistraInput(QComboBox& combo);

private:
    TfVis* Attiva() const;
    void CambioRiferimento();
    // What went wrong, in the status bar; "" clears it.
    void Avviso(const QString& testo);
    void CambioEspressione();
    void Attivazione(QMdiSubWindow* finestra);
    void Salta(int da, int verso);
    void CollegaSpin(const QString& nome);
    void CollegaTraduzioni();
    // A bookmark dropped on the hit list: its passages become the hits, read in the default
    // translation, and the active browse window goes to the first.
    void BranoSuRicerca(const QString& brano);

    TfPrincipale& principale_;
    QComboBox* cbNavRiferimento_;
    QComboBox* cbNavEspressione_;
    QComboBox* cbNavRicercaVers_;
};
