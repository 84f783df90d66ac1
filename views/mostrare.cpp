/*
 * Runs the show-verses tool: a reference typed or picked in the box is read in each translation
 * flagged for the tool, and the readings are gathered into one RTF results document.
 * MostraVersetti wraps MostraDocumento so that running out of editor room becomes a warning.
 * MostraDocumento switches the session to each marked translation in turn and adds its passage,
 * then the notes, stepping the progress window as it goes. The box's history is loaded with the
 * window, extended by each reference shown and saved on close.
 */
#include "views/mostrare.h"

#include "app/apristrumento.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/progresso.h"
#include "app/segnalibrotrascinato.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "engine/rtfstream.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "views/inputrecenti.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

const QString PrefissoRecentiMostra = QStringLiteral("Mostra");
// The bit of a translation's flags that marks it for this tool.
constexpr int FlagMostrare = 1;

}  // namespace

TfMostrare::TfMostrare(ContestoApplicazione& contesto, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto)
{
    setObjectName("Mostrare");
    setWindowTitle(TestoInterfaccia(4000));
    ImpostaGuida(contesto, 5200);
    auto* etiVersetti = new QLabel(TestoInterfaccia(4010), Bevel1);
    cbVersetti = new QComboBox(Bevel1);
    cbVersetti->setObjectName("cbVersetti");
    cbVersetti->setEditable(true);
    cbVersetti->setInsertPolicy(QComboBox::NoInsert);
    ImpostaSuggerimento(cbVersetti, TestoInterfaccia(4011));
    cbVersetti->setMinimumWidth(300);
    etiVersetti->setBuddy(cbVersetti);
    if (contesto.HaMotore() && contesto.Testo().GetLingua() == 4)
        cbVersetti->setFont(contesto.FontInterfaccia());
    auto* butAuto = new QPushButton(TestoInterfaccia(4020), Bevel1);
    butAuto->setObjectName("butAuto");
    butAuto->setToolTip(TestoInterfaccia(4021));
    auto* butFormato = new QPushButton(TestoInterfaccia(3070), Bevel1);
    butFormato->setObjectName("butFormato");
    butFormato->setToolTip(TestoInterfaccia(3071));

    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(etiVersetti, 0, 0, 1, 2);
    griglia->addWidget(cbVersetti, 1, 0, 1, 2);
    griglia->addWidget(butAuto, 2, 0);
    griglia->addWidget(butFormato, 2, 1);
    griglia->setRowStretch(3, 1);

    CaricaInputRecenti(*cbVersetti, contesto_.Impostazioni(), PrefissoRecentiMostra);
    connect(butAuto, &QPushButton::clicked, this, [this] { ScegliInCombo(contesto_, *cbVersetti); });
    RiceviSegnalibri(*cbVersetti, [this](const QString& brano) { cbVersetti->setEditText(brano); });
    connect(butFormato, &QPushButton::clicked, this, [this] { contesto_.Servizi().ApriOpzioniFormato(); });
    connect(bEsegui, &QPushButton::clicked, this, &TfMostrare::bEseguiClick);
    Impagina();
    cbVersetti->setFocus();
}

bool TfMostrare::MostraVersetti(ContestoApplicazione& contesto, const QString& riferimento, bool avvisa)
{
    try {
        return MostraDocumento(contesto, riferimento, avvisa);
    } catch (const ERisorseEsaurite&) {
        // More text than an editor window holds: said in the interface's words, not the engine's.
        platform::showMessage({TestoInterfaccia(4410), TestoInterfaccia(15), platform::MessageIcon::Warning});
        return false;
    }
}

bool TfMostrare::MostraDocumento(ContestoApplicazione& contesto, const QString& riferimento, bool avvisa)
{
    // An empty reference or a missing engine gives false without a warning, even with avvisa.
    if (riferimento.isEmpty() || !contesto.HaMotore())
        return false;
    // Puts back the translation and the options the loop below changes.
    SessioneMotore sessione = contesto.Sessione();
    TTesto& testo = sessione.Testo();
    const std::string rif = AlMotore(riferimento);
    std::vector<int> marcate;
    // Translation i is marked only when its flags exist and hold FlagMostrare; a translation
    // beyond the end of the flag list counts as unmarked.
    for (int i = 0; i < contesto.Traduzioni().size(); ++i)
        if (i < static_cast<int>(contesto.FlagTraduzioni().size()) && (contesto.FlagTraduzioni()[i] & FlagMostrare))
            marcate.push_back(i);
    const bool note = testo.Formato.Note() == qrlNoteMostrate;

    TfProgresso* progresso = contesto.Progresso();
    std::optional<ProgressoInCorso> inCorso;
    if (progresso) {
        // One step per marked translation plus one for the notes. Three marked with notes shown
        // gives a maximum of 4, with steps 1, 2, 3 in the loop and 4 for the notes.
        progresso->SetMassimo(static_cast<int>(marcate.size()) + (note ? 1 : 0));
        inCorso.emplace(*progresso);
    }
    const auto passo = PassoProgresso(progresso);
    const int totale = static_cast<int>(marcate.size()) + (note ? 1 : 0);
    TRTFStream documento;
    bool scritto = false;
    bool annullato = false;
    std::string nomi;
    std::string brani;
    for (size_t k = 0; k < marcate.size() && !annullato; ++k) {
        // A translation counts only when the session can switch to it and it reads the reference;
        // any other is stepped over silently.
        if (testo.CambiaVersione(AlMotore(contesto.Traduzioni()[marcate[k]])) &&
            !testo.ConverteRiferimento(rif).empty()) {
            if (!nomi.empty())
                nomi += ", ";
            nomi += testo.VersioneAbbreviazione();
            const std::string brano = testo.Brano(rif);
            // With one marked translation its passage stands bare. With more, each passage gets
            // its translation's name on a heading line and two empty lines before it, even when
            // only one of them reads the reference.
            if (marcate.size() == 1) {
                documento.Aggiungi(brano);
            } else {
                if (scritto) {
                    documento.AggiungiRiga("");
                    documento.AggiungiRiga("");
                }
                TRTFStream blocco;
                blocco.SetTesto(brano);
                blocco.InserisceRiga(AlMotore(contesto.Traduzioni()[marcate[k]]) + ":");
                documento.AggiungiStream(blocco);
            }
            // Overwritten on each translation that reads the reference, so the title shows the
            // references as the last one formats them. With nomi it makes a title such as "refs
            // (A, B)".
            brani = testo.FormattaRiferimento(testo.ConverteRiferimento(rif), 2, TRTFStream::LimiteEditor);
            scritto = true;
        }
        // A cancel stops the loop, yet whatever was already written is still shown, without the
        // notes.
        annullato = !passo(static_cast<int>(k) + 1, totale);
    }
    if (!scritto) {
        // Closes the progress window before the warning appears.
        inCorso.reset();
        if (avvisa)
            platform::showMessage({TestoInterfaccia(4400) + ".", TestoInterfaccia(15), platform::MessageIcon::Warning});
        return false;
    }
    // The notes are those of the current collection on the verses as the last translation read them.
    if (note && !annullato) {
        documento.AggiungiRiga("");
        documento.AggiungiRiga("");
        documento.Aggiungi(testo.NoteBrano(rif));
        // Moves the gauge to its end; the cancel answer is ignored because the document is already
        // complete.
        passo(totale, totale);
    }
    contesto.Servizi().MostraRisultati(DaMotore(brani + " (" + nomi + ")"), documento.GetTesto());
    return true;
}

void TfMostrare::bEseguiClick()
{
    if (cbVersetti->currentText().isEmpty()) {
        platform::showMessage({TestoInterfaccia(5400), TestoInterfaccia(15), platform::MessageIcon::Warning});
        return;
    }
    // Only a reference that was shown enters the history, so a mistyped one does not push out good
    // ones.
    if (MostraVersetti(contesto_, cbVersetti->currentText(), true))
        RegistraInputRecente(*cbVersetti);
}

void TfMostrare::closeEvent(QCloseEvent* evento)
{
    // Stores up to five of the box's entries at every close.
    SalvaInputRecenti(*cbVersetti, contesto_.Impostazioni(), PrefissoRecentiMostra);
    TfFinStandard::closeEvent(evento);
}

TfMostrare& ApriMostrare(ContestoApplicazione& contesto)
{
    return ApriStrumento<TfMostrare>(
        contesto, [&] { return new TfMostrare(contesto); }, QSize(360, 300));
}

void CollegaMostrare(ContestoApplicazione& contesto)
{
    contesto.Comandi().Collega(comandi::ToolsShow1, [&contesto] { ApriMostrare(contesto); });
}
