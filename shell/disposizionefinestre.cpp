#include "shell/disposizionefinestre.h"

#include "app/registrocomandi.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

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

void RiduciTutte(QMdiArea& area)
{
    for (QMdiSubWindow* finestra : Visibili(area, false))
        finestra->showMinimized();
    DisponiIcone(area);
}

void CollegaDisposizioneFinestre(RegistroComandi& comandi, QMdiArea& area)
{
    comandi.Collega("WindowCascade1", [&area] { area.cascadeSubWindows(); });
    comandi.Collega("WindowTileHorizontal1", [&area] { Affianca(area, Affiancamento::Orizzontale); });
    comandi.Collega("WindowTileVertical1", [&area] { Affianca(area, Affiancamento::Verticale); });
    comandi.Collega("WindowArrange1", [&area] { DisponiIcone(area); });
    comandi.Collega("WindowMinimizeAll1", [&area] { RiduciTutte(area); });
}
