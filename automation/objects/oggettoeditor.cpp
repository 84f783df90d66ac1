/*
 * Carries a script's reads and writes to the bound editor window's rich text view. Each member
 * first asks Vista for the view, which records the failure and yields nullptr when there is no
 * window or it is closing, then works through the view's cursor, character format or load and save
 * routines. Text going out has its line ends turned into CR LF, text coming in into LF. Opening a
 * file goes through the same waited read and sliced RTF load as the window's own, and Protetto
 * turns a throw in RTF work into the member's failure.
 */
#include "automation/objects/oggettoeditor.h"

#include "app/attesacaricamento.h"
#include "app/testomotore.h"
#include "app/tipofinestra.h"
#include "automation/objects/argomenti.h"
#include "editor/editor.h"
#include "editor/lettura.h"
#include "editor/testopiano.h"
#include "engine/salvatesto.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/motivoerrore.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"

#include <QColor>
#include <QFileInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>

namespace {

// 2^24, the count of 0xBBGGRR values: SetSelColore reduces any int modulo it.
constexpr qint64 kColori = 16777216;

// An LF already preceded by CR becomes CR CR LF at the third step, and the last step folds it
// back: "a\r\nb" goes to "a\r\r\nb", then to "a\r\nb". A lone CR is left as it is.
QString ConCrLf(QString testo)
{
    return testo.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
        .replace(QChar::LineSeparator, QStringLiteral("\r\n"))
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        .replace(QStringLiteral("\r\r\n"), QStringLiteral("\r\n"));
}

// CR LF, CR or LF: one line end each.
QString ConLf(QString testo)
{
    // CR LF goes first: replacing CR first would turn "a\r\nb" into "a\n\nb", two line ends for
    // one.
    return testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

}  // namespace

OggettoEditor::OggettoEditor(ContestoApplicazione& contesto, QObject* parent) : OggettoAutomazione(contesto, parent) { }

OggettoEditor::~OggettoEditor() = default;

// Only a window whose type Editore accepts is bound. legato_ stays true from then on, so Vista
// tells a window that went from one never bound.
bool OggettoEditor::LegaEditor(TfEditor* editor)
{
    if (!editor || !Editore(editor->Tipo()))
        return false;
    editor_ = editor;
    legato_ = true;
    return true;
}

platform::RichTextView* OggettoEditor::Vista()
{
    // A window closed while the program waits stays whole until the wait is over: it has closed
    // all the same.
    if (!editor_ || platform::NestedWait::Going(editor_)) {
        // legato_ picks the message: 30603 once a window was bound, 30602 when none ever was.
        Fallisce(TestoInterfaccia(legato_ ? 30603 : 30602));
        return nullptr;
    }
    return &editor_->Editor();
}

void OggettoEditor::Modificato()
{
    // Callers reach it only after Vista returned a view, so editor_ is set.
    editor_->ImpostaModificato(true);
}

QString OggettoEditor::SelTesto()
{
    platform::RichTextView* vista = Vista();
    return vista ? ConCrLf(vista->selectedPlainText()) : QString();
}

void OggettoEditor::SetSelTesto(const QString& Testo)
{
    if (platform::RichTextView* vista = Vista())
        vista->textCursor().insertText(ConLf(Testo));
}

int OggettoEditor::SelInizio()
{
    platform::RichTextView* vista = Vista();
    // With no selection this is the caret's position.
    return vista ? vista->textCursor().selectionStart() : 0;
}

void OggettoEditor::SetSelInizio(int inizio)
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return;
    QTextCursor cursore = vista->textCursor();
    // characterCount includes the final paragraph separator, past the last caret position; an
    // empty document gives 1, so fine is 0.
    const int fine = vista->document()->characterCount() - 1;
    cursore.setPosition(std::clamp(inizio, 0, fine));
    vista->setTextCursor(cursore);
}

int OggettoEditor::SelLunghezza()
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return 0;
    const QTextCursor cursore = vista->textCursor();
    return cursore.selectionEnd() - cursore.selectionStart();
}

void OggettoEditor::SetSelLunghezza(int lung)
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return;
    QTextCursor cursore = vista->textCursor();
    const int inizio = cursore.selectionStart();
    const int fine = vista->document()->characterCount() - 1;
    cursore.setPosition(inizio);
    // A negative length selects nothing, and the end is held to the document's: in "abc" (fine 3)
    // from 1 with length 10, clamp(11, 1, 3) gives 3 and "bc" is selected.
    cursore.setPosition(std::clamp(inizio + std::max(lung, 0), inizio, fine), QTextCursor::KeepAnchor);
    vista->setTextCursor(cursore);
}

QString OggettoEditor::Testo()
{
    platform::RichTextView* vista = Vista();
    return vista ? ConCrLf(vista->plainText()) : QString();
}

void OggettoEditor::SetTesto(const QString& Testo)
{
    // As one step of the document's undo: a script never takes a draft away for good.
    if (platform::RichTextView* vista = Vista()) {
        vista->replacePlainText(ConLf(Testo));
        Modificato();
    }
}

QString OggettoEditor::TestoRTF()
{
    return Protetto(QString(), [this] {
        platform::RichTextView* vista = Vista();
        if (!vista)
            return QString();
        const std::string rtf = vista->rtf();
        // The RTF is cut at its first NUL byte before DaMotore converts it; with none, find gives
        // npos and substr keeps the whole.
        return DaMotore(rtf.substr(0, rtf.find('\0')));
    });
}

void OggettoEditor::SetTestoRTF(const QString& Testo)
{
    Protetto([&] {
        if (platform::RichTextView* vista = Vista()) {
            vista->replaceRtf(AlMotore(Testo));
            Modificato();
        }
    });
}

void OggettoEditor::Taglia()
{
    if (platform::RichTextView* vista = Vista())
        vista->cut();
}

void OggettoEditor::Copia()
{
    if (platform::RichTextView* vista = Vista())
        vista->copy();
}

void OggettoEditor::Incolla()
{
    if (platform::RichTextView* vista = Vista())
        vista->paste();
}

void OggettoEditor::Apri(const QString& NomeFile)
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return;
    // A path too long and one that is no regular file get the same message.
    if (!argomenti::Percorso(NomeFile) || !QFileInfo(NomeFile).isFile()) {
        Fallisce(QStringLiteral("Il file ") + NomeFile + QStringLiteral(" non esiste."));
        return;
    }
    // A file is read, and a document loaded, as File > Open does it: a long one in slices, the
    // program answering meanwhile, with the progress window past a second. Like that load, it is no
    // edit that undo takes back.
    const QPointer<TfEditor> editor = editor_;
    // Stopped from the progress window, or the window went meanwhile. A part left showing would be
    // saved as the whole: the window closes, as a stopped File > Open shows none.
    const auto fermato = [&] {
        // The window is closed only while it exists and is not held by a nested wait; clearing its
        // modified flag first keeps the close from asking to keep the partial content.
        if (editor && !platform::NestedWait::Going(editor)) {
            editor->ImpostaModificato(false);
            editor->FileChiudi();
        }
        Fallisce(TestoInterfaccia(30603));
    };
    std::string testo;
    // editor is set here: Vista returned a view, so editor_ was not null.
    switch (LeggiAttendendo(contesto_, *editor, std::filesystem::path(NomeFile.toStdU16String()), NomeFile, testo)) {
    case Lettura::Letta:
        break;
    case Lettura::NonLetta:
        Fallisce(platform::formatText(TestoInterfaccia(2142), NomeFile));
        return;
    case Lettura::TroppoGrande:
        Fallisce(platform::formatText(TestoInterfaccia(30823), NomeFile));
        return;
    case Lettura::Fermata:
        fermato();
        return;
    }
    // Content that does not start with "{\rtf" is read as plain text.
    if (!testo.starts_with("{\\rtf")) {
        Protetto([&] {
            vista->replacePlainText(TestoPiano::Leggi(testo).testo);
            Modificato();
        });
        return;
    }
    Protetto([&] {
        {
            const platform::RichTextView::UpdateLock blocco(*vista);
            vista->loadRtfInSlices(std::move(testo));
        }
        // A stopped load, or a window gone during the wait, ends as a stopped read does.
        if (!AttendiCaricamento(contesto_, *vista, NomeFile)) {
            fermato();
            return;
        }
        vista->moveCursor(QTextCursor::Start);
        editor->ImpostaModificato(true);
    });
}

void OggettoEditor::Salva(const QString& NomeFile)
{
    platform::RichTextView* vista = Vista();
    // An empty name does nothing and records no failure, as does a No to the question below.
    if (!vista || NomeFile.isEmpty())
        return;
    if (!argomenti::Percorso(NomeFile)) {
        Fallisce(platform::formatText(TestoInterfaccia(2141), NomeFile));
        return;
    }
    if (QFileInfo::exists(NomeFile) &&
        platform::showMessage({QStringLiteral("Questa file esiste già. Sostituire il file esistente?"),
                               QStringLiteral("Sostituire file?"), platform::MessageIcon::Question,
                               platform::MessageButtons::YesNo, platform::MessageAnswer::Yes}) !=
            platform::MessageAnswer::Yes)
        return;
    // The question may have run the event loop: the window may have gone meanwhile.
    vista = Vista();
    if (!vista)
        return;
    std::string rtf = vista->rtf();
    const std::filesystem::path percorso(NomeFile.toStdU16String());
    std::error_code motivo;
    if (SalvaTesto(rtf, percorso, &motivo))
        return;
    // The reason the window's own save gives.
    QString testo = platform::formatText(TestoInterfaccia(2141), NomeFile);
    // MotivoErrore may give nothing; then only the base message is reported.
    if (const QString perche = MotivoErrore(motivo, percorso); !perche.isEmpty())
        testo += ' ' + perche;
    Fallisce(testo);
}

namespace {

QTextCharFormat Formato(const platform::RichTextView& vista)
{
    return vista.currentCharFormat();
}

}  // namespace

bool OggettoEditor::SelGrassetto()
{
    platform::RichTextView* vista = Vista();
    // Heavier weights than Bold count as bold too.
    return vista && Formato(*vista).fontWeight() >= QFont::Bold;
}

void OggettoEditor::Unisci(const QTextCharFormat& formato)
{
    // With a selection it takes the change; without one, the text typed next does.
    if (platform::RichTextView* vista = Vista())
        vista->mergeCurrentCharFormat(formato);
}

void OggettoEditor::SetSelGrassetto(bool Value)
{
    QTextCharFormat f;
    f.setFontWeight(Value ? QFont::Bold : QFont::Normal);
    Unisci(f);
}

bool OggettoEditor::SelCorsivo()
{
    platform::RichTextView* vista = Vista();
    return vista && Formato(*vista).fontItalic();
}

void OggettoEditor::SetSelCorsivo(bool Value)
{
    QTextCharFormat f;
    f.setFontItalic(Value);
    Unisci(f);
}

bool OggettoEditor::SelSottolineato()
{
    platform::RichTextView* vista = Vista();
    return vista && Formato(*vista).fontUnderline();
}

void OggettoEditor::SetSelSottolineato(bool Value)
{
    QTextCharFormat f;
    f.setFontUnderline(Value);
    Unisci(f);
}

QString OggettoEditor::SelFontNome()
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return QString();
    const QStringList famiglie = Formato(*vista).fontFamilies().toStringList();
    // With no family of its own, the text shows in the document's default font.
    return famiglie.isEmpty() ? vista->document()->defaultFont().family() : famiglie.first();
}

void OggettoEditor::SetSelFontNome(const QString& Value)
{
    QTextCharFormat f;
    f.setFontFamilies({Value});
    Unisci(f);
}

int OggettoEditor::SelFontDim()
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return 0;
    const qreal punti = Formato(*vista).fontPointSize();
    // An unset size reads as 0 and falls back to the default font's; 10.5 points rounds to 11.
    return qRound(punti > 0 ? punti : vista->document()->defaultFont().pointSizeF());
}

void OggettoEditor::SetSelFontDim(int Value)
{
    if (!DimensioneFont(Value))
        return;
    QTextCharFormat f;
    f.setFontPointSize(Value);
    Unisci(f);
}

int OggettoEditor::SelColore()
{
    platform::RichTextView* vista = Vista();
    if (!vista)
        return 0;
    const QTextCharFormat f = Formato(*vista);
    // Text without a colour of its own shows in the view's text colour.
    const QColor colore =
        f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : vista->palette().text().color();
    // Red takes the low byte: pure red gives 255, pure blue 0xFF0000.
    return colore.red() | colore.green() << 8 | colore.blue() << 16;
}

void OggettoEditor::SetSelColore(int Value)
{
    // The double modulo brings negatives into range too: -256 gives 0xFFFF00, red 0 with green and
    // blue 255, cyan; 16777216 gives 0, black.
    const qint64 bgr = ((static_cast<qint64>(Value) % kColori) + kColori) % kColori;
    QTextCharFormat f;
    f.setForeground(
        QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF)));
    Unisci(f);
}
