#pragma once

#include "app/finestracollezione.h"
#include "notes/mappaimmagine.h"

#include <QPixmap>
#include <QWidget>

class ContestoApplicazione;
class QMenu;
class QMovie;

// A picture (a map, a plan, a chart) in an MDI child, at a chosen zoom or stretched to the window,
// with the clickable areas of its picture map: a left click on an area opens its note.
class TfImmagine : public QWidget, public FinestraCollezione {
    Q_OBJECT

public:
    // Nullptr, after a message, when the picture cannot be read.
    static TfImmagine* Apri(ContestoApplicazione& contesto, const QString& file);

    // The zoom in percent; -1 once the window was resized by hand (the picture is stretched).
    int Zoom() const { return zoom_; }
    void ImpostaZoom(int zoom);
    const QString& Collezione() const override { return collezione_; }
    // The note key of the area under a point of the window; "" for none.
    QString ChiaveIn(const QPoint& punto) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TfImmagine(ContestoApplicazione& contesto, const QString& file);
    bool Carica(const QString& file, QString& errore);
    QPixmap Fotogramma() const;

    ContestoApplicazione& contesto_;
    QPixmap immagine_;
    QMovie* animazione_ = nullptr;
    QSize dimensione_;
    QSize dimensioneZoom_;
    int zoom_ = 100;
    bool caricata_ = false;
    notes::MappaImmagine mappa_;
    QString collezione_;
    QMenu* pmImmagine_;
};

// Connects the command that asks for a picture, starting in `cartella`, and opens it.
void CollegaImmagine(ContestoApplicazione& contesto, const QString& cartella);
