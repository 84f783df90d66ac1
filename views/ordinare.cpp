/*
 * Runs the sort-a-key tool. The constructor lists the open document and results windows in
 * lbSchermo, keeping documenti_ in the same order, and falls back to the file source when there
 * are none. On a run, LeggiRighe draws the key's lines from the file or the chosen window, and
 * bEseguiClick builds the title and language from the first line. OrdinaChiave sorts the lines
 * with the spin box's count as threshold. The result opens as an RTF results document, and then
 * the tool closes.
 */
#include "views/ordinare.h"

#include "app/apristrumento.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/limitifile.h"
#include "app/progresso.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "engine/chiave.h"
#include "engine/documentortf.h"
#include "engine/testo.h"
#include "platform/rtf/rtfdocument.h"
#include "platform/rtf/rtfreader.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "views/inputrecenti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <optional>

namespace {

// `nome`, when given, follows the message on a line of its own.
void Avvisa(int messaggio, const QString& nome = {})
{
    const QString testo = nome.isEmpty() ? TestoInterfaccia(messaggio) : TestoInterfaccia(messaggio) + "\n" + nome;
    platform::showMessage({testo, TestoInterfaccia(15), platform::MessageIcon::Warning});
}

}  // namespace

TfOrdinare::TfOrdinare(ContestoApplicazione& contesto, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("Ordinare");
    ImpostaGuida(contesto, 5400);
    auto* etiOrdinaDa = new QLabel(TestoInterfaccia(5505), Bevel1);
    rbFile = new QRadioButton(TestoInterfaccia(5510), Bevel1);
    rbFile->setObjectName("rbFile");
    ImpostaSuggerimento(rbFile, TestoInterfaccia(5511));
    edFile = new QLineEdit(Bevel1);
    edFile->setObjectName("edFile");
    ImpostaSuggerimento(edFile, TestoInterfaccia(5521));
    butSfoglia = new QPushButton(TestoInterfaccia(5530), Bevel1);
    butSfoglia->setObjectName("butSfoglia");
    ImpostaSuggerimento(butSfoglia, TestoInterfaccia(5531));
    rbSchermo = new QRadioButton(TestoInterfaccia(5540), Bevel1);
    rbSchermo->setObjectName("rbSchermo");
    ImpostaSuggerimento(rbSchermo, TestoInterfaccia(5541));
    lbSchermo = new QListWidget(Bevel1);
    lbSchermo->setObjectName("lbSchermo");
    ImpostaSuggerimento(lbSchermo, TestoInterfaccia(5551));
    auto* etiNMV = new QLabel(TestoInterfaccia(5560), Bevel1);
    edNMV = new QSpinBox(Bevel1);
    edNMV->setObjectName("edNMV");
    // The count is the least number of occurrences an entry needs to be listed; 1 keeps every
    // entry.
    edNMV->setRange(1, 999);
    edNMV->setValue(1);
    ImpostaSuggerimento(edNMV, TestoInterfaccia(5561));
    etiNMV->setBuddy(edNMV);

    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(etiOrdinaDa, 0, 0, 1, 3);
    griglia->addWidget(rbFile, 1, 0, 1, 3);
    griglia->addWidget(edFile, 2, 0, 1, 2);
    griglia->addWidget(butSfoglia, 2, 2);
    griglia->addWidget(rbSchermo, 3, 0, 1, 3);
    griglia->addWidget(lbSchermo, 4, 0, 1, 3);
    // The count by its label, however wide the window.
    auto* conteggio = new QHBoxLayout;
    conteggio->addWidget(etiNMV);
    conteggio->addWidget(edNMV);
    conteggio->addStretch(1);
    griglia->addLayout(conteggio, 5, 0, 1, 3);

    // The open documents and results; the last key among them is proposed.
    if (QMdiArea* area = contesto_.Area())
        for (QMdiSubWindow* sotto : area->subWindowList()) {
            QWidget* finestra = sotto->widget();
            const TipoFinestra tipo = TipoDi(finestra);
            if (tipo != TipoFinestra::Documento && tipo != TipoFinestra::Risultati)
                continue;
            // documenti_ and the list's rows stay parallel: row i names documenti_[i], which
            // LeggiRighe relies on.
            documenti_.append(finestra);
            lbSchermo->addItem(finestra->windowTitle());
            if (finestra->windowTitle().startsWith(TestoInterfaccia(5300)))
                lbSchermo->setCurrentRow(lbSchermo->count() - 1);
        }
    // With no open document only the file source is offered, and rbSchermo is disabled.
    DaFile = documenti_.isEmpty();
    rbSchermo->setEnabled(!DaFile);
    AggiornaControlli();
    (DaFile ? static_cast<QWidget*>(edFile) : lbSchermo)->setFocus();
    setWindowTitle(TestoInterfaccia(5500));

    connect(rbFile, &QRadioButton::clicked, this, [this] {
        DaFile = true;
        AggiornaControlli();
        edFile->setFocus();
    });
    connect(rbSchermo, &QRadioButton::clicked, this, &TfOrdinare::rbSchermoClick);
    connect(butSfoglia, &QPushButton::clicked, this, &TfOrdinare::butSfogliaClick);
    connect(bEsegui, &QPushButton::clicked, this, &TfOrdinare::bEseguiClick);
    Impagina();
}

void TfOrdinare::AggiornaControlli()
{
    rbFile->setChecked(DaFile);
    rbSchermo->setChecked(!DaFile);
    edFile->setEnabled(DaFile);
    butSfoglia->setEnabled(DaFile);
    lbSchermo->setEnabled(!DaFile);
}

void TfOrdinare::rbSchermoClick()
{
    // Falls back to the file source, with a warning, when no document was listed when the tool
    // opened.
    DaFile = documenti_.isEmpty();
    if (DaFile)
        Avvisa(5920);
    AggiornaControlli();
}

void TfOrdinare::butSfogliaClick()
{
    const QString file =
        platform::chooseOpenFile({TestoInterfaccia(5530).remove(u'&'),
                                  contesto_.Servizi().CartellaSalvare(false),
                                  {},
                                  TestoInterfaccia(1220) + " (*.rtf *.txt);;" + TestoInterfaccia(1200) + " (*)",
                                  {}});
    if (file.isEmpty())
        return;
    edFile->setText(file);
    // The chosen file's folder, with a trailing "/", becomes the folder the next file dialog
    // starts in.
    contesto_.Servizi().CambiaCartellaSalvare(QFileInfo(file).absolutePath() + "/");
}

std::vector<std::string> TfOrdinare::RigheDi(const std::string& documento)
{
    return RigheTesto(platform::readRtfOrText(documento).plainText());
}

std::vector<std::string> TfOrdinare::RigheTesto(const std::string& testo)
{
    std::vector<std::string> righe;
    size_t inizio = 0;
    // Each LF ends a line and a CR just before it is dropped, so "a\r\nb\n\nc" gives "a", "b", "",
    // "c". A final LF adds no empty line after it, and an empty text gives no lines.
    for (size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
        righe.push_back(testo.substr(inizio, fine - inizio - (fine > inizio && testo[fine - 1] == '\r')));
    if (inizio < testo.size())
        righe.push_back(testo.substr(inizio));
    return righe;
}

bool TfOrdinare::LeggiRighe(std::vector<std::string>& righe)
{
    if (DaFile) {
        QFile file(edFile->text());
        // An empty name and a file that will not open are both reported, with the path in native
        // form.
        if (edFile->text().isEmpty() || !file.open(QIODevice::ReadOnly)) {
            Avvisa(5900, QDir::toNativeSeparators(edFile->text()));
            return false;
        }
        // Checked before readAll, so an oversized file is never read into memory.
        if (file.size() > static_cast<qint64>(kMassimoDocumento)) {
            platform::showMessage(
                {platform::formatText(TestoInterfaccia(30823), QDir::toNativeSeparators(edFile->text())),
                 TestoInterfaccia(15), platform::MessageIcon::Warning});
            return false;
        }
        const std::string contenuto = file.readAll().toStdString();
        // Only a file named .rtf is read as RTF; any other is lines of text.
        righe = QFileInfo(file).suffix().toLower() == "rtf" ? RigheDi(contenuto) : RigheTesto(contenuto);
        return true;
    }
    // With nothing selected, the first listed window is used.
    if (lbSchermo->currentRow() < 0 && lbSchermo->count() > 0)
        lbSchermo->setCurrentRow(0);
    const int scelto = lbSchermo->currentRow();
    // value() yields a null pointer for a row out of range, and the QPointer is null once its
    // window has closed. Either case, like a window with no rich-text view, is reported as a
    // missing source.
    QWidget* finestra = scelto >= 0 ? documenti_.value(scelto).data() : nullptr;
    auto* vista = finestra ? finestra->findChild<platform::RichTextView*>() : nullptr;
    if (!vista) {
        Avvisa(5910);
        return false;
    }
    righe = RigheDi(vista->rtf());
    return true;
}

void TfOrdinare::bEseguiClick()
{
    // Without an engine the button does nothing and shows no message.
    if (!contesto_.HaMotore())
        return;
    std::vector<std::string> righe;
    if (!LeggiRighe(righe))
        return;
    const TTesto& testo = contesto_.Testo();
    TfProgresso* progresso = contesto_.Progresso();
    std::optional<ProgressoInCorso> inCorso;
    if (progresso)
        inCorso.emplace(*progresso);

    std::string titolo = TestoMotore(5800);
    int lingua = 0;
    // A first line containing engine text 5300 is taken as a key's heading. What follows its first
    // space is added to the title, or the whole line when it has no space, and LinguaDiChiave
    // derives the language from that line and the four note texts. Otherwise the language stays 0.
    if (!righe.empty() && righe.front().find(TestoMotore(5300)) != std::string::npos) {
        const std::string& prima = righe.front();
        const size_t spazio = prima.find(' ');
        titolo += spazio == std::string::npos ? prima : prima.substr(spazio);
        const std::string note[4] = {TestoMotore(5330), TestoMotore(5340), TestoMotore(5350), TestoMotore(5360)};
        lingua = LinguaDiChiave(prima, note);
    }
    const std::string corpo =
        OrdinaChiave(righe, edNMV->value(), lingua, testo.Formato.FontDimensione(), PassoProgresso(progresso));
    std::string intestazione;
    // The title enters the document only when the format's NomeAzione is set. ProteggiRtf escapes
    // it for RTF, and with InterfacciaRomena it sits between \f6 and \f2 font switches. Two
    // paragraph ends follow it.
    if (testo.Formato.NomeAzione()) {
        const std::string protetto = ProteggiRtf(titolo);
        intestazione = (InterfacciaRomena() ? "\\f6 " + protetto + "\\f2 " : protetto) + "\\par\\par ";
    }
    contesto_.Servizi().MostraRisultati(
        DaMotore(titolo),
        DocumentoRtf(intestazione + corpo, testo.Formato.GetFontNome(), testo.Formato.FontDimensione()));
    // The progress window ends before the tool closes itself; a read failure above returns earlier
    // and leaves the tool open.
    inCorso.reset();
    close();
}

TfOrdinare& ApriOrdinare(ContestoApplicazione& contesto)
{
    return ApriStrumento<TfOrdinare>(
        contesto, [&] { return new TfOrdinare(contesto); }, QSize(360, 330));
}

void CollegaOrdinare(ContestoApplicazione& contesto)
{
    contesto.Comandi().Collega(comandi::ToolsOrder1, [&contesto] { ApriOrdinare(contesto); });
}
