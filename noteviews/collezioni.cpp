/*
 * Runs the collections manager window. The constructor builds a column of seven buttons from a
 * table, and their enabled state follows how many manageable collections the context lists,
 * refreshed on each CollezioniCambiate. A command asks for names through GetTitoloCollezione,
 * checks a typed name with DifettoNome, and checks with Libera that no window holds an existing
 * collection. Destinazione picks where the result goes, and its Posto carries a CartellaNuova
 * guard that removes a folder it created if that folder is still empty when the Posto goes away.
 * The work is done by the notes library, and its outcome reaches the user through Esito; exports
 * of a whole collection report progress through Avanzamento.
 */
#include "noteviews/collezioni.h"

#include "app/apristrumento.h"
#include "app/avviso.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/finestracollezione.h"
#include "app/fininput.h"
#include "app/nomeonline.h"
#include "app/percorsotesto.h"
#include "app/progresso.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "engine/branoincorso.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "notes/chiave.h"
#include "notes/gestionecollezioni.h"
#include "notes/intestazione.h"
#include "notes/nomecollezione.h"
#include "notes/nota.h"
#include "platform/disk/durablewrite.h"
#include "platform/text/cp1252.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QApplication>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Contents files this large make a plain-text document: an RTF one would be too slow to show.
constexpr long long kMassimoRtf = 2400000;

// The title comes from the interface text with id `titolo`; the icon is always Information.
void Informa(const QString& testo, int titolo)
{
    platform::showMessage({testo, TestoInterfaccia(titolo), platform::MessageIcon::Information});
}

// What keeps a typed name from naming a collection, in the user's words; "" when it can.
QString DifettoNome(const QString& digitato)
{
    // Checks the trimmed name, which is what GetTitoloCollezione returns.
    const QString nome = digitato.trimmed();
    if (nome.isEmpty())
        return TestoInterfaccia(30309);
    // A character the Windows-1252 files cannot hold would be changed on the way, and the name
    // could then be another collection's.
    for (const char32_t c : nome.toUcs4()) {
        // Each code point is tested on its own, so the message can name the exact character that
        // was refused.
        const QString carattere = QString::fromUcs4(&c, 1);
        // Slashes, backslashes, control characters and DEL are refused outright, and so is any
        // character that AlMotore followed by DaMotore gives back changed.
        if (c == U'/' || c == U'\\' || c < 0x20 || c == 0x7F || DaMotore(AlMotore(carattere)) != carattere)
            return platform::formatText(TestoInterfaccia(30316), carattere);
    }
    // "." and ".." would name the folder itself or its parent, and names that EOnline accepts are
    // kept for online collections.
    if (nome == "." || nome == ".." || EOnline(nome))
        return platform::formatText(TestoInterfaccia(30304), nome);
    // The last check is made on the engine's encoding of the name, which is the form the
    // collection files use.
    if (!NomeCollezioneValido(AlMotore(nome)))
        return TestoInterfaccia(30317);
    return {};
}

// Whole-collection work lets events through between notes and stops when the progress window
// asks; the window is optional (tests run without one).
class Avanzamento {
public:
    // With a progress window, starts it and sets its maximum to the number of steps the caller
    // expects.
    Avanzamento(TfProgresso* progresso, int massimo) : progresso_(progresso)
    {
        if (progresso_) {
            progresso_->Inizia();
            progresso_->SetMassimo(massimo);
        }
    }
    // Ending the progress here closes it on every way out of the caller's block, including a stop
    // partway through.
    ~Avanzamento()
    {
        if (progresso_)
            progresso_->Termina();
    }
    // Copying is refused because each copy would call Termina on the same window.
    Avanzamento(const Avanzamento&) = delete;
    Avanzamento& operator=(const Avanzamento&) = delete;
    // One more step done; false when the user stopped the work.
    bool Passo()
    {
        if (!progresso_)
            return true;
        // The count goes up before it is shown, so after the first note the bar reads 1 of
        // `massimo`.
        progresso_->SetProgresso(++fatti_);
        // Letting events through is what gives a click on the window's stop control a chance to be
        // handled between notes.
        QApplication::processEvents();
        // A Tag of 1 on the progress window is read as the request to stop.
        return progresso_->Tag != 1;
    }

private:
    TfProgresso* progresso_;
    int fatti_ = 0;
};

}  // namespace

TfCollezioni::TfCollezioni(ContestoApplicazione& contesto, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("fCollezioni");
    setWindowTitle(TestoInterfaccia(9100));
    ImpostaGuida(contesto, 5700);
    // The standard run button is hidden, so only Close and the buttons below act.
    bEsegui->hide();
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(70));
    // Each row ties a member pointer to the button field with its object name, caption and tooltip
    // text ids and its click handler, so the loop below can fill every field.
    struct Voce {
        QPushButton* TfCollezioni::*pulsante;
        const char* nome;
        int testo;
        int suggerimento;
        void (TfCollezioni::*clic)();
    };
    const Voce voci[] = {
        {&TfCollezioni::pulNuovaC, "pulNuovaC", 9110, 9113, &TfCollezioni::pulNuovaCClick},
        {&TfCollezioni::pulCopC, "pulCopC", 9115, 9118, &TfCollezioni::pulCopCClick},
        {&TfCollezioni::pulRinC, "pulRinC", 9120, 9123, &TfCollezioni::pulRinCClick},
        {&TfCollezioni::pulCombC, "pulCombC", 9125, 9126, &TfCollezioni::pulCombCClick},
        {&TfCollezioni::pulCreaDoc, "pulCreaDoc", 9127, 9128, &TfCollezioni::pulCreaDocClick},
        {&TfCollezioni::pulCreaFile, "pulCreaFile", 9132, 9133, &TfCollezioni::pulCreaFileClick},
        {&TfCollezioni::pulCancC, "pulCancC", 9135, 9136, &TfCollezioni::pulCancCClick},
    };
    auto* colonna = new QVBoxLayout(Bevel1);
    for (const Voce& voce : voci) {
        auto* pulsante = new QPushButton(TestoInterfaccia(voce.testo), Bevel1);
        pulsante->setObjectName(voce.nome);
        pulsante->setToolTip(TestoInterfaccia(voce.suggerimento));
        pulsante->setMinimumWidth(200);
        colonna->addWidget(pulsante, 0, Qt::AlignHCenter);
        // The click goes straight to the member function in the table row.
        connect(pulsante, &QPushButton::clicked, this, voce.clic);
        // This stores the new button into the field the row names, through the member pointer.
        this->*voce.pulsante = pulsante;
    }
    // This reads the button fields, which are only set in the loop above, so it has to come after
    // it.
    AbilitaPulsanti();
    // Any later change to the context's collection list updates the buttons again.
    connect(&contesto_, &ContestoApplicazione::CollezioniCambiate, this, &TfCollezioni::AbilitaPulsanti);
    Impagina();
}

// Lists the collections this window may manage: the context's list without empty and online names.
QStringList TfCollezioni::Nomi() const
{
    QStringList nomi;
    for (const QString& nome : contesto_.Collezioni())
        if (!nome.isEmpty() && !EOnline(nome))
            nomi.append(nome);
    return nomi;
}

void TfCollezioni::AbilitaPulsanti()
{
    // New is always available; copy, rename, document, files and delete need one collection, and
    // combine needs two.
    const qsizetype n = Nomi().size();
    for (QPushButton* pulsante : {pulCopC, pulRinC, pulCreaDoc, pulCreaFile, pulCancC})
        pulsante->setEnabled(n > 0);
    pulCombC->setEnabled(n > 1);
}

QString TfCollezioni::GetTitoloCollezione(int messaggio, bool daLista)
{
    QString nome;
    TfFinInput* domanda = nullptr;
    if (daLista) {
        // The wait cursor lasts only while the list is gathered and the box is built; it ends with
        // this block, before the box runs.
        const CursoreAttesa attesa;
        domanda = new TfFinInput(this, TestoInterfaccia(9140), TestoInterfaccia(messaggio), Nomi(),
                                 TfFinInput::SoloLista, nome, contesto_.Schemi());
    } else {
        domanda = new TfFinInput(this, TestoInterfaccia(9140), TestoInterfaccia(messaggio), nome, contesto_.Schemi());
        // A typed name is checked by DifettoNome, the same check NomeAccettabile applies later.
        domanda->ImpostaVerifica(DifettoNome);
    }
    // The box is deleted explicitly just below; deleting it on close as well would free it twice.
    domanda->setAttribute(Qt::WA_DeleteOnClose, false);
    domanda->ImpostaGuida(contesto_, 5700);
    domanda->Esegui();
    delete domanda;
    // `nome` was handed to the box, and what it holds after Esegui is returned trimmed.
    return nome.trimmed();
}

bool TfCollezioni::NomeAccettabile(const QString& nome)
{
    const QString difetto = DifettoNome(nome);
    if (difetto.isEmpty())
        return true;
    Avviso(difetto);
    return false;
}

bool TfCollezioni::InUso(const QString& nome) const
{
    // With an MDI area, the widgets inside its sub-windows are checked; without one, the
    // application's top-level widgets are checked.
    QList<QWidget*> finestre;
    if (const QMdiArea* area = contesto_.Area()) {
        for (QMdiSubWindow* sotto : area->subWindowList())
            finestre.append(sotto->widget());
    } else {
        finestre = QApplication::topLevelWidgets();
    }
    for (const QWidget* finestra : finestre) {
        const auto* mostra = dynamic_cast<const FinestraCollezione*>(finestra);
        const auto* editor = qobject_cast<const TfEditor*>(finestra);
        const TipoFinestra tipo = TipoDi(finestra);
        // A browse window counts when it shows this collection. An editor counts only when its
        // window type is a note or a reference note and its document carries the collection's
        // name.
        if ((mostra && mostra->Collezione() == nome) ||
            (editor && (tipo == TipoFinestra::Nota || tipo == TipoFinestra::NotaRiferimento) &&
             editor->Documento() == nome))
            return true;
    }
    return false;
}

bool TfCollezioni::Libera(const QString& nome) const
{
    if (!InUso(nome))
        return true;
    Avviso(platform::formatText(TestoInterfaccia(30302), nome));
    return false;
}

TfCollezioni::CartellaNuova::~CartellaNuova()
{
    // Only an empty folder goes: one that holds anything is left as it is.
    std::error_code errore;
    // An empty path, from a moved-from guard or a folder that already existed, leaves everything
    // alone. The error_code overload keeps a failed removal from throwing out of a destructor.
    if (!cartella_.empty())
        std::filesystem::remove(cartella_, errore);
}

std::optional<TfCollezioni::Posto> TfCollezioni::Destinazione(const QString& nome)
{
    TNota& nota = contesto_.Nota();
    const std::string motore = AlMotore(nome);
    // An existing collection is replaced in place, only after a Yes; No is the default answer. The
    // place it returns carries no folder guard.
    if (const std::string percorso = nota.GetPercorso(motore); !percorso.empty()) {
        const auto risposta =
            platform::showMessage({TestoInterfaccia(9153), TestoInterfaccia(9155), platform::MessageIcon::Question,
                                   platform::MessageButtons::YesNo, platform::MessageAnswer::No});
        if (risposta != platform::MessageAnswer::Yes)
            return std::nullopt;
        return Posto{std::filesystem::path(percorso), {}};
    }
    // The folder name is the user folder followed by "Coll" and at most the first 200 characters
    // of the name. For "Studio" that is CartellaUtente() + "CollStudio", and the base becomes that
    // folder / "Studio".
    const QString cartella = contesto_.CartellaUtente() + "Coll" + nome.left(200);
    // Whether the folder existed is read before mkpath, so that only a folder made by this call is
    // guarded.
    const bool cera = QFileInfo::exists(cartella);
    if (!QDir().mkpath(cartella)) {
        Avviso(platform::formatText(TestoInterfaccia(1930), nome));
        return std::nullopt;
    }
    const std::filesystem::path percorso = PercorsoDaTesto(cartella);
    // The file base is converted from Windows-1252 to UTF-8 so the path names the same file the
    // engine writes.
    return Posto{percorso / platform::cp1252ToUtf8(motore), CartellaNuova(cera ? std::filesystem::path() : percorso)};
}

bool TfCollezioni::CreaNuovaCollezione(const QString& nome)
{
    if (!NomeAccettabile(nome))
        return false;
    TNota& nota = contesto_.Nota();
    // This is read before Destinazione, because afterwards a replaced collection and a new one
    // look the same.
    const bool esisteva = !nota.GetPercorso(AlMotore(nome)).empty();
    const std::optional<Posto> posto = Destinazione(nome);
    if (!posto)
        return false;
    // The files being emptied must not stay held by the open collection.
    nota.ChiudiCollezione(AlMotore(nome), false);
    // If creation fails, `posto` going out of scope at the return removes the newly made folder
    // when it is still empty.
    if (!nota.CreaCollezione(posto->base)) {
        Avviso(platform::formatText(TestoInterfaccia(1930), nome));
        return false;
    }
    // A replaced collection keeps its existing list entry; either way the collection becomes the
    // default.
    if (!esisteva)
        contesto_.AggiungiCollezione(nome);
    contesto_.ImpostaCollezionePredefinita(nome);
    return true;
}

void TfCollezioni::Nuova(const QString& nome)
{
    contesto_.AggiungiCollezione(nome);
    contesto_.ImpostaCollezionePredefinita(nome);
}

void TfCollezioni::pulNuovaCClick()
{
    const QString nome = GetTitoloCollezione(9150, false);
    if (!nome.isEmpty())
        CreaNuovaCollezione(nome);
}

namespace {

// What a copy, rename or combine answered, told to the user; true on success.
bool Esito(notes::EsitoGestione esito, const QString& sorgente, const QString& destinazione)
{
    using notes::CodiceGestione;
    // Every code except Fatto shows its own message and gives false; a value outside the switch
    // also gives false, without a message.
    switch (esito.codice) {
    case CodiceGestione::Fatto:
        return true;
    case CodiceGestione::SorgenteMancante:
        Avviso(platform::formatText(TestoInterfaccia(9300), sorgente));
        return false;
    case CodiceGestione::StessaCollezione:
        Avviso(TestoInterfaccia(30301));
        return false;
    case CodiceGestione::InUso:
        Avviso(platform::formatText(TestoInterfaccia(30302), destinazione));
        return false;
    case CodiceGestione::NonScritta:
        Avviso(platform::formatText(TestoInterfaccia(30300), destinazione));
        return false;
    case CodiceGestione::SorgenteRimasta:
        Avviso(platform::formatText(TestoInterfaccia(30303), sorgente));
        return false;
    }
    return false;
}

}  // namespace

void TfCollezioni::CopiaORinomina(bool rinomina)
{
    // The source comes from the list. Only a rename needs it free of windows, because a copy
    // leaves the source in place.
    const QString sorgente = GetTitoloCollezione(rinomina ? 9170 : 9106, true);
    if (sorgente.isEmpty() || (rinomina && !Libera(sorgente)))
        return;
    const QString nome = GetTitoloCollezione(rinomina ? 9175 : 9165, false);
    if (nome.isEmpty() || !NomeAccettabile(nome))
        return;
    // This compares the two names as the user sees them, after trimming.
    if (nome == sorgente) {
        Avviso(TestoInterfaccia(30301));
        return;
    }
    const std::optional<Posto> posto = Destinazione(nome);
    if (!posto)
        return;
    const CursoreAttesa attesa;
    TNota& nota = contesto_.Nota();
    const notes::EsitoGestione esito = rinomina ? notes::RinominaCollezione(nota, AlMotore(sorgente), posto->base)
                                                : notes::CopiaCollezione(nota, AlMotore(sorgente), posto->base);
    const bool fatto = Esito(esito, sorgente, nome);
    // A successful rename moves the list entry to the new name. SorgenteRimasta means the new
    // collection was written but the source stayed, so the new name is added next to the old one.
    if (fatto && rinomina)
        contesto_.RinominaCollezione(sorgente, nome);
    else if (fatto || esito == notes::CodiceGestione::SorgenteRimasta)
        Nuova(nome);
}

void TfCollezioni::pulCopCClick()
{
    CopiaORinomina(false);
}

void TfCollezioni::pulRinCClick()
{
    CopiaORinomina(true);
}

void TfCollezioni::pulCombCClick()
{
    // Both sources are chosen from the list and are not checked for open windows here; only the
    // new name is typed and checked.
    const QString a = GetTitoloCollezione(9180, true);
    if (a.isEmpty())
        return;
    const QString b = GetTitoloCollezione(9183, true);
    if (b.isEmpty())
        return;
    const QString c = GetTitoloCollezione(9185, false);
    if (c.isEmpty() || !NomeAccettabile(c))
        return;
    const std::optional<Posto> posto = Destinazione(c);
    if (!posto)
        return;
    const CursoreAttesa attesa;
    if (Esito(notes::CombinaCollezioni(contesto_.Nota(), AlMotore(a), AlMotore(b), posto->base), a, c))
        Nuova(c);
}

void TfCollezioni::pulCreaDocClick()
{
    const QString nome = GetTitoloCollezione(9187, true);
    if (nome.isEmpty())
        return;
    TNota& nota = contesto_.Nota();
    const std::string collezione = AlMotore(nome);
    const std::vector<std::string> voci =
        notes::VociDocumento(notes::ChiaviVive(nota, collezione), nota.GetIndiceOrdinato(collezione));
    // The contents size picks the format: RTF below kMassimoRtf, plain text from that size up,
    // with a notice before the work starts.
    const bool rtf = nota.DimensioneContenuto(collezione) < kMassimoRtf;
    if (!rtf)
        Informa(TestoInterfaccia(9129), 40);
    const QString file = contesto_.Servizi().CartellaSalvare(false) + nome + ".txt";
    std::string documento;
    {
        // The inner block ends the progress window before the result is opened or written.
        Avanzamento avanzamento(contesto_.Progresso(), static_cast<int>(voci.size()));
        TRTFStream flusso;
        TRTFStream nota1;
        for (size_t i = 0; i < voci.size(); ++i) {
            const std::string intestazione = IntestazioneVoce(contesto_.Testo(), voci[i]);
            // The first entry's heading is always written, even when its note is empty; later
            // headings appear only before notes that have text. With an empty A and a filled B,
            // the document reads: heading A, heading B, B's text.
            if (i == 0) {
                if (rtf)
                    flusso.SetTesto("{\\rtf\\pard\\i\\qc " + TestoInRtf(intestazione) + ":\\i0}");
                else
                    documento = intestazione + ":\r\n";
            }
            const std::string testo = nota.Nota(collezione, voci[i]);
            if (!testo.empty()) {
                if (rtf) {
                    if (i > 0) {
                        flusso.AggiungiRigaVuota();
                        flusso.Aggiungi("{\\rtf\\pard\\i\\qc " + TestoInRtf(intestazione) + ":\\i0}");
                    }
                    flusso.AggiungiRigaVuota();
                    flusso.Aggiungi(testo);
                } else {
                    if (i > 0)
                        documento += "\r\n" + intestazione + ":\r\n";
                    // One builder is reused for every note to get the note's plain text.
                    nota1.SetTesto(testo);
                    documento += nota1.SenzaFormato() + "\r\n";
                }
            }
            // After a stop, the notes collected so far still make up the document.
            if (!avanzamento.Passo())
                break;
        }
        if (rtf)
            documento = flusso.GetTesto();
    }
    if (rtf) {
        // The RTF goes into a new document window in the program; only the plain-text form is
        // written to a file.
        NuovoDocumentoRtf(contesto_, nome, std::move(documento));
        return;
    }
    // The text is held in Windows-1252 and is converted to UTF-8 before it is written.
    if (!platform::writeFileDurably(PercorsoDaTesto(file), platform::cp1252ToUtf8(documento))) {
        Avviso(platform::formatText(TestoInterfaccia(9130), file) + ": " +
               QString::fromLocal8Bit(std::strerror(errno)) + ".");
        return;
    }
    // The written file is opened with the system's handler for the URL; a failure only produces a
    // warning.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        Avviso(platform::formatText(TestoInterfaccia(9130), file) + ".");
}

void TfCollezioni::pulCreaFileClick()
{
    const QString nome = GetTitoloCollezione(9188, true);
    if (nome.isEmpty())
        return;
    TNota& nota = contesto_.Nota();
    const std::string collezione = AlMotore(nome);
    // Each collection gets its own folder, named after it, inside the save folder.
    const QString cartella = contesto_.Servizi().CartellaSalvare(false) + nome + "/";
    if (!QDir().mkpath(cartella)) {
        Avviso(platform::formatText(TestoInterfaccia(30305), cartella));
        return;
    }
    const std::filesystem::path base = PercorsoDaTesto(cartella);
    const std::vector<std::string> chiavi = notes::ChiaviVive(nota, collezione);
    int mancati = 0;
    {
        Avanzamento avanzamento(contesto_.Progresso(), static_cast<int>(chiavi.size()));
        for (const std::string& chiave : chiavi) {
            const std::string testo = nota.Nota(collezione, chiave);
            // The file name comes from the key through NomeFileNota, converted to UTF-8, with
            // ".rtf" added.
            const std::string file = platform::cp1252ToUtf8(notes::NomeFileNota(chiave)) + ".rtf";
            // Notes with empty text are skipped and do not count as failures; each failed write
            // counts as one.
            if (!testo.empty() && !platform::writeFileDurably(base / file, testo))
                ++mancati;
            if (!avanzamento.Passo())
                break;
        }
        // The sorted index goes out after the loop, so it is written even when the user stopped
        // early.
        const std::string ordinato = nota.GetIndiceOrdinato(collezione);
        if (!ordinato.empty() &&
            !platform::writeFileDurably(base / (platform::cp1252ToUtf8(collezione) + ".ordine"), ordinato))
            ++mancati;
    }
    // A single warning covers any number of failed files.
    if (mancati > 0)
        Avviso(platform::formatText(TestoInterfaccia(30306), cartella));
    else
        Informa(platform::formatText(TestoInterfaccia(9189), cartella), 30);
}

void TfCollezioni::pulCancCClick()
{
    const QString nome = GetTitoloCollezione(9190, true);
    if (nome.isEmpty() || !Libera(nome))
        return;
    const auto risposta = platform::showMessage({platform::formatText(TestoInterfaccia(9193), nome),
                                                 TestoInterfaccia(9195), platform::MessageIcon::Question,
                                                 platform::MessageButtons::YesNo, platform::MessageAnswer::No});
    if (risposta != platform::MessageAnswer::Yes)
        return;
    TNota& nota = contesto_.Nota();
    const std::string collezione = AlMotore(nome);
    // A collection that is not open cannot be deleted; the message text comes from the reason
    // TNota gives.
    if (nota.IndiceCollezione(collezione) == TNota::NonTrovata) {
        Avviso(platform::formatText(TestoInterfaccia(nota.MotivoNonAperta()), nome));
        return;
    }
    // The path is read while the collection is still open, before ChiudiCollezione is asked to
    // remove it.
    const std::string percorso = nota.GetPercorso(collezione);
    // Deletion counts as done only when closing succeeds and the ".qni" file next to the base path
    // is gone.
    if (!nota.ChiudiCollezione(collezione, true) || QFileInfo::exists(QString::fromStdString(percorso + ".qni"))) {
        Avviso(platform::formatText(TestoInterfaccia(30307), nome));
        return;
    }
    // The collection leaves the context's list only once its files are gone.
    contesto_.RimuoviCollezione(nome);
}

TfCollezioni& ApriCollezioni(ContestoApplicazione& contesto)
{
    // Laid out to its own size, in a sub-window whose frame and caption leave it whole.
    return ApriStrumento<TfCollezioni>(
        contesto, [&] { return new TfCollezioni(contesto); },
        [](const TfCollezioni& collezioni) { return collezioni.size() + kCorniceStrumento; });
}

void CollegaCollezioni(ContestoApplicazione& contesto)
{
    // The lambda holds the context by reference, so the context has to outlive the command table.
    contesto.Comandi().Collega(comandi::ToolsCollezioni1, [&contesto] { ApriCollezioni(contesto); });
}
