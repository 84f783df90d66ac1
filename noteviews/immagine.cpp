/*
 * Shows a picture file, still or animated, in a window with a zoom menu on right-click. A map file
 * next to the picture can mark rectangles that open notes of a collection. Apri builds the window,
 * and Carica loads the picture and the map. The window is then placed in the workspace before
 * ImpostaZoom sizes both the content and the sub-window through Adatta. When the user resizes the
 * window to any other size, the picture switches to stretched mode with zoom_ at -1. An event
 * filter on the inner widget draws it and sends mouse moves and releases through ChiaveIn, which
 * finds the map key under the pointer.
 */
#include "noteviews/immagine.h"

#include "app/comandi.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/percorsotesto.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/picturelimit.h"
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
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TfImmagine* TfImmagine::Apri(ContestoApplicazione& contesto, const QString& file)
{
    auto* finestra = new TfImmagine(contesto, file);
    QString errore;
    // On failure the window is deleted before it is shown, and the reason appears in parentheses
    // after the message; the caller gets nullptr.
    if (!finestra->Carica(file, errore)) {
        delete finestra;
        platform::showMessage({platform::formatText(TestoInterfaccia(1920), file) + "\r\n(" + errore + ")",
                               TestoInterfaccia(15), platform::MessageIcon::Warning});
        return nullptr;
    }
    // The workspace places the window by the picture's size (its size hint), then the zoom sets it.
    contesto.MostraInArea(*finestra, {60, 40});
    // The zoom is set after MostraInArea, because Adatta sizes the enclosing QMdiSubWindow, which
    // exists only once the window is in the area.
    finestra->ImpostaZoom(100);
    return finestra;
}

TfImmagine::TfImmagine(ContestoApplicazione& contesto, const QString& file) : contesto_(contesto)
{
    ImpostaContestoGuida(*this, 3300);
    setObjectName("fImmagine");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(file).completeBaseName());
    scorrimento_ = new QScrollArea(this);
    scorrimento_->setFrameShape(QFrame::NoFrame);
    // The inner widget has no painting of its own; the event filter installed on it does the
    // drawing and the mouse handling.
    imImmagine_ = new QWidget;
    imImmagine_->setObjectName("imImmagine");
    // Mouse tracking sends moves without a button held down, so the cursor can change over the
    // map's rectangles.
    imImmagine_->setMouseTracking(true);
    imImmagine_->installEventFilter(this);
    scorrimento_->setWidget(imImmagine_);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(scorrimento_);
    pmImmagine_ = new QMenu(this);
    pmImmagine_->setObjectName("pmImmagine");
    // The action group makes the zoom items exclusive, so only one can be checked.
    auto* gruppo = new QActionGroup(this);
    for (int percento : {25, 50, 75, 100, 200}) {
        QAction* voce = pmImmagine_->addAction(QString::number(percento) + "%");
        // The number is padded to three digits, giving object names such as "pm025" and "pm200".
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
    // The picture limit is raised before the reader is created, so that it applies to this read.
    platform::raisePictureLimit();
    QImageReader lettore(file);
    // A picture larger than memory allows is refused by its size, before anything is read.
    const QSize misura = lettore.size();
    // The estimate is four bytes per pixel, computed in 64 bits so large sizes do not overflow an
    // int. A 10000 x 8000 picture needs 320,000,000 bytes.
    if (misura.isValid() && qint64(misura.width()) * misura.height() * 4 > platform::pictureMemoryLimit()) {
        errore =
            platform::formatText(TestoInterfaccia(30740), QString("%1 x %2").arg(misura.width()).arg(misura.height()));
        return false;
    }
    // Any frame count other than one is treated as animated, including 0, which the reader reports
    // when it cannot tell.
    if (lettore.supportsAnimation() && lettore.imageCount() != 1) {
        animazione_ = new QMovie(file, {}, this);
        if (!animazione_->isValid()) {
            errore = lettore.errorString();
            return false;
        }
        // Jumping to the first frame gives a frame to read the size from before playback starts.
        animazione_->jumpToFrame(0);
        dimensione_ = animazione_->currentPixmap().size();
        // Each new frame of the movie repaints the inner widget.
        connect(animazione_, &QMovie::updated, imImmagine_, qOverload<>(&QWidget::update));
        animazione_->start();
    } else {
        QImage letta = lettore.read();
        if (letta.isNull()) {
            errore = lettore.errorString();
            return false;
        }
        immagine_ = QPixmap::fromImage(std::move(letta));
        dimensione_ = immagine_.size();
    }
    dimensioneZoom_ = dimensione_;
    imImmagine_->resize(dimensione_);
    const std::filesystem::path mappa = notes::FileMappa(std::filesystem::path(file.toStdString()));
    platform::ReadFailure motivo = platform::ReadFailure::None;
    // A missing or unreadable map file leaves the picture without links; only a file that is too
    // large gets a warning, and loading still goes on.
    const std::optional<std::string> testo = platform::readFile(mappa, notes::kMassimoFileMappa, &motivo);
    if (motivo == platform::ReadFailure::TooLarge)
        platform::showMessage({platform::formatText(TestoInterfaccia(30822), TestoDaPercorso(mappa)),
                               TestoInterfaccia(15), platform::MessageIcon::Warning});
    if (testo) {
        mappa_ = notes::LeggiMappa(*testo);
        // The collection named in the map is used, and the default collection when the map names
        // none.
        collezione_ = mappa_.collezione.empty() ? contesto_.CollezionePredefinita() : DaMotore(mappa_.collezione);
        if (mappa_.nomeRifiutato) {
            platform::showMessage({platform::formatText(TestoInterfaccia(30321), DaMotore(mappa_.collezione)),
                                   TestoInterfaccia(15), platform::MessageIcon::Warning});
            // A refused name clears the collection, so ChiaveIn finds no keys and clicks open
            // nothing.
            collezione_.clear();
        }
    }
    return true;
}

QPixmap TfImmagine::Fotogramma() const
{
    return animazione_ ? animazione_->currentPixmap() : immagine_;
}

QSize TfImmagine::sizeHint() const
{
    return dimensioneZoom_;
}

void TfImmagine::ImpostaZoom(int zoom)
{
    // While this is false, resizeEvent ignores the resizes this method causes.
    caricata_ = false;
    zoom_ = zoom;
    // For an 800 x 600 picture at 200%, the width is 1600. If the area is 1000 wide, the limit is
    // 900, zoom_ becomes -1, and the height is 600 * 900 / 800 = 675.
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
    // A zero-width picture gets a zero height, which avoids dividing by zero.
    const int altezza = dimensione_.width() > 0 ? dimensione_.height() * larghezza / dimensione_.width() : 0;
    dimensioneZoom_ = QSize(larghezza, altezza);
    // Without resizing, the inner widget keeps the zoom's size and the scroll area scrolls it.
    scorrimento_->setWidgetResizable(false);
    imImmagine_->resize(dimensioneZoom_);
    Adatta(dimensioneZoom_);
    for (QAction* voce : pmImmagine_->actions())
        voce->setChecked(voce->text() == QString::number(zoom) + "%" && zoom_ == zoom);
    caricata_ = true;
    imImmagine_->update();
}

void TfImmagine::Adatta(const QSize& contenuto)
{
    auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Outside a sub-window placed in an area, the window itself takes the content size.
    if (!cornice || !cornice->parentWidget()) {
        dimensioneFinestra_ = contenuto;
        resize(contenuto);
        return;
    }
    // A maximized or minimized frame is left as it is, and the current size becomes the expected
    // one.
    if (cornice->isMaximized() || cornice->isMinimized()) {
        dimensioneFinestra_ = size();
        return;
    }
    // The margins are the frame around the content, so the content size plus the margins gives the
    // sub-window size.
    const QSize margini = cornice->size() - size();
    const QRect spazio = cornice->parentWidget()->rect();
    // The frame grows from its current position, no larger than the area. It is then pushed left
    // and up to fit, but not past the area's top-left corner.
    QRect posto(cornice->pos(), (contenuto + margini).boundedTo(spazio.size()));
    if (posto.right() > spazio.right())
        posto.moveRight(spazio.right());
    if (posto.bottom() > spazio.bottom())
        posto.moveBottom(spazio.bottom());
    posto.moveTopLeft({std::max(posto.left(), 0), std::max(posto.top(), 0)});
    // The content size that results is recorded, so resizeEvent can tell this resize apart from
    // one the user made.
    dimensioneFinestra_ = posto.size() - margini;
    cornice->setGeometry(posto);
}

void TfImmagine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a size other than the zoom's own is the user's: the window system may confirm it late.
    if (!caricata_ || event->size() == dimensioneFinestra_)
        return;
    // Once the user sets a size, no zoom item applies any more, and zoom_ is -1.
    for (QAction* voce : pmImmagine_->actions())
        voce->setChecked(false);
    zoom_ = -1;
    // Stretched, the picture follows the window and nothing scrolls.
    scorrimento_->setWidgetResizable(true);
}

bool TfImmagine::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != imImmagine_)
        return QWidget::eventFilter(oggetto, evento);
    // The events handled here return true, so the inner widget's own handling does not run for
    // them.
    switch (evento->type()) {
    case QEvent::Paint:
        DisegnaImmagine();
        return true;
    case QEvent::MouseMove:
        MuoviMouse(static_cast<QMouseEvent*>(evento)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        RilasciaMouse(*static_cast<QMouseEvent*>(evento));
        return true;
    default:
        return QWidget::eventFilter(oggetto, evento);
    }
}

void TfImmagine::DisegnaImmagine()
{
    QPainter pittore(imImmagine_);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    // The current frame is scaled with smoothing to fill the inner widget, whatever its size in
    // stretched mode.
    pittore.drawPixmap(imImmagine_->rect(), Fotogramma());
}

QString TfImmagine::ChiaveIn(const QPoint& punto) const
{
    if (collezione_.isEmpty())
        return {};
    // The point, zoom_, the picture's own size and the widget's size go to PuntoImmagine; the
    // point it gives is tested against the map's rectangles.
    const notes::Punto p = notes::PuntoImmagine(punto.x(), punto.y(), zoom_, dimensione_.width(), dimensione_.height(),
                                                imImmagine_->width(), imImmagine_->height());
    const int colpito = notes::RettangoloColpito(mappa_, p.x, p.y);
    // A negative index means no rectangle was hit.
    return colpito < 0 ? QString() : DaMotore(mappa_.rettangoli[static_cast<size_t>(colpito)].chiave);
}

void TfImmagine::MuoviMouse(const QPoint& punto)
{
    const QString chiave = ChiaveIn(punto);
    // The hand cursor appears only over a key whose note has text; the note is read on each mouse
    // move.
    const bool mano = !chiave.isEmpty() && !contesto_.Nota().Nota(AlMotore(collezione_), AlMotore(chiave)).empty();
    imImmagine_->setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfImmagine::RilasciaMouse(const QMouseEvent& event)
{
    // Only the left button opens notes; the right button is left for the context menu.
    if (event.button() != Qt::LeftButton)
        return;
    const QString chiave = ChiaveIn(event.position().toPoint());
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
        // The file filter lists every format the image reader supports, as "*.ext" patterns.
        QStringList formati;
        for (const QByteArray& formato : QImageReader::supportedImageFormats())
            formati.append("*." + QString::fromLatin1(formato));
        const QString file = platform::chooseOpenFile(
            {TestoInterfaccia(30322), cartella, {}, TestoInterfaccia(30323) + " (" + formati.join(' ') + ")", {}});
        // Apri shows its own message on failure, so its result is not needed here.
        if (!file.isEmpty())
            TfImmagine::Apri(contesto, file);
    });
}
