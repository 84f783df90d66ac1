// The main window's start-up: the steps of its construction, in order.
#include "shell/principale.h"

#include "app/comandi.h"
#include "app/impostazioni.h"
#include "app/progresso.h"
#include "app/schemi.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "noteviews/immagine.h"
#include "platform/ui/cercafile.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/aspetto.h"
#include "shell/avviodifferito.h"
#include "shell/barrainfo.h"
#include "shell/barraordine.h"
#include "shell/barrastato.h"
#include "shell/cartelle.h"
#include "shell/cronologia.h"
#include "shell/guida.h"
#include "shell/navigazione.h"
#include "shell/sceltalingua.h"
#include "shell/suggerimenti.h"
#include "shell/traduzioniqt.h"
#include "views/aprivis.h"
#include "views/mostrare.h"

#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The interface language of a first start, before the user has chosen one: the desktop's
// language, or English for a language the program has no texts in.
int LinguaDelDesktop()
{
    // The numbers follow the order Italian 0, English 1, Spanish 2, French 3, Romanian 4. This is
    // the default that CaricaLingua passes when reading the Lingua setting, so it applies only
    // while no value is stored. For example, a French desktop gives 3.
    switch (QLocale::system().language()) {
    case QLocale::Italian:
        return 0;
    case QLocale::Spanish:
        return 2;
    case QLocale::French:
        return 3;
    case QLocale::Romanian:
        return 4;
    default:
        return 1;
    }
}

}  // namespace

AmbientePrincipale AmbientePrincipale::DelProcesso()
{
    AmbientePrincipale ambiente;
    const QString home = qEnvironmentVariable("QUOREL_HOME");
    // An empty QUOREL_HOME counts as unset and falls back to the install folder fixed at build
    // time. Later concatenations such as DirProgramma + "lang" and + "lumidor" depend on the
    // folder as ConBarra returns it.
    ambiente.dirProgramma = ConBarra(home.isEmpty() ? QStringLiteral(QUOREL_INSTALL_DIR) : home);
    ambiente.dirUtente = ConBarra(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quorel");
    // A desktop without a documents folder opens and saves documents in the home folder.
    ambiente.dirDocumenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is kept as returned and is not passed through ConBarra.
    if (!QFileInfo(ambiente.dirDocumenti).isDir())
        ambiente.dirDocumenti = QDir::homePath();
    return ambiente;
}

TfPrincipale::TfPrincipale(const AmbientePrincipale& ambiente)
    : contesto_(std::make_unique<ContestoApplicazione>(registro_)), ambiente_(ambiente)
{
    setObjectName("fPrincipale");
    // The context learns of this window before the components exist. The destructor undoes this
    // with nullptr, so the context never points at a destroyed window.
    contesto_->ImpostaServizi(this);
    CreaComponenti();
    // The bounds under a maximised window, until the stored ones are applied.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        resize(schermo->availableSize() * 3 / 4);
    DirProgramma = ConBarra(ambiente_.dirProgramma);

    // The interface language comes first: no window can speak without it.
    if (!CaricaLingua())
        return;
    // These warnings come after CaricaLingua because TestoInterfaccia needs the loaded texts to
    // caption them.
    if (!registro_.keptAsideFile().isEmpty())
        platform::showMessage({platform::formatText(TestoInterfaccia(1972), registro_.keptAsideFile()),
                               TestoInterfaccia(15), platform::MessageIcon::Warning});
    if (!registro_.refusedFile().isEmpty())
        platform::showMessage({platform::formatText(TestoInterfaccia(1971), registro_.refusedFile()),
                               TestoInterfaccia(15), platform::MessageIcon::Warning});
    ImpostaTestiInterfaccia();
    ImpostaGuida();
    // The toolbar layout is stored as Base64. An empty or unreadable value makes restoreState fail
    // and leaves the layout as built.
    restoreState(QByteArray::fromBase64(Leggi(registro_, impostazioni::StatoBarre).toLatin1()));
    // ImpostaCartelle can change both DirProgramma and DirCD, so the folder list and the colour
    // schemes below must be set only after it.
    ImpostaCartelle();
    CreaVociAltreGuide();
    ImpostaCartelleProgramma({ambiente_.dirUtente, DirProgramma, DirCD});
    // The scale is relative to 96 dots per inch. For example, a screen at 144 dpi gives 1.5.
    auto schemi = std::make_unique<TSchemi>(DirProgramma, DirCD, static_cast<float>(logicalDpiX()) / 96.0f);
    schemi->SetSchema(Leggi(registro_, impostazioni::Schema));
    contesto_->ImpostaSchemi(std::move(schemi));
    LeggiImpostazioniInterfaccia();
    // The five book languages, as the interface languages count them.
    LinguaDiLibri = LeggiIntero(registro_, impostazioni::LinguaDiLibri, Lingua, {0, 4});
    if (LinguaDiLibri == 4)
        cbNavRiferimento_->setFont(contesto_->FontInterfaccia());
    if (!CreaMotore())
        return;
    LeggiFlagTraduzioni();
    ApplicaNomiLibri();
    ApplicaFormato();
    ProxyHost = Leggi(registro_, impostazioni::ProxyHost);
    ProxyPorta = Leggi(registro_, impostazioni::ProxyPorta);
    SitoCollegamento = Leggi(registro_, impostazioni::SitoCollegamento);
    // The connection flag starts false on every start, whatever the proxy settings hold.
    Collegato = false;
    CreaVociTraduzioni();
    if (!ScegliCorrente())
        return;
    ImpostaCollezioni();
    PannelloStato(3)->setText(CollezioneIpertesto);
    ImpostaCartellaSalvare();
    ImpostaVisibilitaPulsanti();
    MenuNascosto = Leggi(registro_, impostazioni::MenuNascosto);
    ImpostaPulsantiNota();
    NascondiLettura();
    LeggiInputRecenti();
    // Only the navigation object is kept, because CercaEspressione and ElencaBrani reach it
    // through navigazione_. Those methods test it for null, since a failed start returns before
    // this line.
    navigazione_ = new TNavigazione(*this);
    new TBarraInfo(*this);
    new TBarraStato(*this);
    new TAspetto(*this);
    new TBarraOrdine(*this);
    connect(&contesto_->Cronologia(), &TCronologia::Cambiata, this, [this] { AggiornaPulsantiCronologia(*this); });
    contesto_->ImpostaProgresso(new TfProgresso(this, area_, contesto_->Schemi()));
    CollegaScript();
    SuggerimentoStato = true;
    CambioImmediato = true;
    ContatoreAttivazione = 1;
    avvioRiuscito_ = true;
    // A zero delay runs AvvioDifferito once the event loop turns, after the constructor has
    // returned. It is queued only when every step above succeeded.
    QTimer::singleShot(0, this, [this] { AvvioDifferito(*this); });
}

// The suggestion windows and the MDI area are deleted by hand first, while the context and
// settings they use still exist. The context member itself is destroyed only after this body.
TfPrincipale::~TfPrincipale()
{
    // The windows go before the context and the settings they use.
    qDeleteAll(findChildren<TfSuggerimento*>());
    delete area_;
    // These three calls clear pointers to this window, to testi_ and to its folders, so nothing
    // keeps them past destruction.
    contesto_->ImpostaServizi(nullptr);
    ImpostaLinguaInterfaccia(nullptr);
    ImpostaCartelleProgramma({});
}

void TfPrincipale::MostraRisultati(const QString& titolo, std::string rtf)
{
    ::MostraRisultati(*contesto_, titolo, std::move(rtf));
}

void TfPrincipale::ApriNota(const QString& collezione, const QString& chiave)
{
    // A verse's key ("BBCCCVVV") opens a note by reference, captioned with the reference.
    static const QRegularExpression chiaveVersetto(QStringLiteral("^\\d{8}$"));
    // Any key that is not exactly eight digits opens a plain note, captioned with the key itself.
    if (!chiaveVersetto.match(chiave).hasMatch()) {
        ::ApriNota(*contesto_, collezione, chiave, chiave, TipoFinestra::Nota);
        return;
    }
    QString titolo = chiave;
    // Without an engine, or when no position holds the book, or when formatting gives an empty
    // text, the caption stays the bare key.
    if (contesto_->HaMotore()) {
        SessioneMotore sessione = contesto_->Sessione();
        const TTesto& testo = sessione.Testo();
        // The key "01003016" is read as book 1, chapter 3 (characters 2 to 4) and verse 16 (from
        // character 5). The loop looks through positions 1 to 73 for the first one holding that
        // book.
        const int libro = chiave.left(2).toInt();
        for (int p = 1; p <= 73; ++p) {
            if (testo.LibroDiPosizione(p) != libro)
                continue;
            const RifCodificato r = CreaRif(p, chiave.mid(2, 3).toInt(), chiave.mid(5).toInt());
            if (const std::string riferimento = testo.FormattaBrano(r, r, 1); !riferimento.empty())
                titolo = DaMotore(riferimento);
            break;
        }
    }
    ::ApriNota(*contesto_, collezione, chiave, titolo, TipoFinestra::NotaRiferimento);
}

void TfPrincipale::ApriTraduzione(int traduzione, int libro, int capitolo, int versetto)
{
    ApriVisQuorel(*contesto_, traduzione, libro, capitolo, versetto);
}

bool TfPrincipale::MostraVersetti(const QString& riferimento)
{
    return TfMostrare::MostraVersetti(*contesto_, riferimento, false);
}

bool TfPrincipale::ApriImmagine(const QString& file)
{
    return TfImmagine::Apri(*contesto_, file) != nullptr;
}

QString TfPrincipale::CartellaSalvare(bool script) const
{
    // Scripts are saved in their own folder, and everything else in DirSalvare.
    return script ? CartellaScript() : DirSalvare;
}

void TfPrincipale::CambiaCartellaSalvare(const QString& cartella)
{
    DirSalvare = ConBarra(cartella);
}

void TfPrincipale::CercaEspressione(const QString& espressione, int traduzione)
{
    if (navigazione_)
        navigazione_->RicercaEspressione(espressione, traduzione);
}

void TfPrincipale::ElencaBrani(const QString& brano, int traduzione)
{
    if (navigazione_)
        navigazione_->ElencaBrani(brano, traduzione);
}

QAction* TfPrincipale::Voce(const QString& nome) const
{
    // A name known to the command registry wins. Only otherwise is voci_ consulted.
    if (QAction* comando = contesto_->Comandi().Azione(nome))
        return comando;
    return voci_.value(nome);
}

QMenu* TfPrincipale::Menu(const QString& nome) const
{
    return menu_.value(nome);
}

QToolButton* TfPrincipale::Pulsante(const QString& nome) const
{
    // findChild searches all descendants by object name and returns null when none matches.
    return findChild<QToolButton*>(nome);
}

QLabel* TfPrincipale::PannelloStato(int indice) const
{
    return pannelli_.at(static_cast<size_t>(indice));
}

void TfPrincipale::AvvioFallito(const QString& testo, const QString& titolo)
{
    platform::showMessage({testo, titolo, platform::MessageIcon::Error});
    // Clearing avvioRiuscito_ is what marks the start as failed. The constructor's early return
    // alone does not.
    avvioRiuscito_ = false;
}

bool TfPrincipale::CaricaLingua()
{
    const QDir cartella(DirProgramma + "lang");
    // The filter has no case-sensitivity flag, so "QRLINT01.TXT" matches as well. The list is
    // sorted by name.
    FileLingua = cartella.entryList({"qrlint*.txt"}, QDir::Files, QDir::Name);
    if (FileLingua.isEmpty()) {
        LinguaDLL.clear();
        AvvioFallito(
            "Non è stato trovato nessun file QRLINT??.TXT. Questi file contengono tutto il testo per l'interfaccia, "
            "ed è impossibile usare il programma senza di essi. Controlla l'installazione del programma.\r\n\r\n"
            "No file QRLINT??.TXT was found. These files contain all of the text for the interface, and the "
            "program can not be used without them. Check the installation of the program.",
            "Errore");
        return false;
    }
    // ScegliLingua sees the file names in their real case. The stored interface number is passed
    // as a callable, and any integer is accepted there, so a value outside 0 to 4 names no file.
    const SceltaLingua scelta = ScegliLingua(FileLingua, Leggi(registro_, impostazioni::LinguaDLL), [this] {
        // 0 to 4 name a language file; any other value names none.
        return LeggiIntero(registro_, impostazioni::Lingua, LinguaDelDesktop(), platform::Settings::anyInteger);
    });
    // The names are lowered only after the choice. The load below uses fileReale, which keeps the
    // case found on disk.
    for (QString& nome : FileLingua)
        nome = nome.toLower();
    LinguaDLL = scelta.linguaDLL;
    // LinguaDLLScelta keeps the name chosen at start, apart from LinguaDLL.
    LinguaDLLScelta = LinguaDLL;
    Lingua = scelta.lingua;
    // Loaded by the full path of the file found, never by a bare name.
    if (!testi_.load(cartella.filePath(scelta.fileReale))) {
        AvvioFallito("Non è stato possibile caricare il file " + LinguaDLL +
                         ". Questo file contiene tutto il testo per l'interfaccia, ed è impossibile usare il programma "
                         "senza di esso. Controlla l'installazione del programma.\r\n\r\nThe file " +
                         LinguaDLL +
                         " was not loaded. The file contains all of the text for the interface, and the program can "
                         "not be used without it. Check the installation of the program.",
                     "Errore");
        return false;
    }
    ImpostaLinguaInterfaccia(&testi_);
    // For a name of the form qrlintXX.txt, mid(6, 2) skips the six letters of "qrlint" and takes
    // XX as the code for Qt's own translations.
    CaricaTraduzioniQt(LinguaDLL.mid(6, 2).toLower());
    return true;
}

void TfPrincipale::ImpostaGuida()
{
    // Both kinds of help are the one help the program shows.
    TipoGuida = Leggi(registro_, impostazioni::TipoGuida);
    // Help is offered only for type 1 or 2, and only when the English help file exists. Otherwise
    // every help entry and its separators are hidden, and the main help command is also disabled.
    const bool guida =
        (TipoGuida == 1 || TipoGuida == 2) && QFileInfo::exists(TfGuida::FileGuida(ambiente_.dirGuida, "en"));
    if (guida) {
        CollegaGuida();
        return;
    }
    for (const char* separatore : {"HelpSep0", "HelpSep1"})
        findChild<QAction*>(separatore)->setVisible(false);
    Voce(comandi::HelpCercaItem)->setVisible(false);
    Voce("HelpLezioneItem")->setVisible(false);
    Voce(comandi::HelpHelp1)->setVisible(false);
    Voce(comandi::HelpHelp1)->setEnabled(false);
}

void TfPrincipale::ImpostaCartelle()
{
    DirCD = Leggi(registro_, impostazioni::DriveCD);
    // A configured drive gets "Quorel/" appended. An empty setting leaves DirCD empty, which means
    // there is no separate disc folder.
    if (!DirCD.isEmpty())
        DirCD = ConBarra(DirCD) + "Quorel/";
    // When the disc folder is the program folder, the program folder comes from the Installazione
    // setting instead, defaulting to that same folder. If it is still the same, the disc folder is
    // dropped.
    if (DirCD == DirProgramma) {
        DirProgramma = LeggiTesto(registro_, impostazioni::Installazione, DirCD);
        if (DirProgramma == DirCD)
            DirCD.clear();
    }
    // A configured disc folder that does not exist is dropped too.
    if (!DirCD.isEmpty() && !CartellaEsiste(DirCD))
        DirCD.clear();
}

void TfPrincipale::LeggiImpostazioniInterfaccia()
{
    statusBar()->setVisible(Leggi(registro_, impostazioni::BarraStato));
    OrdineVisibile = Leggi(registro_, impostazioni::BarraOrdine);
}

void TfPrincipale::ImpostaVisibilitaPulsanti()
{
    for (QToolBar* barra : {tbPrincipale_, tbEdit_, tbNavig_}) {
        for (QAction* posto : barra->actions()) {
            QWidget* controllo = barra->widgetForAction(posto);
            if (!PulsanteRegistrato(barra, controllo))
                continue;
            // Visibility is stored per control's object name, and the default is the current
            // visibility, so a button with nothing stored stays as built.
            posto->setVisible(
                registro_.readBool(impostazioni::PulsantiVisibili, controllo->objectName(), posto->isVisible()));
            // Tool buttons on the main and edit bars show only their icon, or only text when they
            // have none. The navigation bar keeps its buttons' style.
            if (auto* pulsante = qobject_cast<QToolButton*>(controllo); pulsante && barra != tbNavig_)
                pulsante->setToolButtonStyle(pulsante->icon().isNull() ? Qt::ToolButtonTextOnly
                                                                       : Qt::ToolButtonIconOnly);
        }
    }
    // The three customisation buttons are shown whatever the stored visibility says.
    for (const char* nome : {"tbutPersonPr", "tbutPersonEd", "tbutPersonNavig"})
        controlliBarra_.value(nome)->setVisible(true);
}

bool TfPrincipale::PulsanteRegistrato(const QToolBar* barra, const QWidget* controllo) const
{
    // Only named controls take part. Tool buttons and combo boxes count on any bar, labels only on
    // the navigation bar.
    if (!controllo || controllo->objectName().isEmpty())
        return false;
    if (qobject_cast<const QToolButton*>(controllo) || qobject_cast<const QComboBox*>(controllo))
        return true;
    return barra == tbNavig_ && qobject_cast<const QLabel*>(controllo);
}

void TfPrincipale::NascondiLettura()
{
    // The optional reading program lies beside the program: started on its own, not waited for;
    // a failure to start leaves nothing to tell.
    const QFileInfo lettore(DirProgramma + "lumidor");
    // When no executable reader exists, its menu entry, command and toolbar button are hidden, and
    // the command and button are also disabled.
    if (lettore.isFile() && lettore.isExecutable()) {
        contesto_->Comandi().Collega(comandi::ToolsReading1, [programma = lettore.absoluteFilePath()] {
            QProcess::startDetached(programma, {});
        });
        return;
    }
    findChild<QAction*>("NLumidor")->setVisible(false);
    Voce(comandi::ToolsReading1)->setVisible(false);
    Voce(comandi::ToolsReading1)->setEnabled(false);
    controlliBarra_.value("tbutLumidor")->setVisible(false);
    Pulsante("tbutLumidor")->setEnabled(false);
}

void TfPrincipale::LeggiInputRecenti()
{
    // Up to five entries per list are read, under keys such as "Info1" to "Info5". Empty ones are
    // skipped, so the order is kept with the gaps closed.
    for (int n = 1; n <= 5; ++n) {
        const struct {
            const char* nome;
            QComboBox* combo;
        } liste[] = {{"Info", cbInfo_}, {"NavRiferimento", cbNavRiferimento_}, {"NavEspressione", cbNavEspressione_}};
        for (const auto& lista : liste) {
            const QString testo = registro_.readString(impostazioni::InputRecente, lista.nome + QString::number(n), "");
            if (!testo.isEmpty())
                lista.combo->addItem(testo);
        }
    }
    // An index of -1 leaves each box's edit empty instead of showing the first recent entry.
    for (QComboBox* combo : {cbInfo_, cbNavRiferimento_, cbNavEspressione_})
        combo->setCurrentIndex(-1);
}
