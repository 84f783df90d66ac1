// The interlinear and right-to-left displays of the translation browse window.
#include "engine/suffissoonline.h"
#include "views/visquorel.h"

#include "app/contesto.h"
#include "app/testomotore.h"
#include "engine/interlineare.h"
#include "engine/ordinedestrasinistra.h"
#include "engine/rifcodificato.h"
#include "engine/rtfstream.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/fontcoding.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/visualorder.h"
#include "views/doppioclic.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

// The language codes that VersioneLingua reports: the two Hebrew ones open the right-to-left pane,
// the Greek one marks a translation that can be the base of an interlinear window.
constexpr int kLinguaEbraico = 100;
constexpr int kLinguaEbraicoTraslitterato = 10;
constexpr int kLinguaGreco = 101;

// A character format for the inserted text; `charset` travels with it as the RtfCharset property,
// 0 unless given.
QTextCharFormat Formato(const QString& famiglia, double punti, int charset = 0)
{
    QTextCharFormat f;
    f.setFontFamilies({famiglia});
    f.setFontPointSize(punti);
    f.setProperty(platform::RtfCharset, charset);
    return f;
}

// The plain text of verse `versetto` of chapter `capitolo` of translation `nome`, rendered with the
// options in force; "" when the translation lacks that verse. The reference alone would not do: a
// translation reads a verse beyond its chapter's end as the chapter's last one.
std::string Piano(TTesto& testo, const std::string& nome, const std::string& riferimento, int capitolo, int versetto)
{
    // While the session lives, the calls on `testo` below work on translation `nome`; a
    // translation that does not open counts as lacking the verse.
    SessioneMotore sessione(testo, nome);
    if (!sessione.Aperta())
        return {};
    // The reference as this translation reads it: for verse 40 of a 36-verse chapter it gives
    // verse 36, so the comparison below returns "".
    const ElencoBrani brani = testo.ConverteRiferimento(riferimento);
    if (CapitoloDiRif(brani) != capitolo || VersettoDiRif(brani) != versetto)
        return {};
    TRTFStream flusso;
    flusso.SetTesto(testo.Brano(riferimento));
    std::string piano = flusso.SenzaFormato();
    // Trailing line breaks are dropped so the verse is one row of its interlinear pair.
    while (!piano.empty() && (piano.back() == '\n' || piano.back() == '\r'))
        piano.pop_back();
    return piano;
}

}  // namespace

void TfVisQuorel::ImpostaSpeciale(TTesto& testo)
{
    // The window's name picks the mode: "Interlineare a " gives 1, "Interlineare da " gives 2, any
    // other name 0.
    interlineare = nomeTesto.starts_with("Interlineare a ") ? 1 : nomeTesto.starts_with("Interlineare da ") ? 2 : 0;
    nomeBase.clear();
    if (interlineare != 0) {
        // The Greek text: the last Greek translation without Genesis, a New Testament.
        for (int i = 1; i <= testo.nVersioni(); ++i) {
            const std::string nome = testo.VersioneNome(i);
            if (EOnline(nome) || nome.starts_with("Interlineare "))
                continue;
            SessioneMotore sessione(testo, nome);
            if (sessione.Aperta() && testo.VersioneLingua() == kLinguaGreco &&
                testo.ConverteRiferimento(testo.Libro(1) + " 1:1").empty())
                nomeBase = nome;
        }
        // With no Greek text to pair with, the window falls back to the normal display.
        if (nomeBase.empty())
            interlineare = 0;
    }
    // The two rows of a verse are composed against measured widths; wrapping them would break the
    // pairing.
    reTesto->setLineWrapMode(interlineare != 0 ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    const int lingua = testo.VersioneLingua();
    // The pane is only for non-interlinear Hebrew texts; a transliterated one gets the pane but
    // keeps `ebraico` false, so the normal font and the user's reference form stay.
    const bool destra = interlineare == 0 && (lingua == kLinguaEbraico || lingua == kLinguaEbraicoTraslitterato);
    ebraico = destra && lingua == kLinguaEbraico;
    // The pane is created once and kept while the translation stays right-to-left; the text under
    // it gives up keyboard focus, and DisponiControlli lays the pane over the text area.
    if (destra && !reDestra) {
        reDestra = new platform::RichTextView(this);
        reDestra->setObjectName("reDestra");
        reDestra->setReadOnly(true);
        reDestra->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        reDestra->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(reDestra, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& dove) { MostraMenu(*reDestra, dove); });
        connect(reDestra, &QTextEdit::selectionChanged, this, [this] {
            if (contesto_.FinestraAttiva() == this)
                contesto_.Comandi().ImpostaAttiva(this);
        });
        RiceviSegnalibri(*reDestra);
        SeguiConDoppioClic(*reDestra, [this] { SeguiIpertesto(); });
        reTesto->setFocusPolicy(Qt::NoFocus);
        DisponiControlli();
        reDestra->show();
    } else if (!destra && reDestra) {
        delete reDestra;
        reDestra = nullptr;
        reTesto->setFocusPolicy(Qt::StrongFocus);
        DisponiControlli();
    }
}

void TfVisQuorel::MostraInterlineare(TTesto& testo)
{
    // The session's options are overwritten: no references, notes or headings, since the verse
    // number is written here.
    TFormato& opzioni = testo.Formato;
    opzioni.SetNomeAzione(0);
    opzioni.SetTitoliSezioni(0);
    opzioni.SetACapoFineRiga(0);
    opzioni.SetNote(qrlNoteNessuna);
    opzioni.SetRifFormato(qrlRifFormatoNessuno);
    reTesto->clear();
    const char separatore = opzioni.RifTipo() == qrlRifTipoDuePunti ? ':' : ',';
    const QString famiglia = DaMotore(opzioni.GetFontNome());
    const double punti = opzioni.FontDimensione();
    const QTextCharFormat greco = Formato(QStringLiteral("Greek"), punti + 3);
    const QTextCharFormat normale = Formato(famiglia, punti);
    // Mode 1 puts the Greek row first, mode 2 the translation first; the Greek font is 3 points
    // larger.
    const QTextCharFormat& f1 = interlineare == 1 ? greco : normale;
    const QTextCharFormat& f2 = interlineare == 1 ? normale : greco;
    QTextCharFormat numero = f1;
    numero.setFontWeight(QFont::Bold);
    const std::string& primo = interlineare == 1 ? nomeBase : nomeTesto;
    const std::string& secondo = interlineare == 1 ? nomeTesto : nomeBase;
    const platform::FontCoding c1 = platform::coding(f1);
    const platform::FontCoding c2 = platform::coding(f2);
    const QFontMetricsF m1(f1.font()), m2(f2.font());
    // The width of a piece of row 1 or 2, decoded and measured in that row's font, which
    // ComponiInterlineare needs to line the rows up.
    const LarghezzaTesto larghezza = [&](int riga, std::string_view t) {
        return riga == 1 ? m1.horizontalAdvance(c1.decode(t)) : m2.horizontalAdvance(c2.decode(t));
    };

    QTextCursor cursore(reTesto->document());
    int l = libro;
    int c = capitolo;
    // Two chapters are shown, starting from the current one; each verse becomes two blocks, with
    // an empty block after each chapter.
    for (int n = 0; n < 2; ++n) {
        // A book this translation has no chapters of shows no verses.
        const int versetti = testo.nCapitoli(l) > 0 ? testo.nVersetti(l, c) : 0;
        for (int m = 1; m <= versetti; ++m) {
            const std::string riferimento =
                testo.PrimaAbbreviazioneRiconosciuta(l) + std::to_string(c) + separatore + std::to_string(m);
            VersettoInterlineare v{.direzione = interlineare,
                                   .capitolo = c,
                                   .versetto = m,
                                   .separatore = separatore,
                                   .dati = testo.TestoInterlineare(nomeTesto, l, c, m),
                                   .primaRiga = Piano(testo, primo, riferimento, c, m),
                                   .secondaRiga = Piano(testo, secondo, riferimento, c, m)};
            const QString cifre = QString::number(m);
            // The first row begins after the bold number and a space; its width is passed so the
            // composition can account for it.
            v.inizio =
                QFontMetricsF(numero.font()).horizontalAdvance(cifre) + m1.horizontalAdvance(QStringLiteral(" "));
            const RigheInterlineari righe = ComponiInterlineare(v, larghezza);
            cursore.insertText(cifre, numero);
            cursore.insertText(QStringLiteral(" ") + c1.decode(righe.prima), f1);
            cursore.insertBlock();
            cursore.insertText(c2.decode(righe.seconda), f2);
            cursore.insertBlock();
        }
        cursore.insertBlock();
        // After a book's last chapter the next book starts at chapter 1.
        if (c < testo.nCapitoli(l)) {
            ++c;
        } else {
            ++l;
            c = 1;
        }
    }
}

void TfVisQuorel::RiempiDestra()
{
    if (!reDestra)
        return;
    // The pane is rebuilt from the text's laid-out lines, so it follows every render and every
    // change of width.
    CursoreAttesa cursore(true);
    const platform::RichTextView::UpdateLock blocco(*reDestra);
    reDestra->clear();
    FormaRiferimenti riferimenti;
    QString intestazione;
    {
        SessioneMotore sessione = Sessione();
        TTesto& testo = sessione.Testo();
        // References in the form the render wrote them, so TogliLibroECapitolo can find and strip
        // them from each line.
        riferimenti = FormaRiferimentiDi(testo, FormaRiferimentoMostrata(testo));
        const int tipo = testo.Formato.RifTipo();
        const char separatore = tipo == qrlRifTipoDuePunti ? ':' : ',';
        // The heading, e.g. book "Mark", chapter 4, verse 3 gives "Mark 4:3" with the colon type,
        // or "Mark, 4,3" with the citation type.
        intestazione = DaMotore(testo.Libro(libro)) + (tipo == qrlRifTipoCitazione ? ", " : " ") +
            QString::number(capitolo) + QChar(separatore) + QString::number(versetto);
    }
    const QTextCharFormat normale = Formato(reTesto->font().family(), reTesto->font().pointSizeF());
    const QTextCharFormat testo =
        ebraico ? Formato(QStringLiteral("Vodevedu"), reTesto->font().pointSizeF() + 6, 2) : normale;
    const platform::FontCoding coding = platform::coding(testo);
    QTextBlockFormat riga;
    // Lines are right-aligned whatever their direction, and left-to-right layout keeps Qt from
    // reordering text that is already in display order.
    riga.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    riga.setLayoutDirection(Qt::LeftToRight);
    QTextCursor scrivi(reDestra->document());
    scrivi.setBlockFormat(riga);
    scrivi.insertText(intestazione, normale);
    // Every laid-out line of the text, as bytes, reordered for reading from the right.
    const std::string byte = platform::documentBytes(*reTesto->document());
    QAbstractTextDocumentLayout* impaginazione = reTesto->document()->documentLayout();
    auto aggiungi = [&](const std::string& pezzo) {
        const std::string ordinata = OrdineDestraSinistra(TogliLibroECapitolo(pezzo, riferimenti), ebraico);
        scrivi.insertBlock(riga);
        scrivi.insertText(platform::keptInDisplayOrder(coding.decode(ordinata)), testo);
    };
    for (QTextBlock b = reTesto->document()->begin(); b.isValid(); b = b.next()) {
        // Asking for the bounding rectangle makes the layout lay out the block, so its lines exist
        // below.
        impaginazione->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        const auto inizio = static_cast<size_t>(b.position());
        // A text never laid out (a window not shown yet) has its paragraphs as lines.
        if (!layout || layout->lineCount() == 0) {
            // The length counts the block separator, which is left out.
            aggiungi(byte.substr(inizio, static_cast<size_t>(b.length() - 1)));
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine linea = layout->lineAt(i);
            aggiungi(
                byte.substr(inizio + static_cast<size_t>(linea.textStart()), static_cast<size_t>(linea.textLength())));
        }
    }
    // The caret goes back to the start so the pane opens on its heading.
    reDestra->moveCursor(QTextCursor::Start);
}
