#include "shell/disposizionefinestre.h"

#include "app/comandi.h"
#include "app/registrocomandi.h"

#include <QActionGroup>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace {

// Puts a child that is being shown for the first time whole inside the area, however it was
// placed (a stored place, a size larger than the area, the system's own choice).
class DentroArea : public QObject {
public:
    explicit DentroArea(QMdiArea& area) : QObject(&area), spazio_(area.viewport())
    {
        spazio_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // A child is polished, whole, before it first shows: its first Show is watched from then.
        if (evento->type() == QEvent::ChildPolished && oggetto == spazio_) {
            if (auto* finestra = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(evento)->child()))
                finestra->installEventFilter(this);
        } else if (evento->type() == QEvent::Show && oggetto != spazio_) {
            auto* finestra = qobject_cast<QMdiSubWindow*>(oggetto);
            if (finestra && spazio_ && !finestra->isMaximized() && !finestra->isMinimized())
                finestra->setGeometry(Dentro(finestra->geometry(), spazio_->rect()));
            oggetto->removeEventFilter(this);
        }
        return false;
    }

private:
    static QRect Dentro(const QRect& posto, const QRect& spazio)
    {
        const int larghezza = std::min(posto.width(), spazio.width());
        const int altezza = std::min(posto.height(), spazio.height());
        return {std::clamp(posto.x(), 0, spazio.width() - larghezza),
                std::clamp(posto.y(), 0, spazio.height() - altezza), larghezza, altezza};
    }

    QPointer<QWidget> spazio_;
};

QList<QMdiSubWindow*> Visibili(const QMdiArea& area, bool ridotte)
{
    QList<QMdiSubWindow*> finestre;
    for (QMdiSubWindow* finestra : area.subWindowList(QMdiArea::CreationOrder))
        if (!finestra->isHidden() && finestra->isMinimized() == ridotte)
            finestre.append(finestra);
    return finestre;
}

}  // namespace

void Affianca(QMdiArea& area, Affiancamento modo)
{
    const QList<QMdiSubWindow*> finestre = Visibili(area, false);
    if (finestre.isEmpty())
        return;
    const QRect spazio = area.viewport()->rect();
    const int n = static_cast<int>(finestre.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* finestra = finestre[i];
        if (finestra->isMaximized())
            finestra->showNormal();
        // Integer steps: the last window takes what the division leaves over.
        if (modo == Affiancamento::Orizzontale) {
            const int cima = spazio.height() * i / n;
            finestra->setGeometry(0, cima, spazio.width(), spazio.height() * (i + 1) / n - cima);
        } else {
            const int sinistra = spazio.width() * i / n;
            finestra->setGeometry(sinistra, 0, spazio.width() * (i + 1) / n - sinistra, spazio.height());
        }
    }
}

void DisponiIcone(QMdiArea& area)
{
    const QList<QMdiSubWindow*> ridotte = Visibili(area, true);
    const QRect spazio = area.viewport()->rect();
    int x = 0;
    int fondo = spazio.height();
    int altezzaRiga = 0;
    for (QMdiSubWindow* finestra : ridotte) {
        const QSize misura = finestra->size();
        if (x > 0 && x + misura.width() > spazio.width()) {
            fondo -= altezzaRiga;
            x = 0;
            altezzaRiga = 0;
        }
        finestra->move(x, fondo - misura.height());
        x += misura.width();
        altezzaRiga = std::max(altezzaRiga, misura.height());
    }
}

void Sovrapponi(QMdiArea& area)
{
    const QRect spazio = area.viewport()->rect();
    const int passo = area.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    int scarto = 0;
    for (QMdiSubWindow* finestra : Visibili(area, false)) {
        if (finestra->isMaximized())
            finestra->showNormal();
        const QSize misura = finestra->size().boundedTo(spazio.size());
        if (scarto > 0 && (scarto + misura.width() > spazio.width() || scarto + misura.height() > spazio.height()))
            scarto = 0;
        finestra->setGeometry(scarto, scarto, misura.width(), misura.height());
        finestra->raise();
        scarto += passo;
    }
    if (QMdiSubWindow* attiva = area.activeSubWindow())
        attiva->raise();
}

void ElencoFinestre(QMenu& menu, QMdiArea& area)
{
    auto* gruppo = new QActionGroup(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &area, gruppo] {
        for (QAction* voce : gruppo->actions())
            delete voce;
        const QList<QMdiSubWindow*> finestre = area.subWindowList(QMdiArea::CreationOrder);
        if (!finestre.isEmpty() && !menu.actions().last()->isSeparator())
            menu.addSeparator();
        int numero = 0;
        for (QMdiSubWindow* finestra : finestre) {
            ++numero;
            const QString titolo = finestra->windowTitle().replace('&', "&&");
            QAction* voce = menu.addAction(numero < 10 ? QString("&%1 %2").arg(numero).arg(titolo) : titolo);
            voce->setCheckable(true);
            voce->setChecked(finestra == area.activeSubWindow());
            gruppo->addAction(voce);
            QObject::connect(voce, &QAction::triggered, &area, [&area, finestra = QPointer<QMdiSubWindow>(finestra)] {
                if (!finestra)
                    return;
                if (finestra->isMinimized())
                    finestra->showNormal();
                area.setActiveSubWindow(finestra);
            });
        }
    });
}

void RiduciTutte(QMdiArea& area)
{
    for (QMdiSubWindow* finestra : Visibili(area, false))
        finestra->showMinimized();
    DisponiIcone(area);
}

void CollegaDisposizioneFinestre(RegistroComandi& comandi, QMdiArea& area)
{
    new DentroArea(area);
    comandi.Collega(comandi::WindowCascade1, [&area] { Sovrapponi(area); });
    comandi.Collega(comandi::WindowTileHorizontal1, [&area] { Affianca(area, Affiancamento::Orizzontale); });
    comandi.Collega(comandi::WindowTileVertical1, [&area] { Affianca(area, Affiancamento::Verticale); });
    comandi.Collega(comandi::WindowArrange1, [&area] { DisponiIcone(area); });
    comandi.Collega(comandi::WindowMinimizeAll1, [&area] { RiduciTutte(area); });
}
