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

void PreparaModale(QWidget& finestra)
{
    finestra.setWindowFlag(Qt::Dialog);
    finestra.setWindowModality(Qt::ApplicationModal);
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
