#include "views/ricercare.h"

#include "app/apristrumento.h"
#include "app/comandi.h"
#include "app/contestoguida.h"
#include "app/impostazioni.h"
#include "app/segnalibrotrascinato.h"
#include "app/vocirare.h"
#include "platform/ui/elidedcombobox.h"
#include "platform/ui/modale.h"
#include "views/autoricerca.h"
#include "views/gruppilibrieditor.h"
#include "views/inputrecenti.h"
#include "views/scegliervocaro.h"
#include "widgets/autoriferimento.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "app/contesto.h"
#include "app/progresso.h"
#include "app/testomotore.h"
#include "engine/espressione.h"
#include "engine/funzioneprogresso.h"
#include "engine/gruppilibri.h"
#include "engine/intestazionericerca.h"
#include "engine/linguaggioricerca.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

namespace {

const QString PrefissoCronologia = QStringLiteral("Ricerca");
const QString MultipleVolte = QStringLiteral("MostraMultipleVolte");
// The help on the expression box.
constexpr int ContestoGuidaEspressione = 5130;
// How often a running search shows its progress and lets events through, and how long it runs
// before its progress window opens.
constexpr int IntervalloProgressoMs = 40;
constexpr int AttesaProgressoMs = 200;

QString SenzaLettereChiave(QString testo)
{
    return testo.remove(u'&');
}

DatiIntestazione Intestazione(TTesto& testo, const std::string& espressione)
{
    DatiIntestazione dati;
    dati.fontNome = testo.Formato.GetFontNome();
    dati.riscrivere = testo.Formato.NomeAzione() && !testo.VersioneOnline();
    dati.lingua = testo.VersioneLingua();
    dati.fontDimensione = testo.Formato.FontDimensione();
    if (dati.riscrivere)
        dati.descrizione = LinguaggioRicerca(dati.lingua).DescriviEspressione(espressione, TestoMotore);
    dati.in = TestoMotore(3540);
    dati.versetto = TestoMotore(3550);
    dati.versetti = TestoMotore(3560);
    dati.colpi = TestoMotore(3561);
    dati.elencati = static_cast<long long>(testo.VersettiElencati());
    dati.romeno = InterfacciaRomena();
    return dati;
}

// Enter while the list of past expressions is open searches what was typed: the list closes and
// OK is pressed, as Enter does with the list closed. An entry chosen in the list is taken as
// chosen.
class InvioConElenco : public QObject {
public:
    InvioConElenco(QAbstractItemView& elenco, QPushButton& ok) : QObject(&elenco), elenco_(elenco), ok_(ok) { }

    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if ((tasto != Qt::Key_Return && tasto != Qt::Key_Enter) || elenco_.currentIndex().isValid())
            return false;
        elenco_.hide();
        ok_.click();
        return true;
    }

private:
    QAbstractItemView& elenco_;
    QPushButton& ok_;
};

}  // namespace

TfRicercare::TfRicercare(ContestoApplicazione& contesto, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("Ricercare");
    setWindowTitle(TestoInterfaccia(3000));
    // The picture of the toolbar button that opens the window.
    setWindowIcon(QIcon::fromTheme("system-search"));
    ImpostaGuida(contesto, 5100);
    auto* etiVersetti = new QLabel(TestoInterfaccia(3010), Bevel1);
    rbVersetti1 = new QRadioButton(Bevel1);
    rbVersetti1->setObjectName("rbVersetti1");
    rbVersetti1->setChecked(true);
    cbGruppi = new platform::ElidedComboBox(Bevel1);
    cbGruppi->setObjectName("cbGruppi");
    etiVersetti->setBuddy(cbGruppi);
    auto* butGruppi = new QPushButton(QStringLiteral("..."), Bevel1);
    butGruppi->setObjectName("butGruppi");
    PulsanteStretto(*butGruppi);
    connect(butGruppi, &QPushButton::clicked, this, [this] {
        auto* editor = new TfGruppiLibri(contesto_);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        PreparaModale(*editor);
        connect(editor, &TfGruppiLibri::Memorizzati, this, &TfRicercare::CaricaGruppi);
        editor->show();
    });
    rbVersetti2 = new QRadioButton(TestoInterfaccia(3030), Bevel1);
    rbVersetti2->setObjectName("rbVersetti2");
    edAltroBrano = new QLineEdit(Bevel1);
    edAltroBrano->setObjectName("edAltroBrano");
    auto* butAutoRif = new QPushButton(QStringLiteral("..."), Bevel1);
    butAutoRif->setObjectName("butAutoRif");
    PulsanteStretto(*butAutoRif);
    butAutoRif->setToolTip(TestoInterfaccia(4021));
    connect(butAutoRif, &QPushButton::clicked, this, &TfRicercare::butAutoRifClick);
    RiceviSegnalibri(*edAltroBrano, [this](const QString& brano) { edAltroBrano->setText(brano); });
    for (QWidget* w : {static_cast<QWidget*>(rbVersetti1), static_cast<QWidget*>(rbVersetti2),
                       static_cast<QWidget*>(cbGruppi), static_cast<QWidget*>(edAltroBrano)})
        w->setToolTip(TestoInterfaccia(3011));
    cbMMV = new QCheckBox(TestoInterfaccia(3040), Bevel1);
    cbMMV->setObjectName("cbMMV");
    cbMMV->setToolTip(TestoInterfaccia(3041));
    cbMMV->setChecked(contesto_.Impostazioni().readBool({}, MultipleVolte, false));
    auto* butFormato = new QPushButton(TestoInterfaccia(3070), Bevel1);
    butFormato->setObjectName("butFormato");
    butFormato->setToolTip(TestoInterfaccia(3071));
    connect(butFormato, &QPushButton::clicked, this, [this] { contesto_.Servizi().ApriOpzioniFormato(); });
    auto* etiEspRic = new QLabel(TestoInterfaccia(3050), Bevel1);
    bool sceltaParole = true;
    cbFrase = new platform::ElidedComboBox(Bevel1);
    cbFrase->setObjectName("cbFrase");
    ImpostaContestoGuida(*cbFrase, 5130);
    cbFrase->setEditable(true);
    cbFrase->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is searched as typed: Enter does not swap it for an entry that differs in case.
    cbFrase->completer()->setCaseSensitivity(Qt::CaseSensitive);
    cbFrase->setToolTip(TestoInterfaccia(3051));
    etiEspRic->setBuddy(cbFrase);
    if (contesto_.HaMotore()) {
        SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
        if (sessione.Aperta()) {
            lingua_ = sessione.Testo().VersioneLingua();
            // The chooser reads the translation's own words: an online one has none to offer.
            sceltaParole = !sessione.Testo().VersioneOnline();
        }
    }
    codifica_ = CodificaLingua(lingua_);
    codifica_.ImpostaFont(*cbFrase, cbFrase->font());
    connect(cbFrase->lineEdit(), &QLineEdit::textEdited, this,
            [this] { codifica_.RiscriviDigitato(*cbFrase->lineEdit()); });
    CreaMenuOperatori();
    auto pulsante = [this](const char* nome, int testo) {
        auto* p = new QPushButton(TestoInterfaccia(testo), Bevel1);
        p->setObjectName(nome);
        p->setToolTip(TestoInterfaccia(testo + 1));
        return p;
    };
    auto* butScegliParole = pulsante("butScegliParole", 3060);
    butScegliParole->setEnabled(sceltaParole);
    connect(butScegliParole, &QPushButton::clicked, this, [this] { ApriScegliereVocaro(contesto_, *this); });
    auto* butAutoComp = pulsante("butAutoComp", 3080);
    connect(butAutoComp, &QPushButton::clicked, this, &TfRicercare::butAutoCompClick);

    auto* colonna = new QVBoxLayout(Bevel1);
    auto riga = [colonna](std::initializer_list<QWidget*> controlli, QWidget* largo) {
        auto* r = new QHBoxLayout;
        for (QWidget* controllo : controlli)
            r->addWidget(controllo, controllo == largo ? 1 : 0);
        colonna->addLayout(r);
        return r;
    };
    riga({etiVersetti, butFormato}, etiVersetti);
    riga({rbVersetti1, cbGruppi, butGruppi}, cbGruppi);
    riga({rbVersetti2, edAltroBrano, butAutoRif}, edAltroBrano);
    colonna->addWidget(cbMMV);
    colonna->addWidget(etiEspRic);
    colonna->addWidget(cbFrase);
    riga({butScegliParole, butAutoComp}, nullptr)->insertStretch(1, 1);
    colonna->addStretch(1);
    CaricaInputRecenti(*cbFrase, contesto_.Impostazioni(), PrefissoCronologia);
    // Past expressions are offered in a list while typing, never written into the text: Enter
    // searches what was typed.
    cbFrase->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cbFrase->completer()->popup()->installEventFilter(new InvioConElenco(*cbFrase->completer()->popup(), *bEsegui));
    connect(cbFrase->lineEdit(), &QLineEdit::cursorPositionChanged, this,
            [this](int, int nuova) { PosizioneCursore = nuova; });
    CaricaGruppi();
    rbVersettiClick();
    connect(rbVersetti1, &QRadioButton::toggled, this, &TfRicercare::rbVersettiClick);
    connect(cbMMV, &QCheckBox::toggled, this,
            [this](bool si) { contesto_.Impostazioni().writeBool({}, MultipleVolte, si); });
    connect(bEsegui, &QPushButton::clicked, this, &TfRicercare::bEseguiClick);
    Impagina();
    cbFrase->setFocus();
}

int TfRicercare::GetPosizioneCursore() const
{
    return PosizioneCursore;
}

QString TfRicercare::Espressione() const
{
    return cbFrase->currentText();
}

void TfRicercare::ImpostaEspressione(const QString& testo, int cursore)
{
    cbFrase->setEditText(testo);
    cbFrase->lineEdit()->setCursorPosition(cursore);
}

std::string TfRicercare::Operatore(int voce) const
{
    // By item: and, within, or, followed by, begins with, contains, root, same root, not. Hebrew
    // has its own bytes, Mongolian the keys the engine reads back as operators, Romanian a
    // begins-with of its own.
    static const char* const Comuni[] = {"0", "1", "|", ":", "*", "#", "/", "\\", "~"};
    static const char* const Ebraici[] = {"0", "1", "{", "\xD4", "\xA8", "", "\xD6", "", "\xF4"};
    static const char* const Mongoli[] = {" ", "!", ")", "5", "0", "", "", "", "("};
    if (lingua_ == 100)
        return Ebraici[voce];
    if (lingua_ == 110)
        return Mongoli[voce];
    if (lingua_ == 111 && voce == 4)
        return "[";
    return Comuni[voce];
}

void TfRicercare::CreaMenuOperatori()
{
    pmEspRic = new QMenu(this);
    pmEspRic->setObjectName("pmEspRic");
    const char* const nomi[] = {"pmEItem",          "pmEentroItem", "pmOItem",      "pmSaltaItem", "pmCominciaItem",
                                "pmContengonoItem", "pmRadiceItem", "pmStessaItem", "pmNonItem"};
    for (int voce = 0; voce < 9; ++voce) {
        QAction* azione = pmEspRic->addAction(TestoInterfaccia(3110 + 10 * voce));
        azione->setObjectName(nomi[voce]);
        azione->setStatusTip(TestoInterfaccia(3111 + 10 * voce));
        azione->setToolTip(TestoInterfaccia(3111 + 10 * voce));
        // The operator replaces the selection, or goes in at the caret.
        connect(azione, &QAction::triggered, this, [this, voce] {
            // Not typed: the operator's character stands for the operator's byte.
            const QSignalBlocker blocco(cbFrase->lineEdit());
            cbFrase->lineEdit()->insert(codifica_.DaMotore(Operatore(voce)));
            PosizioneCursore = cbFrase->lineEdit()->cursorPosition();
        });
        if (voce == 3 || voce == 8)
            pmEspRic->addSeparator();
    }
    QAction* guida = pmEspRic->addAction(TestoInterfaccia(2530));
    guida->setObjectName("pmGuidaItem");
    guida->setStatusTip(TestoInterfaccia(2531));
    connect(guida, &QAction::triggered, this, [this] { contesto_.Servizi().MostraGuida(ContestoGuidaEspressione); });
    QList<QAction*> rare;
    for (const char* nome : {"pmSaltaItem", "pmCominciaItem", "pmContengonoItem", "pmRadiceItem"})
        rare.append(pmEspRic->findChild<QAction*>(nome));
    NascondiVociRare(*pmEspRic, rare, [this] { return Leggi(contesto_.Impostazioni(), impostazioni::MenuNascosto); });
    cbFrase->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cbFrase->lineEdit(), &QLineEdit::customContextMenuRequested, this,
            [this](const QPoint& dove) { pmEspRic->popup(cbFrase->lineEdit()->mapToGlobal(dove)); });
}

// The passage box takes the list only when it was accepted: Close keeps what the user typed.
void TfRicercare::butAutoRifClick()
{
    if (const std::optional<QString> riferimenti = ScegliRiferimenti(contesto_, contesto_.TraduzioneCorrente()))
        edAltroBrano->setText(*riferimenti);
}

void TfRicercare::butAutoCompClick()
{
    int lingua = 0;
    if (contesto_.HaMotore())
        lingua = contesto_.Testo().VersioneLingua();
    QString espressione = cbFrase->currentText();
    TfAutoRicerca guidata(contesto_.Schemi(), lingua, espressione);
    guidata.ImpostaGuida(contesto_, 5800);
    guidata.Esegui();
    cbFrase->setEditText(espressione);
}

void TfRicercare::CaricaGruppi()
{
    cbGruppi->clear();
    for (const int testo : {3020, 4650, 4651, 4652, 4653, 4654, 4655, 4656, 4657})
        cbGruppi->addItem(SenzaLettereChiave(TestoInterfaccia(testo)));
    QStringList scartate;
    gruppi_ = GruppiDaRighe(LeggiRigheGruppi(contesto_.Impostazioni()), &scartate);
    for (const GruppoUtente& g : gruppi_)
        cbGruppi->addItem(SenzaLettereChiave(g.nome));
    cbGruppi->setCurrentIndex(0);
    if (!scartate.isEmpty())
        platform::showMessage({platform::formatText(TestoInterfaccia(3012), scartate.join(u'\n')), TestoInterfaccia(15),
                               platform::MessageIcon::Warning});
}

void TfRicercare::rbVersettiClick()
{
    const bool gruppo = rbVersetti1->isChecked();
    edAltroBrano->setEnabled(!gruppo);
    (gruppo ? static_cast<QWidget*>(cbGruppi) : edAltroBrano)->setFocus();
}

std::string TfRicercare::Ambito(TTesto& testo)
{
    const int n = testo.nLibri();
    const bool senzaAntico = testo.ConverteRiferimento(testo.Libro(1) + "1:1").empty();
    const bool senzaNuovo = testo.ConverteRiferimento(testo.Libro(40) + "1:1").empty();
    std::string ambito;
    LibriGruppo libri{1, n <= 66 ? 66 : n};
    if (!rbVersetti1->isChecked()) {
        ambito = AlMotore(edAltroBrano->text().trimmed());
    } else if (cbGruppi->currentIndex() >= NumeroGruppiPredefiniti) {
        // The chosen line's own range, also when another group has the same name.
        ambito = AlMotore(gruppi_.value(cbGruppi->currentIndex() - NumeroGruppiPredefiniti).intervallo);
    } else {
        const int scelto = GruppoDisponibile(std::max(0, cbGruppi->currentIndex()), senzaAntico, senzaNuovo);
        cbGruppi->setCurrentIndex(scelto);
        libri = GruppoPredefinito(scelto, n);
    }
    if (ambito.empty()) {
        // A translation without some books of the group (a partial one) searches those it has: a
        // range from or to a missing book would be refused as a whole.
        auto presente = [&testo](int p) { return !testo.ConverteRiferimento(testo.LibroVersione(p) + "1:1").empty(); };
        int primo = libri.primo, ultimo = libri.ultimo;
        while (primo < ultimo && !presente(primo))
            ++primo;
        while (ultimo > primo && !presente(ultimo))
            --ultimo;
        ambito = testo.LibroVersione(primo) + "1:1-" + testo.LibroVersione(ultimo) + "200:200";
    }
    return ambito;
}

void TfRicercare::bEseguiClick()
{
    if (!contesto_.HaMotore())
        return;
    const QString espressione = cbFrase->currentText();
    SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
    if (!sessione.Aperta())
        return;
    TTesto& testo = sessione.Testo();
    sessione.Formato().SetMultipleVolte(cbMMV->isChecked());
    const std::string ambito = Ambito(testo);

    TfProgresso* progresso = contesto_.Progresso();
    bool annullata = false;
    // The progress window opens only when the search runs long enough to be waited for: a short
    // one is not slowed by disabling, repainting and enabling every window. Until then only the
    // program's own events pass, never the user's, so nothing can run a command under the search.
    // The engine reports many times a percent: the gauge and the events follow it a few times a
    // second, which is all the eye and Close need. What those events close meanwhile, this window
    // too, goes once the search is over.
    const platform::NestedWait attesa;
    std::optional<ProgressoInCorso> inCorso;
    QElapsedTimer durata, passata;
    durata.start();
    if (progresso) {
        progresso->Tag = 0;
        progresso->SetMassimo(100);
    }
    FunzioneProgresso avanza = [&](int percento) {
        if (!progresso)
            return 1;
        if (passata.isValid() && passata.elapsed() < IntervalloProgressoMs)
            return 1;
        passata.start();
        if (!inCorso && durata.elapsed() < AttesaProgressoMs) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            if (!inCorso)
                inCorso.emplace(*progresso);
            progresso->SetPercentuale(std::min(percento, 99));
            if (percento > 1)
                progresso->SetStato(TestoInterfaccia(3510));
            QApplication::processEvents();
        }
        annullata = progresso->Tag != 0;
        return annullata ? 0 : 1;
    };
    EsitoRicerca stato;
    std::string documento = testo.Ricerca(codifica_.AlMotore(espressione), ambito, avanza, stato);
    inCorso.reset();
    // A stopped search leaves a partial list under a heading that counts every hit: nothing opens
    // and the expression stays to be run again.
    if (annullata)
        return;
    if (!stato.ok()) {
        MostraStato(stato);
        return;
    }
    documento = RiscriviIntestazione(std::move(documento), Intestazione(testo, codifica_.AlMotore(espressione)));
    QString titolo = u'"' + espressione + u'"';
    if (!testo.VersioneOnline())
        titolo += TestoInterfaccia(3200) +
            DaMotore(testo.FormattaRiferimento(testo.ConverteRiferimento(ambito), 1, TRTFStream::LimiteEditor));
    titolo += " (" + DaMotore(testo.VersioneAbbreviazione()) + ")";
    contesto_.Servizi().MostraRisultati(titolo, std::move(documento));
    RegistraInputRecente(*cbFrase);
}

void TfRicercare::MostraStato(const EsitoRicerca& stato)
{
    int testoMessaggio = 0;
    switch (stato.codice) {
    case RicercaErrore::Parentesi:
        testoMessaggio = 3430;
        break;
    case RicercaErrore::ParentesiQuadrate:
        testoMessaggio = 3440;
        break;
    case RicercaErrore::EspressioneVuota:
        testoMessaggio = 3410;
        break;
    case RicercaErrore::Riferimento:
        testoMessaggio = 3400;
        break;
    default:
        break;
    }
    QString messaggio;
    if (testoMessaggio)
        messaggio = TestoInterfaccia(testoMessaggio);
    else if (stato.codice == RicercaErrore::TroppeAlternative)
        messaggio = platform::formatText(TestoInterfaccia(30100), QString::number(LimiteAlternative));
    else if (stato.codice == RicercaErrore::Sintassi)
        messaggio = platform::formatText(TestoInterfaccia(3420), QString::number(stato.posizione));
    else
        return;
    platform::showMessage({messaggio, TestoInterfaccia(15), platform::MessageIcon::Warning});
    // The fault is shown where it is: the caret goes to the position the engine named.
    if (stato.codice == RicercaErrore::Sintassi) {
        const int posizione = stato.posizione - 1;
        cbFrase->lineEdit()->setFocus();
        cbFrase->lineEdit()->setSelection(std::min<int>(posizione, cbFrase->currentText().size()), 1);
    }
    // Too many words: the caret goes to the first operator that stands for many.
    if (stato.codice == RicercaErrore::TroppeAlternative) {
        const QString testo = cbFrase->currentText();
        const qsizetype stella = testo.indexOf(u'*'), cancelletto = testo.indexOf(u'#');
        const qsizetype primo = stella < 0 ? cancelletto : cancelletto < 0 ? stella : std::min(stella, cancelletto);
        cbFrase->lineEdit()->setFocus();
        cbFrase->lineEdit()->setSelection(int(std::max<qsizetype>(primo, 0)), 1);
    }
}

void TfRicercare::closeEvent(QCloseEvent* event)
{
    SalvaInputRecenti(*cbFrase, contesto_.Impostazioni(), PrefissoCronologia);
    TfFinStandard::closeEvent(event);
}

TfRicercare& ApriRicercare(ContestoApplicazione& contesto)
{
    // Its laid-out least size, with the frame and the caption: shrunk no further, nothing is cut.
    return ApriStrumento<TfRicercare>(
        contesto, [&] { return new TfRicercare(contesto); },
        [](const TfRicercare& ricercare) { return ricercare.minimumSizeHint() + kCorniceStrumento; });
}

void CollegaRicercare(ContestoApplicazione& contesto)
{
    contesto.Comandi().Collega(comandi::ToolsSearch1, [&contesto] { ApriRicercare(contesto); });
}
