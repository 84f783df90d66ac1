#include "editor/editor.h"

#include "app/attesacaricamento.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/impostazioni.h"
#include "app/ipertesto.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "editor/dlgtrova.h"
#include "editor/importa.h"
#include "editor/lettura.h"
#include "engine/salvatesto.h"
#include "engine/testo.h"
#include "notes/collezione.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"
#include "platform/rtf/rtfreader.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/motivoerrore.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

const QSize kMinimo(200, 120);
const QSize kIniziale(509, 297);
// A plain text file is decoded this many bytes a turn of the event loop.
constexpr std::size_t kPezzoTesto = std::size_t{1} << 20;

void Avviso(const QString& testo, int titolo, platform::MessageIcon icona)
{
    platform::showMessage({testo, TestoInterfaccia(titolo), icona});
}

std::filesystem::path Percorso(const QString& file)
{
    return std::filesystem::path(file.toStdU16String());
}

// Text has no NUL and none of the control characters that only other kinds of file hold. Looked
// for among the characters read, not the bytes: most characters of a UTF-16 text hold a zero byte.
bool Testuale(const QString& testo)
{
    return std::none_of(testo.begin(), testo.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 && u != '\t' && u != '\n' && u != '\v' && u != '\f' && u != '\r' && u != 0x1A && u != 0x1B;
    });
}

}  // namespace

TfEditor::TfEditor(ContestoApplicazione& contesto, const QString& nome, QWidget* owner)
    : QWidget(owner), contesto_(contesto), reEditor_(new platform::RichTextView(this))
{
    ImpostaContestoGuida(*this, 1500);
    setObjectName("fEditor");
    setAttribute(Qt::WA_DeleteOnClose);
    // The picture of the toolbar button for notes, which open in this window.
    setWindowIcon(QIcon::fromTheme("accessories-text-editor"));
    ImpostaTipoFinestra(*this, TipoFinestra::Documento);
    if (nome.startsWith(QChar(0))) {
        setWindowTitle(nome.mid(1));
    } else {
        documento_ = nome;
        setWindowTitle(QFileInfo(nome).fileName());
    }
    reEditor_->setObjectName("reEditor");
    reEditor_->setFrameShape(QFrame::NoFrame);
    reEditor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reEditor_->setTabChangesFocus(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reEditor_);
    setFocusProxy(reEditor_);
    connect(reEditor_, &QTextEdit::cursorPositionChanged, this, &TfEditor::FormatoCambiato);
    connect(reEditor_, &QTextEdit::selectionChanged, this, &TfEditor::FormatoCambiato);
    // Delete and the links wait for a selection.
    connect(reEditor_, &QTextEdit::selectionChanged, this, [this] {
        if (contesto_.FinestraAttiva() == this)
            contesto_.Comandi().ImpostaAttiva(this);
    });
    connect(reEditor_, &QTextEdit::cursorPositionChanged, this, &TfEditor::AggiornaStato);
    // Before the filter: the preview is a child of the view.
    PreparaCollegamenti();
    reEditor_->installEventFilter(this);
    reEditor_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(reEditor_, &QWidget::customContextMenuRequested, this, &TfEditor::MenuEditor);
    resize(509, 297);
}

TfEditor::~TfEditor() = default;

TipoFinestra TfEditor::Tipo() const
{
    return TipoDi(this);
}

void TfEditor::ImpostaTipo(TipoFinestra tipo)
{
    ImpostaTipoFinestra(*this, tipo);
}

void TfEditor::ImpostaNota(const QString& collezione, const QString& chiave, TipoFinestra tipo)
{
    documento_ = collezione;
    chiave_ = chiave;
    ImpostaTipo(tipo);
}

bool TfEditor::CaricaFile()
{
    std::optional<std::string> testo = LeggiFile();
    return testo && CaricaTesto(std::move(*testo));
}

std::optional<std::string> TfEditor::LeggiFile()
{
    // Read straight into the text the view takes over; a file read only in part is not shown as if
    // it were all, for a save would then put the part in place of the whole.
    letto_ = platform::fileStamp(Percorso(documento_));
    std::string testo;
    switch (LeggiAttendendo(contesto_, *this, Percorso(documento_), documento_, testo)) {
    case Lettura::Letta:
        return testo;
    case Lettura::NonLetta:
        Avviso(platform::formatText(TestoInterfaccia(2142), documento_), 15, platform::MessageIcon::Error);
        return std::nullopt;
    case Lettura::TroppoGrande:
        Avviso(platform::formatText(TestoInterfaccia(30823), documento_), 15, platform::MessageIcon::Error);
        return std::nullopt;
    case Lettura::Fermata:
        break;
    }
    return std::nullopt;
}

bool TfEditor::CaricaTesto(std::string testo)
{
    if (platform::isRtf(testo)) {
        piano_.reset();
        // A long document comes in slices, the program answering meanwhile.
        {
            const platform::RichTextView::UpdateLock blocco(*reEditor_);
            reEditor_->loadRtfInSlices(std::move(testo));
        }
        if (!AttendiCaricamento(contesto_, *reEditor_, documento_))
            return false;
        AppenaCaricato();
        // What was read of a document cut short is shown; a save would put it in place of bytes
        // that a repair could still use.
        if (!reEditor_->loadedWhole())
            ApriDanneggiato(platform::formatText(TestoInterfaccia(2144), documento_), true);
        return true;
    }
    // Decoded in pieces as it was read, the program answering meanwhile. The window shows already:
    // what was typed into it now would go with the text the load puts in its place.
    TestoPiano::Lettura lettura(testo);
    bool resto = lettura.Passo(kPezzoTesto);
    const bool solaLettura = reEditor_->isReadOnly();
    reEditor_->setReadOnly(true);
    if (resto &&
        !Attendi(
            contesto_, *this, documento_, [&] { return resto; }, [&] { return lettura.Percento(); },
            [&] { resto = lettura.Passo(kPezzoTesto); }))
        return false;
    reEditor_->setReadOnly(solaLettura);
    piano_ = lettura.Fine();
    // A UTF-16 text cut in the middle of a character is no whole text either.
    const bool testuale = Testuale(piano_->testo) && piano_->intero;
    // In the display font, in slices as a document comes: a long line is held in blocks of bounded
    // length, and no step after the load gives the whole text its font.
    std::string nomeFont;
    int dimensione = 12;
    if (contesto_.HaMotore()) {
        nomeFont = contesto_.Testo().Formato.GetFontNome();
        dimensione = std::max(1, static_cast<int>(contesto_.Testo().Formato.FontDimensione()));
    }
    {
        const platform::RichTextView::UpdateLock blocco(*reEditor_);
        reEditor_->loadPlainTextInSlices(std::exchange(piano_->testo, QString()), nomeFont, 2 * dimensione);
    }
    if (!AttendiCaricamento(contesto_, *reEditor_, documento_))
        return false;
    AppenaCaricato();
    if (!testuale)
        ApriDanneggiato(platform::formatText(TestoInterfaccia(2146), documento_), TestoFile() != testo);
    return true;
}

void TfEditor::ApriDanneggiato(const QString& avviso, bool solaLettura)
{
    reEditor_->setReadOnly(solaLettura);
    Avviso(solaLettura ? avviso + ' ' + TestoInterfaccia(2147) : avviso, 15, platform::MessageIcon::Warning);
}

std::string TfEditor::TestoFile() const
{
    TestoPiano piano = piano_.value_or(TestoPiano{});
    // Non-breaking spaces stay; paragraph ends and line breaks become line ends.
    piano.testo = reEditor_->plainText();
    return piano.Scrivi();
}

bool TfEditor::CaricaRTF(std::string rtf)
{
    {
        const platform::RichTextView::UpdateLock blocco(*reEditor_);
        reEditor_->loadRtfInSlices(std::move(rtf));
    }
    if (!AttendiCaricamento(contesto_, *reEditor_, windowTitle()))
        return false;
    AppenaCaricato();
    return true;
}

void TfEditor::AppenaCaricato()
{
    // Keys typed while the text came in went in at its end: they keep the caret where they left
    // it, and the text modified.
    if (reEditor_->document()->isModified())
        return;
    reEditor_->moveCursor(QTextCursor::Start);
    ImpostaModificato(false);
}

// The display font of the engine's options is the font of text that has none of its own: what is
// typed into a new document, and a plain text file. An RTF document keeps the fonts it was written
// with (its Greek or Hebrew runs would otherwise lose their coding).
void TfEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mostrato_ || !contesto_.HaMotore())
        return;
    mostrato_ = true;
    const TFormato& formato = contesto_.Testo().Formato;
    QTextCharFormat carattere;
    if (!formato.GetFontNome().empty())
        carattere.setFontFamilies(QStringList{DaMotore(formato.GetFontNome())});
    carattere.setFontPointSize(std::max(1, static_cast<int>(formato.FontDimensione())));
    // A plain text file came in this font already (CaricaFile).
    if (reEditor_->document()->isEmpty())
        reEditor_->setCurrentCharFormat(carattere);
}

bool TfEditor::Modificato() const
{
    return reEditor_->document()->isModified();
}

void TfEditor::ImpostaModificato(bool modificato)
{
    reEditor_->document()->setModified(modificato);
}

bool TfEditor::FileSalva()
{
    if (Tipo() == TipoFinestra::Nota || Tipo() == TipoFinestra::NotaRiferimento)
        return SalvaNota();
    // A file opened read-only keeps its bytes: what is shown goes to another file.
    if (documento_.isEmpty() || reEditor_->isReadOnly())
        return FileSalvaCome();
    return SalvaFile();
}

bool TfEditor::SalvaNota()
{
    // An empty document deletes the note.
    const std::string testo = reEditor_->document()->isEmpty() ? std::string() : reEditor_->rtf();
    const EsitoNota esito = contesto_.Nota().SalvaNota(AlMotore(documento_), AlMotore(chiave_), testo);
    switch (esito.codice) {
    case TcCollezione::Fatto:
        ImpostaModificato(false);
        emit contesto_.NotaCambiata(documento_, chiave_);
        return true;
    case TcCollezione::SenzaTesto:
        // The key holds no text and neither does the document: nothing is lost.
        Avviso(TestoInterfaccia(9310), 40, platform::MessageIcon::Information);
        ImpostaModificato(false);
        return true;
    case TcCollezione::SolaLettura:
        Avviso(TestoInterfaccia(9320), 15, platform::MessageIcon::Warning);
        return false;
    case TNota::NonAperta:
        Avviso(platform::formatText(TestoInterfaccia(contesto_.Nota().MotivoNonAperta()), documento_), 15,
               platform::MessageIcon::Warning);
        return false;
    default:
        Avviso(platform::formatText(TestoInterfaccia(2143), documento_), 15, platform::MessageIcon::Warning);
        return false;
    }
}

bool TfEditor::InTestoPiano() const
{
    // A document goes back in the format it was read in, whatever its name ends with: a ".md" or
    // ".html" read as plain text is never rewritten as RTF.
    return Tipo() == TipoFinestra::Script || piano_.has_value();
}

namespace {

bool Domanda(const QString& testo)
{
    return platform::showMessage({testo, TestoInterfaccia(20), platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo, platform::MessageAnswer::No}) ==
        platform::MessageAnswer::Yes;
}

}  // namespace

bool TfEditor::SalvaFile()
{
    const std::filesystem::path percorso = Percorso(documento_);
    // Another window or program wrote the file since this window read or saved it: its work is
    // not written over without a word. No keeps the window modified.
    const std::optional<platform::FileStamp> ora = platform::fileStamp(percorso);
    if (letto_ && ora && *ora != *letto_ && !Domanda(platform::formatText(TestoInterfaccia(2148), documento_)))
        return false;
    std::string byte = InTestoPiano() ? TestoFile() : reEditor_->rtf();
    std::error_code motivo;
    if (!SalvaTesto(byte, percorso, &motivo)) {
        QString testo = platform::formatText(TestoInterfaccia(2141), documento_);
        if (const QString perche = MotivoErrore(motivo, percorso); !perche.isEmpty())
            testo += ' ' + perche;
        Avviso(testo, 15, platform::MessageIcon::Error);
        return false;
    }
    letto_ = platform::fileStamp(percorso);
    ImpostaModificato(false);
    // Written whole: from now on the file is what the window shows.
    reEditor_->setReadOnly(false);
    return true;
}

QString TfEditor::FileDaSalvare()
{
    const bool script = Tipo() == TipoFinestra::Script;
    // A document opened read-only keeps its file's bytes: its own name is not offered.
    const bool solaLettura = reEditor_->isReadOnly() && static_cast<int>(Tipo()) > 0 && !documento_.isEmpty();
    platform::FileRequest richiesta;
    richiesta.filter =
        script ? QStringLiteral("Script (*.vbs *.js)") : TestoInterfaccia(1220) + QStringLiteral(" (*.rtf *.txt)");
    richiesta.defaultSuffix = script ? QString() : QStringLiteral("rtf");
    richiesta.folder = contesto_.Servizi().CartellaSalvare(script);
    if (solaLettura)
        richiesta.folder = QFileInfo(documento_).absolutePath();
    else if (static_cast<int>(Tipo()) >= 0 && !documento_.isEmpty())
        richiesta.fileName = documento_;
    const QString scelto = platform::chooseSaveFile(richiesta);
    if (scelto.isEmpty())
        return {};
    const std::optional<platform::FileStamp> file = platform::fileStamp(Percorso(scelto));
    const auto stesso = [&](const QString& altro) {
        const std::optional<platform::FileStamp> suo = platform::fileStamp(Percorso(altro));
        return file && suo && file->device == suo->device && file->inode == suo->inode;
    };
    if (solaLettura && stesso(documento_) && !Domanda(platform::formatText(TestoInterfaccia(2156), scelto)))
        return {};
    const TfEditor* altro = DocumentoAperto(contesto_, scelto, this);
    if (altro && file && !Domanda(platform::formatText(TestoInterfaccia(2149), scelto)))
        return {};
    return scelto;
}

bool TfEditor::FileSalvaCome()
{
    const bool script = Tipo() == TipoFinestra::Script;
    const QString scelto = FileDaSalvare();
    if (scelto.isEmpty())
        return false;
    // A save that fails leaves the window what it was: its name, its kind, its format.
    const auto tipo = Tipo();
    auto documento = documento_;
    auto chiave = chiave_;
    auto piano = piano_;
    auto letto = letto_;
    const QString titolo = windowTitle();
    // The user chose to replace what the file holds.
    letto_.reset();
    if (!Editore(Tipo()) || static_cast<int>(Tipo()) < 0)
        ImpostaTipo(TipoFinestra::Documento);
    documento_ = scelto;
    // A name that says the format decides it; any other name keeps the document's.
    if (scelto.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        piano_.reset();
    else if (scelto.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) && !piano_)
        piano_ = TestoPiano{};
    chiave_.clear();
    if (!SalvaFile()) {
        ImpostaTipo(tipo);
        documento_ = std::move(documento);
        chiave_ = std::move(chiave);
        piano_ = std::move(piano);
        letto_ = std::move(letto);
        setWindowTitle(titolo);
        return false;
    }
    setWindowTitle(QFileInfo(scelto).fileName());
    if (!script)
        contesto_.Servizi().CambiaCartellaSalvare(QFileInfo(scelto).absolutePath());
    return true;
}

void TfEditor::FileChiudi()
{
    // The MDI sub-window asks the editor through its close event.
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sotto->close();
    else
        close();
}

void TfEditor::closeEvent(QCloseEvent* event)
{
    // Nobody to ask: a note keeps its text in its collection; a document's file stays as it was
    // last saved, for only the user may write over it.
    if (contesto_.SenzaDomande()) {
        if (Modificato() && (Tipo() == TipoFinestra::Nota || Tipo() == TipoFinestra::NotaRiferimento))
            SalvaNota();
        event->accept();
        return;
    }
    if (!Modificato() || !Leggi(contesto_.Impostazioni(), impostazioni::ConfermaChiudere)) {
        event->accept();
        return;
    }
    const platform::MessageAnswer risposta = platform::showMessage(
        {platform::formatText(TestoInterfaccia(2140), windowTitle()), TestoInterfaccia(20),
         platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel, platform::MessageAnswer::Yes});
    // A save that was cancelled or failed keeps the window, and the document, open.
    if (risposta == platform::MessageAnswer::Cancel || (risposta == platform::MessageAnswer::Yes && !FileSalva()))
        event->ignore();
    else
        event->accept();
}

void TfEditor::Annulla()
{
    reEditor_->undo();
}

void TfEditor::Cancella()
{
    reEditor_->textCursor().removeSelectedText();
}

void TfEditor::SelezionaTutto()
{
    reEditor_->selectAll();
}

void TfEditor::MostraInArea()
{
    // A new window opens at its designed size, as far as the area allows.
    contesto_.MostraInArea(*this, kMinimo, kIniziale);
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()); cornice && cornice->mdiArea()) {
        // The find and replace dialogs belong to this window: another window made active closes
        // them (the area reports none also when the program only loses the focus).
        connect(cornice->mdiArea(), &QMdiArea::subWindowActivated, this, [this, cornice](QMdiSubWindow* attiva) {
            if (!attiva || attiva == cornice)
                return;
            for (TdlgTrova* dialogo : {dlgTrova_.data(), dlgSostituisci_.data()})
                if (dialogo)
                    dialogo->close();
        });
    }
    reEditor_->setFocus();
}

TfEditor* TfEditor::DiFinestra(QWidget* finestra)
{
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(finestra))
        finestra = sotto->widget();
    return qobject_cast<TfEditor*>(finestra);
}

bool TfEditor::AccettaComando(const QString& nome) const
{
    static const QStringList comandi = {comandi::FileClose1,
                                        comandi::FileSave1,
                                        comandi::FileSaveAs1,
                                        comandi::EditUndo1,
                                        comandi::EditDelete1,
                                        comandi::EditSelectAll1,
                                        comandi::EditCut1,
                                        comandi::EditCopy1,
                                        comandi::EditPaste1,
                                        comandi::EditFind1,
                                        comandi::EditFindNext1,
                                        comandi::EditReplace1,
                                        comandi::EditReplaceNext1,
                                        comandi::FormatFont1,
                                        comandi::FormatParagraph1,
                                        comandi::FormatHypertextVerse1,
                                        comandi::FormatHypertextNote1,
                                        comandi::FormatHypertextFile1,
                                        comandi::FormatHypertextNone1,
                                        comandi::FilePageSetup1,
                                        comandi::FilePreview1,
                                        comandi::FilePrint1,
                                        comandi::FileSend1,
                                        comandi::EditInsert1,
                                        comandi::EditPasteSpecial1,
                                        comandi::FileExport1,
                                        comandi::EditJump1};
    if (!comandi.contains(nome))
        return false;
    // Some wait for something to act on: a selection, something to paste. Find next and Replace
    // next never wait: with no text searched yet they open their dialog.
    const bool selezione = reEditor_->textCursor().hasSelection();
    if (nome == comandi::EditDelete1 || nome.startsWith("FormatHypertext"))
        return selezione;
    if (nome == comandi::EditPasteSpecial1) {
        const QMimeData* appunti = QGuiApplication::clipboard()->mimeData();
        return appunti && !appunti->formats().isEmpty();
    }
    return true;
}

void TfEditor::EseguiComando(const QString& nome)
{
    if (nome == comandi::FileClose1)
        FileChiudi();
    else if (nome == comandi::FileSave1)
        FileSalva();
    else if (nome == comandi::FileSaveAs1)
        FileSalvaCome();
    else if (nome == comandi::EditUndo1)
        Annulla();
    else if (nome == comandi::EditDelete1)
        Cancella();
    else if (nome == comandi::EditSelectAll1)
        SelezionaTutto();
    else if (nome == comandi::EditCut1)
        reEditor_->cut();
    else if (nome == comandi::EditCopy1)
        reEditor_->copy();
    else if (nome == comandi::EditPaste1)
        reEditor_->paste();
    else if (nome == comandi::EditFind1)
        TrovaItemClick();
    else if (nome == comandi::EditFindNext1)
        RipTrovaItemClick();
    else if (nome == comandi::EditReplace1)
        SostituisciItemClick();
    else if (nome == comandi::EditReplaceNext1)
        RipSostItemClick();
    else if (nome == comandi::FileExport1)
        FileEsporta(ConvertitoriProgramma());
    else if (nome == comandi::EditInsert1)
        Inserisci();
    else if (nome == comandi::EditPasteSpecial1)
        IncollaSpeciale();
    else if (nome == comandi::FilePageSetup1)
        FileImpostaStampa();
    else if (nome == comandi::FilePreview1)
        FileAnteprima();
    else if (nome == comandi::FilePrint1)
        FileStampa();
    else if (nome == comandi::FileSend1)
        FileInvia();
    else if (nome == comandi::FormatFont1)
        FormatoFontItemClick();
    else if (nome == comandi::FormatParagraph1)
        ParaStyleClick();
    else if (nome == comandi::FormatHypertextVerse1)
        FormatoIperItemClick(TipoCollegamento::Versetto);
    else if (nome == comandi::FormatHypertextNote1)
        FormatoIperItemClick(TipoCollegamento::Nota);
    else if (nome == comandi::FormatHypertextFile1)
        FormatoIperItemClick(TipoCollegamento::File);
    else if (nome == comandi::FormatHypertextNone1)
        FormatoIperItemClick(TipoCollegamento::Nessuno);
    else if (nome == comandi::EditJump1)
        GestisciIpertesto(contesto_, *reEditor_, 1, Origine());
}

OrigineIpertesto TfEditor::Origine() const
{
    const bool nota = Tipo() == TipoFinestra::Nota || Tipo() == TipoFinestra::NotaRiferimento;
    // A sound started from the document stops when the window closes.
    return {nota ? documento_ : QString(), documento_, const_cast<TfEditor*>(this)};
}
