/*
 * Builds and drives the import window for a folder of plain-text book files (mode 1) or one OSIS
 * file (mode 2). The constructor lays out the fields, restores the last answers from settings and
 * chooses an output folder. While the output still equals what the window offered (offerta_), a
 * change of input derives a new output. On the run button, the output is resolved inside the
 * folder of translations, the answers are saved and replacement is confirmed. Then the engine
 * import runs under progress, the new translation is registered and the report is shown before the
 * window closes. CollegaImportazione opens a new window each time either command runs.
 */
#include "importexport/finimportaquorel.h"

#include "app/comandi.h"
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/percorsotesto.h"
#include "app/progresso.h"
#include "app/testomotore.h"
#include "engine/importaquorel.h"
#include "engine/testo.h"
#include "importexport/rapportotesto.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/modale.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <iterator>

namespace {

// Keys of this window alone. The input folder and OSIS file keys in impostazioni are shared with
// the export, which writes them too.
const Chiave VersioneNome{"ImportaQuorel", "VersioneNome"};
const Chiave VersioneLingua{"ImportaQuorel", "VersioneLingua"};
const Chiave DirectoryOut{"ImportaQuorel", "DirectoryOut"};

// The two arrays pair by index: item i of the language list shows text testiLingua[i] and stands
// for code codiciLingua[i]. The last item, -1, is the fallback for any code not listed.
constexpr int codiciLingua[] = {0, 1, 2, 3, 4, 5, 6, 20, 10, 11, -1};
constexpr int testiLingua[] = {2840, 2841, 2842, 2843, 2844, 2845, 2846, 2850, 2855, 2856, 2859};

// An empty name stays empty rather than becoming "/".
QString ConBarra(const QString& cartella)
{
    return cartella.isEmpty() || cartella.endsWith('/') ? cartella : cartella + '/';
}

QString SenzaAcceleratori(QString testo)
{
    return testo.remove('&');
}

// Two names of one folder, written with or without a last "/", through links too.
bool StessaCartella(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a path that does not exist. Then the cleaned spellings are
    // compared, which still ignores a last "/".
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The presence of nocc.ind marks a folder holding a translation; a filesystem error counts as
// absent.
bool TraduzioneNellaCartella(const std::filesystem::path& cartella)
{
    std::error_code errore;
    return std::filesystem::exists(cartella / "nocc.ind", errore);
}

}  // namespace

int TfImportaQuorel::CodiceVoce(int voce)
{
    // An index out of range, including the -1 of a combo with no selection, gives -1.
    return voce >= 0 && voce < std::ssize(codiciLingua) ? codiciLingua[voce] : -1;
}

int TfImportaQuorel::VoceCodice(int codice)
{
    // Example: code 20 gives item 7. Code 255 becomes -1 as a signed char and, like any unlisted
    // code, falls to the last item (10), which the loop never compares.
    const auto byte = static_cast<signed char>(codice);
    for (int voce = 0; voce < std::ssize(codiciLingua) - 1; ++voce) {
        if (codiciLingua[voce] == byte)
            return voce;
    }
    return std::ssize(codiciLingua) - 1;
}

TfImportaQuorel::TfImportaQuorel(ContestoApplicazione& contesto, int modo, const QString& cartellaDati, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto), Modo(modo), cartellaDati_(ConBarra(cartellaDati))
{
    setObjectName("fImportaQuorel");
    BordiModale(*this);
    setWindowTitle(TestoInterfaccia(2800));
    ImpostaGuida(contesto, 2300);
    // Only mode 1 counts as plain text; any other mode takes the OSIS branches.
    const bool testo = Modo == 1;

    // Rows 0 to 7 hold label and field pairs with browse buttons in column 1; row 8 stretches to
    // keep them at the top.
    auto* griglia = new QGridLayout(Bevel1);
    griglia->setColumnMinimumWidth(0, 260);
    griglia->setRowStretch(8, 1);
    auto etichetta = [this, griglia](const char* nome, int riga, int numero) {
        auto* l = new QLabel(TestoInterfaccia(numero), Bevel1);
        l->setObjectName(nome);
        griglia->addWidget(l, riga, 0, 1, 2);
        return l;
    };
    // Every line edit, the name field included, re-checks the run button when its text changes.
    auto campo = [this, griglia](const char* nome, int riga, int suggerimento) {
        auto* e = new QLineEdit(Bevel1);
        e->setObjectName(nome);
        e->setToolTip(TestoInterfaccia(suggerimento));
        connect(e, &QLineEdit::textChanged, this, &TfImportaQuorel::edDirInputChange);
        griglia->addWidget(e, riga, 0);
        return e;
    };
    auto pulsante = [this, griglia](const char* nome, int riga, const QString& suggerimento) {
        auto* p = new QToolButton(Bevel1);
        p->setObjectName(nome);
        p->setText("...");
        p->setToolTip(suggerimento);
        griglia->addWidget(p, riga, 1);
        return p;
    };
    const QString sfoglia = SenzaAcceleratori(TestoInterfaccia(6331));
    etiDirInput = etichetta("etiDirInput", 0, testo ? 2810 : 2815);
    edDirInput = campo("edDirInput", 1, testo ? 2811 : 2816);
    // In mode 2 the tooltip is text 2818, which is also the title of the file dialog.
    pulDirInput = pulsante("pulDirInput", 1, testo ? sfoglia : TestoInterfaccia(2818));
    etiVersioneNome = etichetta("etiVersioneNome", 2, 2820);
    edVersioneNome = campo("edVersioneNome", 3, 2821);
    etiLingua = etichetta("etiLingua", 4, 2830);
    etiLingua->setToolTip(TestoInterfaccia(2831));
    cbLingua = new QComboBox(Bevel1);
    cbLingua->setObjectName("cbLingua");
    griglia->addWidget(cbLingua, 5, 0);
    for (const int numero : testiLingua)
        cbLingua->addItem(TestoInterfaccia(numero));
    etiDirOutput = etichetta("etiDirOutput", 6, 2860);
    edDirOutput = campo("edDirOutput", 7, 2861);
    pulDirOutput = pulsante("pulDirOutput", 7, sfoglia);
    etiDirInput->setBuddy(edDirInput);
    etiVersioneNome->setBuddy(edVersioneNome);
    etiLingua->setBuddy(cbLingua);
    etiDirOutput->setBuddy(edDirOutput);

    const platform::Settings& registro = contesto_.Impostazioni();
    QString ingresso;
    // Mode 1 falls back to the folder of translations when the saved input is no longer a folder.
    // Mode 2 keeps the saved OSIS file only while it still is a file.
    if (testo) {
        ingresso = LeggiTesto(registro, impostazioni::ImportaDirectoryIn, cartellaDati_);
        if (!QFileInfo(ingresso).isDir())
            ingresso = cartellaDati_;
    } else {
        ingresso = LeggiTesto(registro, impostazioni::ImportaFileOSIS, {});
        if (!QFileInfo(ingresso).isFile())
            ingresso.clear();
    }
    edDirInput->setText(ingresso);
    edVersioneNome->setText(LeggiTesto(registro, VersioneNome, TestoInterfaccia(2100)));
    // A language code is a byte (nocc.ind's language word).
    cbLingua->setCurrentIndex(VoceCodice(LeggiIntero(registro, VersioneLingua, 0, {0, 255})));
    // The last run's folder is offered again only where the program finds a translation at its next
    // start (the input's folder, or the folder of translations itself, would get the files loose),
    // and not when it holds another input's translation, which the import would replace.
    QString uscita = LeggiTesto(registro, DirectoryOut, {});
    const QString propria = UscitaPredefinita(ingresso);
    // Example: a saved "…/DatiX/" that holds nocc.ind, while the input's own folder is "…/DatiY/",
    // is replaced by "…/DatiY/". A saved folder that is empty or not named "Dati…" is replaced
    // too.
    if (!CartellaCercata(uscita) ||
        (TraduzioneNellaCartella(PercorsoDaTesto(uscita)) && !StessaCartella(uscita, propria)))
        uscita = propria;
    // Recorded so that SeguiIngresso can tell whether the user has changed the output.
    offerta_ = uscita;
    edDirOutput->setText(uscita);
    // The language and name fields matter only in mode 1.
    for (QWidget* w : {static_cast<QWidget*>(etiLingua), static_cast<QWidget*>(cbLingua),
                       static_cast<QWidget*>(etiVersioneNome), static_cast<QWidget*>(edVersioneNome)})
        w->setVisible(testo);

    connect(pulDirInput, &QToolButton::clicked, this, &TfImportaQuorel::pulDirInputClick);
    connect(pulDirOutput, &QToolButton::clicked, this, &TfImportaQuorel::pulDirOutputClick);
    connect(bEsegui, &QPushButton::clicked, this, &TfImportaQuorel::bEseguiClick);
    connect(edDirInput, &QLineEdit::textChanged, this, &TfImportaQuorel::SeguiIngresso);
    // Run once so the button starts disabled when either folder field is empty.
    edDirInputChange();
    edDirInput->setFocus();
    Impagina();
    // Centred after Impagina has given the window its size.
    move(screen()->availableGeometry().center() - rect().center());
}

bool TfImportaQuorel::CartellaCercata(const QString& cartella) const
{
    // cleanPath drops a last "/", so fileName is the folder's own name. Example:
    // "/u/trad/DatiKJV/" with cartellaDati_ "/u/trad/" is searched.
    const QFileInfo info(QDir::cleanPath(cartella));
    return !cartella.isEmpty() && info.isDir() &&
        info.fileName().startsWith(QStringLiteral("dati"), Qt::CaseInsensitive) &&
        StessaCartella(info.absolutePath(), cartellaDati_);
}

QString TfImportaQuorel::UscitaPredefinita(const QString& ingresso) const
{
    // Named after the OSIS file up to its first ".", or after the folder of the book files.
    const QString nome =
        Modo == 2 ? QFileInfo(ingresso).fileName().section('.', 0, 0) : QFileInfo(QDir::cleanPath(ingresso)).fileName();
    // Example: mode 2 with "/x/kjv.osis.xml" gives cartellaDati_ + "Datikjv/"; mode 1 with
    // "/x/Libri/" gives cartellaDati_ + "DatiLibri/".
    if (ingresso.isEmpty() || nome.isEmpty())
        return {};
    return cartellaDati_ + "Dati" + nome + '/';
}

void TfImportaQuorel::pulDirInputClick()
{
    const platform::NestedWait attesa;
    QString scelta;
    if (Modo == 1) {
        // The chosen folder gets a last "/", the form the input folder is saved in.
        scelta = QFileDialog::getExistingDirectory(this, SenzaAcceleratori(TestoInterfaccia(6331)), edDirInput->text());
        if (!scelta.isEmpty())
            scelta = ConBarra(scelta);
    } else {
        // The file dialog opens in the folder of translations whatever the field holds, with XML
        // files offered before all files.
        scelta = QFileDialog::getOpenFileName(this, TestoInterfaccia(2818), cartellaDati_,
                                              TestoInterfaccia(1220) + " (*.xml);;" + TestoInterfaccia(1200) + " (*)");
    }
    // Cancelling either dialog leaves the field as it was.
    if (!scelta.isEmpty())
        edDirInput->setText(scelta);
}

void TfImportaQuorel::pulDirOutputClick()
{
    const platform::NestedWait attesa;
    const QString scelta =
        QFileDialog::getExistingDirectory(this, SenzaAcceleratori(TestoInterfaccia(6331)), edDirOutput->text());
    if (!scelta.isEmpty())
        edDirOutput->setText(ConBarra(scelta));
}

void TfImportaQuorel::edDirInputChange()
{
    // Only the input and output fields are required; the name may be empty.
    bEsegui->setEnabled(!edDirInput->text().isEmpty() && !edDirOutput->text().isEmpty());
}

void TfImportaQuorel::SeguiIngresso()
{
    // Once the output differs from the offer, input changes leave it alone. If the user types the
    // offered text back, it follows again.
    if (edDirOutput->text() != offerta_)
        return;
    offerta_ = UscitaPredefinita(edDirInput->text());
    edDirOutput->setText(offerta_);
}

bool TfImportaQuorel::ConfermaSostituzione(const std::filesystem::path& uscita) const
{
    QString nome;
    // The user is asked only when the output folder already holds a translation (named by its
    // path) or, in mode 1, when the typed name matches an existing one regardless of case. The
    // default answer is No.
    if (TraduzioneNellaCartella(uscita))
        nome = QString::fromStdString(uscita.string());
    else if (Modo == 1 && contesto_.Traduzioni().contains(edVersioneNome->text(), Qt::CaseInsensitive))
        nome = edVersioneNome->text();
    if (nome.isEmpty())
        return true;
    platform::Message domanda;
    domanda.text = platform::formatText(TestoInterfaccia(2891), nome);
    domanda.caption = TestoInterfaccia(20);
    domanda.icon = platform::MessageIcon::Question;
    domanda.buttons = platform::MessageButtons::YesNo;
    domanda.defaultAnswer = platform::MessageAnswer::No;
    return platform::showMessage(domanda) == platform::MessageAnswer::Yes;
}

EsitoImportazione TfImportaQuorel::Esegui(const std::filesystem::path& ingresso, const std::filesystem::path& uscita)
{
    OpzioniImportazione opzioni;
    opzioni.ingresso = ingresso;
    opzioni.uscita = uscita;
    opzioni.nome = AlMotore(edVersioneNome->text());
    opzioni.codiceLingua = CodiceVoce(cbLingua->currentIndex());
    // Without an engine, book names fall back to the book number as decimal text.
    const TTesto* testo = contesto_.HaMotore() ? &contesto_.Testo() : nullptr;
    opzioni.nomeLibro = [testo](int libro) { return testo != nullptr ? testo->Libro(libro) : std::to_string(libro); };
    TfProgresso* progresso = contesto_.Progresso();
    // With no progress window, the import runs without a callback.
    if (progresso == nullptr)
        return Modo == 1 ? ImportaTesto(opzioni) : ImportaOSIS(opzioni);
    ProgressoInCorso inCorso(*progresso);
    progresso->SetMassimo(100);
    // The callback is the same as the export's: it handles events and returns 0 once the window's
    // Tag is nonzero.
    progresso->SetProgresso(1);
    opzioni.progresso = [progresso](int percentuale) {
        progresso->SetPercentuale(percentuale);
        QApplication::processEvents();
        return progresso->Tag == 0 ? 1 : 0;
    };
    return Modo == 1 ? ImportaTesto(opzioni) : ImportaOSIS(opzioni);
}

void TfImportaQuorel::RegistraTraduzione(const std::filesystem::path& uscita)
{
    // uscita is the translation's own folder, so its parent is where the translations are
    // searched.
    if (contesto_.HaMotore())
        contesto_.CercaTraduzioni(uscita.parent_path());
}

void TfImportaQuorel::bEseguiClick()
{
    platform::Settings& registro = contesto_.Impostazioni();
    // A relative name is a folder among the user's translations, not one under whatever folder the
    // program was started from; the program looks for them in folders named "Dati...".
    QString uscitaTesto = ConBarra(edDirOutput->text());
    // Example: "Mia" becomes cartellaDati_ + "DatiMia/", while "datiMia" keeps its case and
    // becomes cartellaDati_ + "datiMia/".
    if (QDir::isRelativePath(uscitaTesto)) {
        if (!uscitaTesto.startsWith(QStringLiteral("dati"), Qt::CaseInsensitive))
            uscitaTesto.prepend(QStringLiteral("Dati"));
        uscitaTesto.prepend(cartellaDati_);
    } else if (StessaCartella(uscitaTesto, cartellaDati_)) {
        // The folder of translations itself: the new one goes into a folder of its own there.
        const QString propria = UscitaPredefinita(edDirInput->text());
        // With no input there is no folder of its own, and the typed folder is kept.
        if (!propria.isEmpty())
            uscitaTesto = propria;
    }
    // PercorsoDaTesto of a name ending in "/" has an empty last element; parent_path removes only
    // that, leaving the folder itself.
    const std::filesystem::path uscita = PercorsoDaTesto(uscitaTesto).parent_path();
    // Saved before the input is checked, so a failed check still keeps it.
    Scrivi(registro, DirectoryOut, uscitaTesto);
    std::filesystem::path ingresso;
    if (Modo == 2) {
        // A missing OSIS file gets a warning and closes the window without importing.
        if (!QFileInfo(edDirInput->text()).isFile()) {
            platform::Message avviso;
            avviso.text = platform::formatText(TestoInterfaccia(1937), edDirInput->text());
            avviso.caption = TestoInterfaccia(15);
            avviso.icon = platform::MessageIcon::Warning;
            platform::showMessage(avviso);
            close();
            return;
        }
        Scrivi(registro, impostazioni::ImportaFileOSIS, edDirInput->text());
        ingresso = PercorsoDaTesto(edDirInput->text());
    } else {
        const QString cartella = ConBarra(edDirInput->text());
        Scrivi(registro, impostazioni::ImportaDirectoryIn, cartella);
        Scrivi(registro, VersioneNome, edVersioneNome->text());
        // The language is saved as its code, which VoceCodice maps back to an item.
        Scrivi(registro, VersioneLingua, CodiceVoce(cbLingua->currentIndex()));
        ingresso = PercorsoDaTesto(cartella);
    }
    // Declining leaves the window open, with the answers already saved.
    if (!ConfermaSostituzione(uscita))
        return;

    const EsitoImportazione esito = Esegui(ingresso, uscita);
    // Only a run whose result says it was written makes the translation available.
    if (esito.Scritta())
        RegistraTraduzione(uscita);
    const QStringList righe = RigheRapporto(esito.rapporto);
    // An empty report gives no lines, so no result document appears.
    if (!righe.isEmpty())
        contesto_.Servizi().MostraRisultati(TestoInterfaccia(2889), DocumentoRighe(righe));
    close();
}

void CollegaImportazione(ContestoApplicazione& contesto, const QString& cartellaDati, QWidget* owner)
{
    const struct {
        const char* comando;
        int modo;
    } voci[] = {{comandi::FileImportaQuorelTesto, 1}, {comandi::FileImportaQuorelOSIS, 2}};
    for (const auto& voce : voci) {
        // modo is captured by value per entry, so each command opens its own mode.
        contesto.Comandi().Collega(voce.comando, [&contesto, cartellaDati, owner, modo = voce.modo] {
            auto* finestra = new TfImportaQuorel(contesto, modo, cartellaDati, owner);
            finestra->show();
        });
    }
}
