#include "app/contesto.h"

#include "app/ordinecollezioni.h"
#include "app/schemi.h"
#include "app/testomotore.h"
#include "engine/testo.h"
#include "notes/nota.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Until the shell gives its own: windows made outside the main window ask and get nothing.
ServiziAssenti serviziAssenti;

}  // namespace

ContestoApplicazione::ContestoApplicazione(platform::Settings& impostazioni)
    : impostazioni_(impostazioni), servizi_(&serviziAssenti)
{
    setObjectName("ContestoApplicazione");
}

ContestoApplicazione::~ContestoApplicazione()
{
    // The engine reads the collections: it goes first.
    testo_.reset();
    nota_.reset();
}

void ContestoApplicazione::ImpostaMotore(std::unique_ptr<TNota> nota, std::unique_ptr<TTesto> testo)
{
    testo_ = std::move(testo);
    nota_ = std::move(nota);
}

void ContestoApplicazione::ImpostaTraduzioni(const QStringList& nomi)
{
    traduzioni_ = nomi;
    flagTraduzioni_.assign(static_cast<size_t>(nomi.size()), 0);
    traduzioneCorrente_ = -1;
    emit TraduzioniCambiate();
}

void ContestoApplicazione::AggiungiTraduzioni(const QStringList& nomi)
{
    if (nomi.isEmpty())
        return;
    traduzioni_ << nomi;
    flagTraduzioni_.resize(static_cast<size_t>(traduzioni_.size()), 0);
    emit TraduzioniCambiate();
}

bool ContestoApplicazione::RendiCorrente(int traduzione, const QString& collezione)
{
    if (traduzione < 0 || traduzione >= traduzioni_.size())
        return false;
    if (!testo_->CambiaVersione(AlMotore(traduzioni_[traduzione]), AlMotore(collezione)))
        return false;
    if (traduzioneCorrente_ != traduzione) {
        traduzioneCorrente_ = traduzione;
        emit TraduzioneCorrenteCambiata(traduzione);
    }
    return true;
}

void ContestoApplicazione::CercaTraduzioni(const std::filesystem::path& cartella)
{
    testo_->CercaVersioni(cartella);
    QStringList nuove;
    for (int n = 1; n <= testo_->nVersioni(); ++n) {
        const QString nome = DaMotore(testo_->VersioneNome(n));
        if (!traduzioni_.contains(nome))
            nuove << nome;
    }
    AggiungiTraduzioni(nuove);
}

SessioneMotore ContestoApplicazione::Sessione(int traduzione) const
{
    return SessioneMotore(*testo_, AlMotore(traduzioni_.value(traduzione)));
}

void ContestoApplicazione::AggiungiCollezione(const QString& nome)
{
    if (collezioni_.contains(nome))
        return;
    collezioni_.insert(PosizioneCollezione(collezioni_, nome), nome);
    emit CollezioneAggiunta(nome);
    emit CollezioniCambiate();
}

void ContestoApplicazione::RimuoviCollezione(const QString& nome)
{
    if (!collezioni_.removeOne(nome))
        return;
    if (collezionePredefinita_ == nome)
        ImpostaCollezionePredefinita({});
    emit CollezioneRimossa(nome);
    emit CollezioniCambiate();
}

void ContestoApplicazione::RinominaCollezione(const QString& vecchio, const QString& nuovo)
{
    AggiungiCollezione(nuovo);
    ImpostaCollezionePredefinita(nuovo);
    // Told before the old name goes: whoever kept it takes the new one, not a stand-in for a
    // collection gone.
    emit CollezioneRinominata(vecchio, nuovo);
    RimuoviCollezione(vecchio);
}

void ContestoApplicazione::ImpostaCollezionePredefinita(const QString& nome)
{
    if (collezionePredefinita_ == nome)
        return;
    collezionePredefinita_ = nome;
    emit CollezionePredefinitaCambiata(nome);
}

void ContestoApplicazione::ImpostaCartelle(const QString& programma, const QString& utente)
{
    cartellaProgramma_ = programma;
    cartellaUtente_ = utente;
}

void ContestoApplicazione::ImpostaSchemi(std::unique_ptr<TSchemi> schemi)
{
    schemi_ = std::move(schemi);
}

void ContestoApplicazione::ImpostaServizi(ServiziFinestre* servizi)
{
    servizi_ = servizi ? servizi : &serviziAssenti;
}

QMdiArea* ContestoApplicazione::Area() const
{
    return area_;
}

void ContestoApplicazione::ImpostaArea(QMdiArea* area)
{
    area_ = area;
    // The area reports no window also when the program loses the focus; that changes nothing.
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* finestra) {
        if (!finestra && !area_->subWindowList().isEmpty())
            return;
        comandi_.ImpostaAttiva(finestra ? finestra->widget() : nullptr);
    });
}

QList<QWidget*> ContestoApplicazione::Finestre(TipoFinestra tipo) const
{
    QList<QWidget*> finestre;
    if (!area_)
        return finestre;
    for (QMdiSubWindow* sotto : area_->subWindowList(QMdiArea::StackingOrder))
        if (sotto->widget() && TipoDi(sotto) == tipo)
            finestre.append(sotto->widget());
    return finestre;
}

QWidget* ContestoApplicazione::FinestraAttiva() const
{
    if (!area_)
        return nullptr;
    if (QMdiSubWindow* corrente = area_->currentSubWindow())
        return corrente->widget();
    const QList<QMdiSubWindow*> finestre = area_->subWindowList(QMdiArea::StackingOrder);
    return finestre.isEmpty() ? nullptr : finestre.last()->widget();
}

void ContestoApplicazione::MostraInArea(QWidget& finestra, const QSize& minimo, const QSize& iniziale) const
{
    if (!area_) {
        finestra.setMinimumSize(minimo);
        finestra.show();
        return;
    }
    QMdiSubWindow* sotto = area_->addSubWindow(&finestra);
    sotto->setAttribute(Qt::WA_DeleteOnClose);
    // A window that closes itself (its own Close button) goes, and its frame must not stay
    // behind empty. Queued: the frame closes once the window is wholly gone.
    connect(&finestra, &QObject::destroyed, sotto, &QWidget::close, Qt::QueuedConnection);
    // The minimum counts the frame and the caption, as the sub-window does.
    sotto->setMinimumSize(minimo);
    // Sized before it shows: the area places it whole by the size it shows with.
    if (iniziale.isValid())
        sotto->resize(iniziale.boundedTo(area_->viewport()->size()).expandedTo(minimo));
    sotto->show();
    area_->setActiveSubWindow(sotto);
}
