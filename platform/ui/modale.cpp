#include "platform/ui/modale.h"

#include "platform/ui/nestedwait.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

class FineAllaChiusura : public QObject {
public:
    explicit FineAllaChiusura(QEventLoop& ciclo) : ciclo_(ciclo) { }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide)
            ciclo_.quit();
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QEventLoop& ciclo_;
};

}  // namespace

void BordiModale(QWidget& finestra)
{
    // The flags are set whole: a window made without a parent already holds the minimise and
    // maximise buttons of a top-level window.
    finestra.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    finestra.setWindowModality(Qt::ApplicationModal);
}

void PreparaModale(QWidget& finestra)
{
    BordiModale(finestra);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.move(schermo->availableGeometry().center() - finestra.rect().center());
}

void EseguiModale(QWidget& finestra)
{
    PreparaModale(finestra);
    // The caller goes on once the window closes: what the events let go meanwhile goes after.
    const platform::NestedWait attesa;
    QEventLoop ciclo;
    FineAllaChiusura filtro(ciclo);
    finestra.installEventFilter(&filtro);
    finestra.show();
    if (finestra.isVisible())
        ciclo.exec();
    finestra.removeEventFilter(&filtro);
}
