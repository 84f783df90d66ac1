#pragma once

#include "app/finestracollezione.h"
#include "notes/mappaimmagine.h"

#include <QPixmap>
#include <QWidget>

class ContestoApplicazione;
class QMenu;
class QMovie;
class QScrollArea;

// A picture (a map, a plan, a chart) in an MDI child, at a chosen zoom or stretched to the window,
// with the clickable areas of its picture map: a left click on an area opens its note. The window
// opens whole inside the workspace; a picture larger than that scrolls.
class TfImmagine : public QWidget, public FinestraCollezione {
    Q_OBJECT

public:
    // Nullptr, after a message, when the picture cannot be read.
    static TfImmagine* Apri(ContestoApplicazione& contesto, const QString& file);

    // The zoom in percent; -1 once the window was resized by hand (the picture is stretched).
    int Zoom() const { return zoom_; }
    void ImpostaZoom(int zoom);
    const QString& Collezione() const override { return collezione_; }
    // The picture as it shows, at the zoom's size or the window's; points of ChiaveIn are its own.
    QWidget* Immagine() const { return imImmagine_; }
    // The note key of the area under a point of the picture; "" for none.
    QString ChiaveIn(const QPoint& punto) const;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TfImmagine(ContestoApplicazione& contesto, const QString& file);
    bool Carica(const QString& file, QString& errore);
    QPixmap Fotogramma() const;
    // Sizes the window, and its frame in the workspace, to show `contenuto` whole where the
    // workspace has room, and moves it back inside where it would stand out.
    void Adatta(const QSize& contenuto);
    void DisegnaImmagine();
    void MuoviMouse(const QPoint& punto);
    void RilasciaMouse(const QMouseEvent& event);

    ContestoApplicazione& contesto_;
    QPixmap immagine_;
    QMovie* animazione_ = nullptr;
    QScrollArea* scorrimento_;
    QWidget* imImmagine_;
    QSize dimensione_;
    QSize dimensioneZoom_;
    // The size the window was last given for the zoom: any other comes from the user's hand.
    QSize dimensioneFinestra_;
    int zoom_ = 100;
    bool caricata_ = false;
    notes::MappaImmagine mappa_;
    QString collezione_;
    QMenu* pmImmagine_;
};

// Connects the command that asks for a picture, starting in `cartella`, and opens it.
void CollegaImmagine(ContestoApplicazione& contesto, const QString& cartella);
