// The options pages of the display format (example, text, references, word styles and font) and
// of results and saving: what they show and what OK does with them.
#include "shell/opzioni.h"

#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "platform/ui/testoricco.h"
#include "shell/opzionicontrolli.h"
#include "shell/principale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Book 43 (John) is the example; a translation without it shows Genesis.
constexpr int kLibroEsempio = 43;
// The language number that AggiornaEsempio compares with the text's VersioneLingua: for it the
// example keeps the text's own font family and only has its size set, four points larger.
constexpr int kLinguaGreca = 101;

// Turns a radio group's checked id into the 1-based value that the format stores, so item 0 gives
// 1. With no button checked, checkedId() is -1 and the result is 0.
std::uint8_t Valore(const QButtonGroup& gruppo)
{
    return static_cast<std::uint8_t>(gruppo.checkedId() + 1);
}

}  // namespace

// Example: libro "John" with rifTipo 1 gives "John 1:1-5", with 2 gives "John 1,1-5", and with 3
// gives "John, 1, 1-5". Any other type gets the colon form.
QString TfOpzioni::RiferimentoEsempio(const QString& libro, int rifTipo)
{
    const QString separatore = rifTipo == 2 ? "," : rifTipo == 3 ? ", " : ":";
    const QString dopoLibro = rifTipo == 3 ? ", " : " ";
    return libro + dopoLibro + "1" + separatore + "1-5";
}

// The page holds only a read-only rich-text view. AggiornaEsempio fills it when page 1 is shown
// and again when the font, the reference style or the searched translation changes.
QWidget* TfOpzioni::PaginaEsempio()
{
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    colonna->addWidget(EtichettaOpzione(pagina, "etiEsempio", 6260));
    reEsempio = new platform::RichTextView(pagina);
    reEsempio->setObjectName("reEsempio");
    reEsempio->setReadOnly(true);
    ImpostaSuggerimento(reEsempio, TestoInterfaccia(6261));
    colonna->addWidget(reEsempio, 1);
    return pagina;
}

QWidget* TfOpzioni::PaginaTesto()
{
    // Each control starts from the engine's current format. The radio values are 1-based there, so
    // each item index is the stored value minus 1.
    const TFormato& f = principale_.Contesto().Testo().Formato;
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    cbTitolo = CasellaOpzione(pagina, "cbTitolo", 6140, 6141);
    cbTitolo->setChecked(f.NomeAzione());
    colonna->addWidget(cbTitolo);
    rgTesto = GruppoOpzioni(*colonna, "rgTesto", 6150, 6151, {6152, 6154, 6156});
    Seleziona(*rgTesto, f.Testo() - 1);
    rgNote = GruppoOpzioni(*colonna, "rgNote", 6160, 6168, {6162, 6164, 6166});
    Seleziona(*rgNote, f.Note() - 1);
    cbTestoTit = CasellaOpzione(pagina, "cbTestoTit", 6143, 6144);
    cbTestoTit->setChecked(f.TitoliSezioni());
    cbFineRiga = CasellaOpzione(pagina, "cbFineRiga", 6146, 6147);
    cbFineRiga->setChecked(f.ACapoFineRiga());
    colonna->addWidget(cbTestoTit);
    colonna->addWidget(cbFineRiga);
    colonna->addStretch();
    return pagina;
}

QWidget* TfOpzioni::PaginaRiferimenti()
{
    const TFormato& f = principale_.Contesto().Testo().Formato;
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    // The reference types are captioned by fixed sample texts rather than interface texts, in the
    // order of RifTipo 1 to 3.
    rgRifTipo = GruppoOpzioni(*colonna, "rgRifTipo", 6715, 6716, {}, {"&1P 5:2,6-7", "1&P 5,2.6-7", "1P, &5, 2.6-7:"});
    Seleziona(*rgRifTipo, f.RifTipo() - 1);
    rgRifForm = GruppoOpzioni(*colonna, "rgRifForm", 6720, 6728, {6722, 6724, 6726});
    Seleziona(*rgRifForm, f.RifFormato() - 1);
    rgRifPosto = GruppoOpzioni(*colonna, "rgRifPosto", 6730, 6735, {6732, 6733, 6734});
    Seleziona(*rgRifPosto, f.RifPosto() - 1);
    cbRifApice = CasellaOpzione(pagina, "cbRifApice", 6736, 6737);
    cbRifApice->setChecked(f.RifApice());
    cbContesto = CasellaOpzione(pagina, "cbContesto", 6740, 6741);
    cbContesto->setChecked(f.Contesto());
    colonna->addWidget(cbRifApice);
    colonna->addWidget(cbContesto);
    colonna->addStretch();
    return pagina;
}

QWidget* TfOpzioni::PaginaParole()
{
    const TFormato& f = principale_.Contesto().Testo().Formato;
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    auto* gbFormatoParole = new QGroupBox(TestoInterfaccia(6210), pagina);
    gbFormatoParole->setObjectName("gbFormatoParole");
    ImpostaSuggerimento(gbFormatoParole, TestoInterfaccia(6211));
    auto* griglia = new QGridLayout(gbFormatoParole);
    griglia->addWidget(EtichettaOpzione(gbFormatoParole, "etiStili", 6215), 0, 1, 1, 3);
    // One row for each styled kind of word: its label, the style it starts from, and the object
    // names of its bold, italic and underline boxes.
    const struct {
        const char* etichetta;
        int testo;
        const TStile* stile;
        const char* nomi[3];
    } righe[] = {{"etiRicercate", 6220, &f.ParoleRicercate, {"cbPRG", "cbPRC", "cbPRS"}},
                 {"etiSpeciali", 6223, &f.ParoleSpeciali, {"cbPSG", "cbPSC", "cbPSS"}},
                 {"etiRifer", 6226, &f.Riferimenti, {"cbRifG", "cbRifC", "cbRifS"}}};
    // Each box under the heading's word, by its initial in the interface language.
    const QStringList stili = TestoInterfaccia(6215).split(u',');
    for (int r = 0; r < 3; ++r) {
        griglia->addWidget(EtichettaOpzione(gbFormatoParole, righe[r].etichetta, righe[r].testo), r + 1, 0);
        const std::uint8_t valori[] = {righe[r].stile->Grassetto, righe[r].stile->Corsivo,
                                       righe[r].stile->Sottolineato};
        for (int k = 0; k < 3; ++k) {
            // Text 6215 is split into three comma-separated words. With any other count, every box
            // gets an empty caption and an empty hint. Otherwise each box's caption is the
            // upper-cased first letter of its word, and the whole word is the hint.
            const QString stile = stili.size() == 3 ? stili[k].trimmed() : QString();
            auto* casella = new QCheckBox(stile.left(1).toUpper(), gbFormatoParole);
            casella->setToolTip(stile);
            casella->setObjectName(righe[r].nomi[k]);
            casella->setChecked(valori[k] != 0);
            // The box's own font shows its style: the first column is bold, the second italic and
            // the third underlined.
            QFont carattere = casella->font();
            carattere.setBold(k == 0);
            carattere.setItalic(k == 1);
            carattere.setUnderline(k == 2);
            casella->setFont(carattere);
            // cbParole is filled row by row at index r * 3 + k, so 0 to 2 belong to the searched
            // words, 3 to 5 to the special words, and 6 to 8 to the reference style.
            cbParole[r * 3 + k] = casella;
            griglia->addWidget(casella, r + 1, k + 1);
        }
    }
    // A wider page gives the room after the boxes, which stay by their labels.
    griglia->setColumnStretch(4, 1);
    // Only the reference boxes act at once. cbRifClick writes them into the engine's format, and
    // closeEvent puts that style back from StileRiferimenti unless OK ran.
    for (int k = 6; k < 9; ++k)
        connect(cbParole[k], &QCheckBox::toggled, this, &TfOpzioni::cbRifClick);
    colonna->addWidget(gbFormatoParole);

    auto* gbCara = new QGroupBox(TestoInterfaccia(6240), pagina);
    gbCara->setObjectName("gbCara");
    auto* riga = new QHBoxLayout(gbCara);
    cbFontNome = new QFontComboBox(gbCara);
    cbFontNome->setObjectName("cbFontNome");
    ImpostaSuggerimento(cbFontNome, TestoInterfaccia(6241));
    const QString nome = DaMotore(f.GetFontNome());
    // A font that is not in the list still shows, as edit text; MatchFixedString compares the
    // names without regard to case.
    if (const int i = cbFontNome->findText(nome, Qt::MatchFixedString); i >= 0)
        cbFontNome->setCurrentIndex(i);
    else
        cbFontNome->setEditText(nome);
    riga->addWidget(cbFontNome, 1);
    QLabel* etiDimPredef = EtichettaOpzione(gbCara, "etiDimPredef", 6245);
    riga->addWidget(etiDimPredef);
    cbFontAlt = new QComboBox(gbCara);
    etiDimPredef->setBuddy(cbFontAlt);
    cbFontAlt->setObjectName("cbFontAlt");
    cbFontAlt->setEditable(true);
    // Sizes 7 to 14 are offered, but the box is editable, so the current size shows as edit text
    // even when it lies outside that range.
    for (int punti = 7; punti <= 14; ++punti)
        cbFontAlt->addItem(QString::number(punti));
    cbFontAlt->setEditText(QString::number(f.FontDimensione()));
    ImpostaSuggerimento(cbFontAlt, TestoInterfaccia(6246));
    riga->addWidget(cbFontAlt);
    connect(cbFontNome, &QComboBox::currentTextChanged, this, &TfOpzioni::AggiornaEsempio);
    connect(cbFontAlt, &QComboBox::currentTextChanged, this, &TfOpzioni::AggiornaEsempio);
    colonna->addWidget(gbCara);
    colonna->addStretch();
    return pagina;
}

QWidget* TfOpzioni::PaginaRisultati()
{
    const platform::Settings& registro = principale_.Contesto().Impostazioni();
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    rgFinRisultati = GruppoOpzioni(*colonna, "rgFinRisultati", 6310, 6311, {6314, 6317});
    // FinRisultati is stored as the item index itself (0 or 1), unlike the format values, so no
    // offset is applied here or in ApplicaRisultati.
    Seleziona(*rgFinRisultati, Leggi(registro, impostazioni::FinRisultati));
    cbConferma = CasellaOpzione(pagina, "cbConferma", 6320, 6322);
    cbConferma->setChecked(Leggi(registro, impostazioni::ConfermaChiudere));
    colonna->addWidget(cbConferma);
    colonna->addWidget(EtichettaOpzione(pagina, "etiConferma", 6321));
    auto* gbDirSalvare = new QGroupBox(TestoInterfaccia(6330), pagina);
    gbDirSalvare->setObjectName("gbDirSalvare");
    auto* riga = new QHBoxLayout(gbDirSalvare);
    // A deep folder shows shortened in the middle, whole in its tip: the dialog keeps to the screen.
    etiDirSalvare = new platform::ElidedLabel(principale_.DirSalvare, gbDirSalvare);
    etiDirSalvare->setObjectName("etiDirSalvare");
    riga->addWidget(etiDirSalvare, 1);
    auto* pulDirSalvare = new QPushButton(TestoInterfaccia(6331), gbDirSalvare);
    pulDirSalvare->setObjectName("pulDirSalvare");
    ImpostaSuggerimento(pulDirSalvare, TestoInterfaccia(6332));
    connect(pulDirSalvare, &QPushButton::clicked, this, &TfOpzioni::pulDirSalvareClick);
    riga->addWidget(pulDirSalvare);
    colonna->addWidget(gbDirSalvare);
    colonna->addStretch();
    return pagina;
}

void TfOpzioni::AggiornaEsempio()
{
    ContestoApplicazione& contesto = principale_.Contesto();
    // The example works in a session of its own: the engine's current translation and options
    // are the same afterwards.
    SessioneMotore sessione = contesto.Sessione(TraduzioneScelta());
    // When no session can be opened for the chosen translation, the example is left empty.
    if (!sessione.Aperta()) {
        reEsempio->clear();
        return;
    }
    TTesto& testo = sessione.Testo();
    TFormato& f = sessione.Formato();
    // The reference is written in the punctuation of the type chosen on the page, and the
    // session's format is set to that type before the engine parses it back.
    const int rifTipo = rgRifTipo->checkedId() + 1;
    std::string riferimento = AlMotore(RiferimentoEsempio(DaMotore(testo.Libro(kLibroEsempio)), rifTipo));
    f.SetRifTipo(static_cast<std::uint8_t>(rifTipo));
    // An empty conversion means the translation has no book 43, so the example falls back to book
    // 1 in the same punctuation.
    if (testo.ConverteRiferimento(riferimento).empty())
        riferimento = AlMotore(RiferimentoEsempio(DaMotore(testo.Libro(1)), rifTipo));
    // The page's choices go only into the session's format. The engine's own format is written in
    // ApplicaFormato, apart from the reference style that cbRifClick changes at once.
    f.SetTitoliSezioni(cbTestoTit->isChecked());
    f.SetACapoFineRiga(cbFineRiga->isChecked());
    f.SetRifApice(cbRifApice->isChecked());
    f.SetTesto(Valore(*rgTesto));
    f.SetRifFormato(Valore(*rgRifForm));
    f.SetRifPosto(Valore(*rgRifPosto));
    f.SetNote(Valore(*rgNote));
    f.SetNomeAzione(cbTitolo->isChecked());
    CaricaRTF(*reEsempio, testo.Brano(riferimento));

    // The font is laid over the whole loaded passage afterwards. For kLinguaGreca only the size is
    // set, four points above the chosen size, so 10 gives 14. Any other language gets the chosen
    // family and size. A size that is not a positive number leaves the loaded size as it is.
    bool numero = false;
    const int punti = cbFontAlt->currentText().toInt(&numero);
    QTextCursor tutto(reEsempio->document());
    tutto.select(QTextCursor::Document);
    QTextCharFormat carattere;
    if (testo.VersioneLingua() == kLinguaGreca) {
        if (numero && punti > 0)
            carattere.setFontPointSize(punti + 4);
    } else {
        if (!cbFontNome->currentText().isEmpty())
            carattere.setFontFamilies({cbFontNome->currentText()});
        if (numero && punti > 0)
            carattere.setFontPointSize(punti);
    }
    tutto.mergeCharFormat(carattere);
    // Moves the view back to the start so that the example opens at its first line.
    reEsempio->setCaretPosition(0);
}

void TfOpzioni::cbRifClick()
{
    // Writes into the engine's own reference style, not into a session, so the browse windows see
    // it before OK. closeEvent restores it from StileRiferimenti if the dialog closes without OK.
    TStile& stile = principale_.MotoreModificabile().Formato.Riferimenti;
    stile.Grassetto = cbParole[6]->isChecked();
    stile.Corsivo = cbParole[7]->isChecked();
    stile.Sottolineato = cbParole[8]->isChecked();
    AggiornaEsempio();
}

void TfOpzioni::pulDirSalvareClick()
{
    const platform::NestedWait attesa;
    const QString cartella =
        QFileDialog::getExistingDirectory(this, SenzaAcceleratori(TestoInterfaccia(6330)), etiDirSalvare->text());
    // A cancelled folder dialog returns an empty string, and the folder shown stays as it was.
    if (!cartella.isEmpty())
        etiDirSalvare->setText(cartella);
}

// Writes every format control into the engine's format. In the loop, cbParole index i maps to
// style i / 3 and attribute i % 3; for example, 7 is the reference style's italic.
void TfOpzioni::ApplicaFormato()
{
    TFormato& f = principale_.MotoreModificabile().Formato;
    f.SetRifApice(cbRifApice->isChecked());
    f.SetContesto(cbContesto->isChecked());
    f.SetRifTipo(Valore(*rgRifTipo));
    f.SetRifFormato(Valore(*rgRifForm));
    f.SetRifPosto(Valore(*rgRifPosto));
    f.SetTesto(Valore(*rgTesto));
    f.SetNote(Valore(*rgNote));
    f.SetNomeAzione(cbTitolo->isChecked());
    f.SetTitoliSezioni(cbTestoTit->isChecked());
    f.SetACapoFineRiga(cbFineRiga->isChecked());
    TStile* stili[] = {&f.ParoleRicercate, &f.ParoleSpeciali, &f.Riferimenti};
    for (int i = 0; i < 9; ++i) {
        TStile& stile = *stili[i / 3];
        (i % 3 == 0 ? stile.Grassetto : i % 3 == 1 ? stile.Corsivo : stile.Sottolineato) = cbParole[i]->isChecked();
    }
    // An empty font name keeps the current font.
    if (!cbFontNome->currentText().isEmpty())
        f.SetFontNome(AlMotore(cbFontNome->currentText()));
    if (!cbFontAlt->currentText().isEmpty()) {
        bool numero = false;
        const int punti = cbFontAlt->currentText().toInt(&numero);
        // A size text that is not a number becomes 10; an empty text keeps the current size.
        f.SetFontDimensione(numero ? punti : 10);
    }
}

void TfOpzioni::ApplicaRisultati()
{
    platform::Settings& registro = principale_.Contesto().Impostazioni();
    Scrivi(registro, impostazioni::ConfermaChiudere, cbConferma->isChecked());
    // With no item checked, item 0 is stored.
    Scrivi(registro, impostazioni::FinRisultati, std::max(rgFinRisultati->checkedId(), 0));
    // The label's text is the folder to save in, either as opened or as chosen through
    // pulDirSalvareClick.
    principale_.CambiaCartellaSalvare(etiDirSalvare->text());
}
