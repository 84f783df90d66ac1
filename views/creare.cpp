/*
 * Makes a key of the words or roots of a set of verses of the current translation and shows it as
 * an RTF results document. The constructor loads the recent verse inputs and the common-word list,
 * moving an old "radcomun.dat" into the settings if one is found. showEvent offers the roots
 * choice only when the current text has roots. bEseguiClick parses the reference, builds the title
 * and heading, and passes the optional common words to ChiaveParole or ChiaveRadici. closeEvent
 * saves the recent inputs and the list.
 */
#include "views/creare.h"

#include "app/apristrumento.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/limitifile.h"
#include "app/progresso.h"
#include "app/segnalibrotrascinato.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "engine/chiave.h"
#include "engine/documentortf.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "views/inputrecenti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

// The settings prefix of the recent-inputs list, loaded in the constructor and saved in
// closeEvent.
const QString PrefissoRecenti = QStringLiteral("Crea");

// The note that follows the verse set in the heading of a key in Greek, Mongolian, Hebrew or
// Romanian.
std::string NotaLingua(int lingua)
{
    switch (lingua) {
    case 101:
        return " (" + TestoMotore(5330) + ")";
    case 110:
        return " (" + TestoMotore(5340) + ")";
    case 100:
        return " (" + TestoMotore(5350) + ")";
    case 111:
        return " (" + TestoMotore(5360) + ")";
    default:
        return {};
    }
}

// Splits text into lines, drops a trailing '\r' from each line and removes empty lines at the end,
// but not empty lines in the middle. "a\r\nb\r\n\r\n" gives ["a","b"], and empty text gives an
// empty list.
QStringList Righe(const QString& testo)
{
    QStringList righe = testo.split(u'\n');
    for (QString& riga : righe)
        if (riga.endsWith(u'\r'))
            riga.chop(1);
    while (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast();
    return righe;
}

}  // namespace

TfCreare::TfCreare(ContestoApplicazione& contesto, const QString& cartellaProgramma, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("Creare");
    setWindowTitle(TestoInterfaccia(5000));
    ImpostaGuida(contesto, 5300);
    auto* etiVersetti = new QLabel(TestoInterfaccia(5010), Bevel1);
    cbVersetti = new QComboBox(Bevel1);
    cbVersetti->setObjectName("cbVersetti");
    cbVersetti->setEditable(true);
    cbVersetti->setInsertPolicy(QComboBox::NoInsert);
    ImpostaSuggerimento(cbVersetti, TestoInterfaccia(5011));
    etiVersetti->setBuddy(cbVersetti);
    if (contesto.HaMotore() && contesto.Testo().GetLingua() == 4)
        cbVersetti->setFont(contesto.FontInterfaccia());
    auto* butAuto = new QPushButton(TestoInterfaccia(4020), Bevel1);
    butAuto->setObjectName("butAuto");
    butAuto->setToolTip(TestoInterfaccia(4021));
    cbIper = new QCheckBox(TestoInterfaccia(5020), Bevel1);
    cbIper->setObjectName("cbIper");
    ImpostaSuggerimento(cbIper, TestoInterfaccia(5021));
    cbNRC = new QCheckBox(TestoInterfaccia(5030), Bevel1);
    cbNRC->setObjectName("cbNRC");
    ImpostaSuggerimento(cbNRC, TestoInterfaccia(5031));
    etiParole = new QLabel(TestoInterfaccia(5040), Bevel1);
    rbParole = new QRadioButton(TestoInterfaccia(5050), Bevel1);
    rbParole->setObjectName("rbParole");
    ImpostaSuggerimento(rbParole, TestoInterfaccia(5051));
    rbParole->setChecked(true);
    etiRadici = new QLabel(TestoInterfaccia(5060), Bevel1);
    rbRadici = new QRadioButton(TestoInterfaccia(5070), Bevel1);
    rbRadici->setObjectName("rbRadici");
    ImpostaSuggerimento(rbRadici, TestoInterfaccia(5071));
    memRadComun = new QPlainTextEdit(Bevel1);
    memRadComun->setObjectName("memRadComun");
    memRadComun->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memRadComun->setMinimumHeight(80);

    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(etiVersetti, 0, 0, 1, 2);
    griglia->addWidget(cbVersetti, 1, 0, 1, 2);
    griglia->addWidget(cbIper, 2, 0);
    griglia->addWidget(butAuto, 2, 1);
    griglia->addWidget(cbNRC, 3, 0);
    griglia->addWidget(memRadComun, 3, 1, 6, 1);
    griglia->addWidget(etiParole, 4, 0);
    griglia->addWidget(rbParole, 5, 0);
    griglia->addWidget(etiRadici, 6, 0);
    griglia->addWidget(rbRadici, 7, 0);
    // A taller window gives the room to the list, below the controls beside it: each label stays
    // by its box.
    griglia->setRowStretch(8, 1);

    // The recent inputs must be loaded before RiceviSegnalibri and the user can change the combo.
    CaricaInputRecenti(*cbVersetti, contesto_.Impostazioni(), PrefissoRecenti);
    // The list of an older version's file reaches the settings before the file goes, so a crash
    // in between cannot lose it.
    QFile vecchio(cartellaProgramma + "/radcomun.dat");
    // A list of words: a file larger than a document is no such list, and stays for the user.
    if (!cartellaProgramma.isEmpty() && vecchio.open(QIODevice::ReadOnly) &&
        vecchio.size() <= static_cast<qint64>(kMassimoDocumento)) {
        // Righe normalises the old file's line ends before it goes into the box.
        memRadComun->setPlainText(Righe(DaMotore(vecchio.readAll().toStdString())).join(u'\n'));
        vecchio.close();
        // SalvaParoleComuni reads memRadComun, so it must follow setPlainText. The old file is
        // removed only when sync() reports that the settings were written.
        SalvaParoleComuni();
        if (contesto_.Impostazioni().sync())
            vecchio.remove();
    } else {
        // The list also comes from here when an old file exists but is too large, and that file is
        // left in place.
        memRadComun->setPlainText(ParoleComuni(contesto_).join(u'\n'));
    }
    memRadComun->moveCursor(QTextCursor::Start);

    connect(butAuto, &QPushButton::clicked, this, [this] { ScegliInCombo(contesto_, *cbVersetti); });
    // A dropped bookmark replaces the verse text.
    RiceviSegnalibri(*cbVersetti, [this](const QString& brano) { cbVersetti->setEditText(brano); });
    connect(bEsegui, &QPushButton::clicked, this, &TfCreare::bEseguiClick);
    Impagina();
    cbVersetti->setFocus();
}

// The count is clamped to [-1, Conteggio.maximum]. 0 means the user stored an empty list, which
// differs from -1, so an emptied list does not bring the built-in words back.
QStringList TfCreare::ParoleComuni(const ContestoApplicazione& contesto)
{
    const platform::Settings& impostazioni = contesto.Impostazioni();
    // -1: never written, the built-in words.
    const int n = LeggiIntero(impostazioni, impostazioni::NumeroParoleComuni, -1, {-1, Conteggio.maximum});
    QStringList parole;
    if (n < 0) {
        for (const std::string& parola : ParoleComuniPredefinite())
            parole.append(DaMotore(parola));
        return parole;
    }
    // The words are stored from 1 on without gaps; a count past them (a damaged file) must not
    // make the list grow for ever.
    for (int i = 1; i <= n && impostazioni.contains(impostazioni::ParoleComuni, QString::number(i)); ++i)
        parole.append(impostazioni.readString(impostazioni::ParoleComuni, QString::number(i), {}));
    return parole;
}

// Writes the count and then keys 1..count. Keys above the count left from a longer earlier list
// stay in the settings, but ParoleComuni never reads past the count.
void TfCreare::SalvaParoleComuni()
{
    const QStringList righe = Righe(memRadComun->toPlainText());
    platform::Settings& impostazioni = contesto_.Impostazioni();
    Scrivi(impostazioni, impostazioni::NumeroParoleComuni, static_cast<int>(righe.size()));
    for (int i = 0; i < righe.size(); ++i)
        impostazioni.writeString(impostazioni::ParoleComuni, QString::number(i + 1), righe[i]);
}

// Checked on every show, because the current translation may change between shows.
void TfCreare::showEvent(QShowEvent* evento)
{
    TfFinStandard::showEvent(evento);
    if (!contesto_.HaMotore())
        return;
    SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
    // Without roots only a words key can be made.
    const bool radici = sessione.Aperta() && sessione.Testo().nRadici() > 0;
    for (QWidget* w : {static_cast<QWidget*>(etiParole), static_cast<QWidget*>(etiRadici),
                       static_cast<QWidget*>(rbParole), static_cast<QWidget*>(rbRadici)})
        w->setVisible(radici);
    if (!radici)
        rbParole->setChecked(true);
}

void TfCreare::bEseguiClick()
{
    if (!contesto_.HaMotore())
        return;
    SessioneMotore sessione = contesto_.Sessione(contesto_.TraduzioneCorrente());
    if (!sessione.Aperta())
        return;
    TTesto& testo = sessione.Testo();
    // An online version is refused with a warning before anything is built.
    if (testo.VersioneOnline()) {
        platform::showMessage({TestoInterfaccia(5430), TestoInterfaccia(15), platform::MessageIcon::Warning});
        return;
    }
    const QString riferimento = cbVersetti->currentText();
    const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(riferimento));
    if (brani.empty()) {
        // An empty reference and one that cannot be parsed get different messages.
        platform::showMessage({TestoInterfaccia(riferimento.isEmpty() ? 5400 : 5410), TestoInterfaccia(15),
                               platform::MessageIcon::Warning});
        return;
    }
    TfProgresso* progresso = contesto_.Progresso();
    std::optional<ProgressoInCorso> inCorso;
    // The progress guard exists only when there is a progress window, and it lives until the
    // function returns, covering the building of the key.
    if (progresso)
        inCorso.emplace(*progresso);

    const bool parole = rbParole->isChecked();
    // tipo starts both the window title and the RTF heading.
    const std::string tipo = TestoMotore(5300) + TestoMotore(parole ? 5310 : 5320);
    const QString titolo = DaMotore(tipo + testo.FormattaRiferimento(brani, 2, TRTFStream::LimiteEditor) + " (" +
                                    testo.VersioneAbbreviazione() + ")");
    std::string intestazione;
    // The heading exists only when NomeAzione() is true. Each text piece passes through
    // ProteggiRtf, and "\f6"/"\f2" switch the RTF font around the interface-language parts. Two
    // "\par" separate the heading from the body.
    if (testo.Formato.NomeAzione()) {
        const std::string insieme = ProteggiRtf(testo.FormattaRiferimento(brani, 1, TRTFStream::LimiteEditor));
        intestazione = (InterfacciaRomena() ? "\\f6 " + ProteggiRtf(tipo) + "\\f2 " : ProteggiRtf(tipo)) +
            (testo.GetLingua() == 4 ? "\\f6 " + insieme + "\\f2" : insieme) +
            ProteggiRtf(NotaLingua(testo.VersioneLingua())) + "\\par\\par ";
    }
    std::vector<std::string> comuni;
    // The common words go in only with the checkbox on, with blank lines skipped and each word
    // converted to engine bytes.
    if (cbNRC->isChecked())
        for (const QString& riga : Righe(memRadComun->toPlainText()))
            if (!riga.isEmpty())
                comuni.push_back(AlMotore(riga));
    const int modo = ModoChiave(brani);
    const auto passo = PassoProgresso(progresso);
    const std::string corpo = parole ? ChiaveParole(testo, brani, comuni, cbIper->isChecked(), modo, passo)
                                     : ChiaveRadici(testo, brani, comuni, cbIper->isChecked(), modo, passo);
    contesto_.Servizi().MostraRisultati(
        titolo,
        DocumentoRtf(intestazione + "\\f2 " + corpo, testo.Formato.GetFontNome(), testo.Formato.FontDimensione()));
    // Recorded only after a key was made, so rejected references never enter the recent list.
    RegistraInputRecente(*cbVersetti);
}

void TfCreare::closeEvent(QCloseEvent* evento)
{
    SalvaInputRecenti(*cbVersetti, contesto_.Impostazioni(), PrefissoRecenti);
    SalvaParoleComuni();
    TfFinStandard::closeEvent(evento);
}

TfCreare& ApriCreare(ContestoApplicazione& contesto, const QString& cartellaProgramma)
{
    return ApriStrumento<TfCreare>(
        contesto, [&] { return new TfCreare(contesto, cartellaProgramma); }, QSize(360, 330));
}

void CollegaCreare(ContestoApplicazione& contesto, const QString& cartellaProgramma)
{
    // The context is captured by reference and must outlive the command connection. The folder
    // path is copied.
    contesto.Comandi().Collega(comandi::ToolsCreate1,
                               [&contesto, cartellaProgramma] { ApriCreare(contesto, cartellaProgramma); });
}
