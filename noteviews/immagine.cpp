#include "noteviews/immagine.h"

#include "app/comandi.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>

TfImmagine* TfImmagine::Apri(ContestoApplicazione& contesto, const QString& file)
{
    auto* finestra = new TfImmagine(contesto, file);
    QString errore;
    if (!finestra->Carica(file, errore)) {
        delete finestra;
        platform::showMessage({platform::formatText(TestoInterfaccia(1920), file) + "\r\n(" + errore + ")",
                               TestoInterfaccia(15), platform::MessageIcon::Warning});
        return nullptr;
    }
    contesto.MostraInArea(*finestra, {60, 40});
    finestra->ImpostaZoom(100);
    return finestra;
}

TfImmagine::TfImmagine(ContestoApplicazione& contesto, const QString& file) : contesto_(contesto)
{
    ImpostaContestoGuida(*this, 3300);
    setObjectName("fImmagine");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setWindowTitle(QFileInfo(file).completeBaseName());
    pmImmagine_ = new QMenu(this);
    pmImmagine_->setObjectName("pmImmagine");
    auto* gruppo = new QActionGroup(this);
    for (int percento : {25, 50, 75, 100, 200}) {
        QAction* voce = pmImmagine_->addAction(QString::number(percento) + "%");
        voce->setObjectName(QString("pm%1").arg(percento, 3, 10, QChar('0')));
        voce->setCheckable(true);
        voce->setChecked(percento == 100);
        gruppo->addAction(voce);
        connect(voce, &QAction::triggered, this, [this, percento] { ImpostaZoom(percento); });
    }
}

bool TfImmagine::Carica(const QString& file, QString& errore)
{
    if (!QFileInfo(file).isFile()) {
        errore = TestoInterfaccia(30320);
        return false;
    }
    QImageReader lettore(file);
    if (lettore.supportsAnimation() && lettore.imageCount() != 1) {
        animazione_ = new QMovie(file, {}, this);
        if (!animazione_->isValid()) {
            errore = lettore.errorString();
            return false;
        }
        animazione_->jumpToFrame(0);
        dimensione_ = animazione_->currentPixmap().size();
        connect(animazione_, &QMovie::updated, this, qOverload<>(&QWidget::update));
        animazione_->start();
    } else {
        const QImage letta = lettore.read();
        if (letta.isNull()) {
            errore = lettore.errorString();
            return false;
        }
        immagine_ = QPixmap::fromImage(letta);
        dimensione_ = immagine_.size();
    }
    const std::filesystem::path mappa = notes::FileMappa(std::filesystem::path(file.toStdString()));
    if (const std::optional<std::string> testo = platform::readFile(mappa)) {
        mappa_ = notes::LeggiMappa(*testo);
        collezione_ = mappa_.collezione.empty() ? contesto_.CollezionePredefinita() : DaMotore(mappa_.collezione);
        if (mappa_.nomeRifiutato) {
            platform::showMessage({platform::formatText(TestoInterfaccia(30321), DaMotore(mappa_.collezione)),
                                   TestoInterfaccia(15), platform::MessageIcon::Warning});
            collezione_.clear();
        }
    }
    return true;
}

QPixmap TfImmagine::Fotogramma() const
{
    return animazione_ ? animazione_->currentPixmap() : immagine_;
}

void TfImmagine::ImpostaZoom(int zoom)
{
    caricata_ = false;
    zoom_ = zoom;
    int larghezza = dimensione_.width() * zoom / 100;
    // The width limit of the map keeps a zoomed picture inside the main window; the height follows
    // the same scale, so the picture keeps its proportions and clicks stay where they are shown.
    if (mappa_.limitaLarghezza && contesto_.Area()) {
        const int limite = contesto_.Area()->width() * 9 / 10;
        if (larghezza > limite && larghezza > 0) {
            larghezza = limite;
            zoom_ = -1;
        }
    }
    const int altezza = dimensione_.width() > 0 ? dimensione_.height() * larghezza / dimensione_.width() : 0;
    QWidget* cornice = parentWidget() && qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const QSize margini = cornice == this ? QSize() : cornice->size() - size();
    dimensioneZoom_ = QSize(larghezza, altezza);
    resize(dimensioneZoom_);
    if (cornice != this)
        cornice->resize(QSize(larghezza, altezza) + margini);
    for (QAction* voce : pmImmagine_->actions())
        voce->setChecked(voce->text() == QString::number(zoom) + "%" && zoom_ == zoom);
    caricata_ = true;
    update();
}

void TfImmagine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a size other than the zoom's own is the user's: the window system may confirm it late.
    if (!caricata_ || event->size() == dimensioneZoom_)
        return;
    for (QAction* voce : pmImmagine_->actions())
        voce->setChecked(false);
    zoom_ = -1;
}

void TfImmagine::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.drawPixmap(rect(), Fotogramma());
}

QString TfImmagine::ChiaveIn(const QPoint& punto) const
{
    if (collezione_.isEmpty())
        return {};
    const notes::Punto p =
        notes::PuntoImmagine(punto.x(), punto.y(), zoom_, dimensione_.width(), dimensione_.height(), width(), height());
    const int colpito = notes::RettangoloColpito(mappa_, p.x, p.y);
    return colpito < 0 ? QString() : DaMotore(mappa_.rettangoli[static_cast<size_t>(colpito)].chiave);
}

void TfImmagine::mouseMoveEvent(QMouseEvent* event)
{
    const QString chiave = ChiaveIn(event->position().toPoint());
    const bool mano = !chiave.isEmpty() && !contesto_.Nota().Nota(AlMotore(collezione_), AlMotore(chiave)).empty();
    setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfImmagine::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QString chiave = ChiaveIn(event->position().toPoint());
    if (chiave.isEmpty())
        return;
    // The opener tells about a note without text or a collection that cannot be opened.
    ApriNota(contesto_, collezione_, chiave, chiave, TipoFinestra::Nota);
}

void TfImmagine::contextMenuEvent(QContextMenuEvent* event)
{
    pmImmagine_->popup(event->globalPos());
}

void CollegaImmagine(ContestoApplicazione& contesto, const QString& cartella)
{
    contesto.Comandi().Collega(comandi::ViewPicture1, [&contesto, cartella] {
        QStringList formati;
        for (const QByteArray& formato : QImageReader::supportedImageFormats())
            formati.append("*." + QString::fromLatin1(formato));
        const QString file = platform::chooseOpenFile(
            {TestoInterfaccia(30322), cartella, {}, TestoInterfaccia(30323) + " (" + formati.join(' ') + ")", {}});
        if (!file.isEmpty())
            TfImmagine::Apri(contesto, file);
    });
}
