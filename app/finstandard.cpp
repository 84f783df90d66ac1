#include "app/finstandard.h"

#include "app/schemi.h"
#include "platform/ui/testointerfaccia.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

void DisegnaSfondo(QWidget& widget, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    QPainter(&widget).fillRect(widget.rect(), QBrush(picture));
}

void ColoriFinestra(QWidget& finestra, const TSchemi& schemi, QPixmap& sfondo)
{
    schemi.GetBitmap(sfondo, "FinestraSfondo");
    QPalette colori = finestra.palette();
    colori.setColor(QPalette::Window, schemi.GetColore("FinestraColore", colori.color(QPalette::Button)));
    finestra.setPalette(colori);
    finestra.setAutoFillBackground(true);
}

TfFinStandard::TfFinStandard(QWidget* owner, const TSchemi* schemi) : QWidget(owner), Schemi(schemi)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(344, 284);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 329, 238);
    auto pulsante = [this](const char* nome, int x, int testo, int suggerimento) {
        auto* p = new QPushButton(TestoInterfaccia(testo), this);
        p->setObjectName(nome);
        p->setGeometry(x, 253, 75, 25);
        p->setToolTip(TestoInterfaccia(suggerimento));
        return p;
    };
    bEsegui = pulsante("bEsegui", 92, 2510, 2511);
    bEsegui->setDefault(true);
    bChiudi = pulsante("bChiudi", 178, 2520, 2521);
    bGuida = pulsante("bGuida", 264, 2530, 2531);
    connect(bChiudi, &QPushButton::clicked, this, &QWidget::close);

    if (TestoInterfaccia(10) == QString::fromUtf8("Romùnè"))
        setFont(QFont("Dezedo", 9));
    if (!Schemi)
        return;
    ColoriFinestra(*this, *Schemi, Sfondo);
    resize(Schemi->GetDimensione("StandardLarghezza", width()), Schemi->GetDimensione("StandardAltezza", height()));
    const struct {
        QWidget* controllo;
        const char* chiave;
    } posti[] = {{Bevel1, "Cornice"}, {bEsegui, "OK"}, {bChiudi, "Annulla"}, {bGuida, "Guida"}};
    for (const auto& p : posti) {
        const QString base = QString("Standard") + p.chiave;
        const QRect g = p.controllo->geometry();
        p.controllo->setGeometry(Schemi->GetDimensione(base + "Sinistra", g.x()), Schemi->GetDimensione(base + "Cima", g.y()),
                                 Schemi->GetDimensione(base + "Larghezza", g.width()),
                                 Schemi->GetDimensione(base + "Altezza", g.height()));
    }
}

void TfFinStandard::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    DisegnaSfondo(*this, Sfondo);
}
