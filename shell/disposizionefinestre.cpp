#include "shell/disposizionefinestre.h"

#include "app/comandi.h"
#include "app/registrocomandi.h"
#include "platform/ui/subwindowwatcher.h"

#include <QActionGroup>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

// Puts a child that is being shown for the first time whole inside the area, however it was
// placed (a stored place, a size larger than the area, the system's own choice).
class DentroArea : public platform::SubWindowWatcher {
public:
    using platform::SubWindowWatcher::SubWindowWatcher;

protected:
    bool subWindowEvent(QMdiSubWindow& finestra, QEvent& evento) override
    {
        if (evento.type() == QEvent::Show) {
            if (viewport() && !finestra.isMaximized() && !finestra.isMinimized())
                finestra.setGeometry(Dentro(finestra.geometry(), viewport()->rect()));
            finestra.removeEventFilter(this);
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
};

QList<QMdiSubWindow*> Visibili(const QMdiArea& area, bool ridotte)
{
    QList<QMdiSubWindow*> finestre;
    for (QMdiSubWindow* finestra : area.subWindowList(QMdiArea::CreationOrder))
        if (!finestra->isHidden() && finestra->isMinimized() == ridotte)
            finestre.append(finestra);
    return finestre;
}

// The least size at which a window shows every control: its own minimum, and what its layout needs.
QSize Minima(const QMdiSubWindow& finestra)
{
    return finestra.minimumSize().expandedTo(finestra.minimumSizeHint());
}

// Lengths that fill `lunghezza` in order, in even shares, but a window whose least length is more
// than its share keeps that and the others share what is left; empty when the least lengths do not
// fit.
std::vector<int> Ripartisci(const std::vector<int>& minimi, int lunghezza)
{
    const size_t n = minimi.size();
    std::vector<bool> fisso(n, false);
    int resto = lunghezza;
    int liberi = static_cast<int>(n);
    for (bool cambiato = true; cambiato && liberi > 0;) {
        cambiato = false;
        for (size_t i = 0; i < n; ++i) {
            if (fisso[i] || minimi[i] <= resto / liberi)
                continue;
            fisso[i] = true;
            resto -= minimi[i];
            --liberi;
            cambiato = true;
            if (liberi == 0)
                break;
        }
    }
    if (resto < 0)
        return {};
    std::vector<int> lunghezze(n);
    // Integer steps: the last free window takes what the division leaves over.
    int libero = 0;
    for (size_t i = 0; i < n; ++i) {
        if (fisso[i]) {
            lunghezze[i] = minimi[i];
            continue;
        }
        lunghezze[i] = resto * (libero + 1) / liberi - resto * libero / liberi;
        ++libero;
    }
    if (liberi == 0)
        lunghezze[n - 1] += resto;
    return lunghezze;
}

}  // namespace

// The windows in as few lines as lets each keep its least size: one line, else two side by side,
// and so on, the windows in order. When no number of lines will do, each window keeps its least
// size in one line and they overlap, each still whole inside the space.
std::vector<QRect> PostiAffiancati(const std::vector<int>& minimiLungo, const std::vector<int>& minimiLargo, int lungo,
                                   int largo)
{
    const int n = static_cast<int>(minimiLungo.size());
    std::vector<QRect> posti(minimiLungo.size());
    for (int righe = 1; righe <= n; ++righe) {
        std::vector<int> larghezzeMinime;
        for (int r = 0; r < righe; ++r)
            larghezzeMinime.push_back(
                *std::max_element(minimiLargo.begin() + n * r / righe, minimiLargo.begin() + n * (r + 1) / righe));
        const std::vector<int> larghezze = Ripartisci(larghezzeMinime, largo);
        if (larghezze.empty())
            break;
        bool stanno = true;
        int x = 0;
        for (int r = 0; r < righe && stanno; ++r) {
            const int da = n * r / righe;
            const int a = n * (r + 1) / righe;
            const std::vector<int> lunghezze =
                Ripartisci(std::vector<int>(minimiLungo.begin() + da, minimiLungo.begin() + a), lungo);
            stanno = !lunghezze.empty();
            int y = 0;
            for (int i = da; stanno && i < a; ++i) {
                posti[static_cast<size_t>(i)] =
                    QRect(y, x, lunghezze[static_cast<size_t>(i - da)], larghezze[static_cast<size_t>(r)]);
                y += lunghezze[static_cast<size_t>(i - da)];
            }
            x += larghezze[static_cast<size_t>(r)];
        }
        if (stanno)
            return posti;
    }
    // Each a step further on than the one before, the same step for all, so that every caption
    // shows: the longest step that keeps each whole inside the space.
    std::vector<int> lunghezze;
    int passo = lungo;
    for (int i = 0; i < n; ++i) {
        lunghezze.push_back(std::min(std::max(minimiLungo[static_cast<size_t>(i)], lungo / n), lungo));
        if (i > 0)
            passo = std::min(passo, (lungo - lunghezze.back()) / i);
    }
    for (int i = 0; i < n; ++i)
        posti[static_cast<size_t>(i)] = QRect(i * passo, 0, lunghezze[static_cast<size_t>(i)], largo);
    return posti;
}

void Affianca(QMdiArea& area, Affiancamento modo)
{
    const QList<QMdiSubWindow*> finestre = Visibili(area, false);
    if (finestre.isEmpty())
        return;
    const bool colonna = modo == Affiancamento::Orizzontale;
    // Worked out along the line of the windows (lungo) and across it (largo).
    const QSize spazio = area.viewport()->size();
    const int lungo = colonna ? spazio.height() : spazio.width();
    const int largo = colonna ? spazio.width() : spazio.height();
    std::vector<int> minimiLungo, minimiLargo;
    for (QMdiSubWindow* finestra : finestre) {
        if (finestra->isMaximized())
            finestra->showNormal();
        const QSize minima = Minima(*finestra);
        minimiLungo.push_back(colonna ? minima.height() : minima.width());
        minimiLargo.push_back(colonna ? minima.width() : minima.height());
    }
    const std::vector<QRect> posti = PostiAffiancati(minimiLungo, minimiLargo, lungo, largo);
    for (qsizetype i = 0; i < finestre.size(); ++i) {
        const QRect& p = posti[static_cast<size_t>(i)];
        finestre[i]->setGeometry(colonna ? QRect(p.y(), p.x(), p.height(), p.width()) : p);
        // Where they overlap, each lies over the one before it and under its caption.
        finestre[i]->raise();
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
        // A window cut below what its controls need (by hand, or by an earlier arrangement) gets
        // that back.
        const QSize minima = Minima(*finestra);
        QSize misura = finestra->size().expandedTo(minima).boundedTo(spazio.size());
        // A window too large for its place below the one before is cut to it, no further than
        // its least size; only one that cannot be starts again at the corner, over the others.
        const QSize posto(spazio.width() - scarto, spazio.height() - scarto);
        if (scarto > 0 && minima.width() <= posto.width() && minima.height() <= posto.height())
            misura = misura.boundedTo(posto);
        else if (scarto > 0 && (misura.width() > posto.width() || misura.height() > posto.height()))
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
