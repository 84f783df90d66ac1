/*
 * Builds and drives the script manager window: a list of the scripts found in the user and
 * installed folders, a read-only pane with the description of the selected one, and buttons to
 * create, edit, delete and run. Row i of lbScript always stands for voci_[i]; every change adds or
 * removes at the same index in both, and Scelta maps the selection back to the entry.
 * lbScriptClick re-reads the selected file to refresh the pane and the buttons. It runs after the
 * list is filled, on each selection change, when this sub-window is activated, and after a delete.
 * Running hands a copy of the entry to the `esegui` callback. The two free functions open the
 * window through ApriStrumento and bind that opening to a command.
 */
#include "automation/script/finscript.h"

#include "app/apristrumento.h"
#include "app/coloripulsanti.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/fininput.h"
#include "app/impostazioni.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// 1 VBScript, 2 JScript; the 0 a cancelled choice writes reads as the first.
inline constexpr Impostazione<int> LinguaggioPreferito{"Script", "LinguaggioPreferito", 1, {1, 2}};

void Avvisa(const QString& testo, int titolo = 15)
{
    platform::showMessage({testo, TestoInterfaccia(titolo), platform::MessageIcon::Warning});
}

void MettiCursore(TfEditor& editor, int riga)
{
    QTextCursor cursore = editor.Editor().textCursor();
    // The max with 0 keeps a negative block position out of setPosition, so a row past the end of
    // the text lands the cursor at the start.
    cursore.setPosition(std::max(editor.Editor().document()->findBlockByNumber(riga).position(), 0));
    editor.Editor().setTextCursor(cursore);
    editor.Editor().ensureCursorVisible();
}

}  // namespace

TfScript::TfScript(ContestoApplicazione& contesto, const QString& cartellaUtente, const QString& cartellaInstallata,
                   std::function<void(const VoceScript&)> esegui, QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto), cartellaUtente_(cartellaUtente),
      esegui_(std::move(esegui))
{
    setObjectName("fScript");
    setWindowTitle(TestoInterfaccia(8700));
    ImpostaGuida(contesto, 4100);
    bEsegui->hide();

    lbScript = new QListWidget(Bevel1);
    lbScript->setObjectName("lbScript");
    lbScript->setToolTip(TestoInterfaccia(8705));
    etiDescrizione = new QLabel(TestoInterfaccia(8728), Bevel1);
    memDescrizione = new QPlainTextEdit(Bevel1);
    memDescrizione->setObjectName("memDescrizione");
    memDescrizione->setReadOnly(true);
    memDescrizione->setToolTip(TestoInterfaccia(8729));
    memDescrizione->setBackgroundRole(QPalette::Button);
    const auto pulsante = [this](const char* nome, int testo, int suggerimento) {
        auto* p = new QPushButton(TestoInterfaccia(testo), Bevel1);
        p->setObjectName(nome);
        p->setToolTip(TestoInterfaccia(suggerimento));
        return p;
    };
    butNuovo = pulsante("butNuovo", 8710, 8711);
    butModifica = pulsante("butModifica", 8715, 8716);
    butCancella = pulsante("butCancella", 8720, 8721);
    butEsegui = pulsante("butEsegui", 8725, 8726);
    if (Schemi)
        ColoriPulsanti(*Schemi, {butNuovo, butModifica, butCancella, butEsegui});

    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(lbScript, 0, 0, 5, 1);
    griglia->addWidget(butNuovo, 0, 1);
    griglia->addWidget(butModifica, 1, 1);
    griglia->addWidget(butCancella, 2, 1);
    griglia->addWidget(butEsegui, 3, 1);
    griglia->addWidget(etiDescrizione, 0, 2);
    griglia->addWidget(memDescrizione, 1, 2, 4, 1);
    // The description column takes twice the extra width the list takes.
    griglia->setColumnStretch(0, 1);
    griglia->setColumnStretch(2, 2);

    Impagina();
    // Grows the window to at least 560x380, but never shrinks what Impagina chose.
    resize(size().expandedTo({560, 380}));

    // Rows are added in voci_ order, so a row index is the entry's index.
    voci_ = ElencoScript(cartellaUtente, cartellaInstallata);
    for (const VoceScript& voce : voci_)
        lbScript->addItem(voce.nome);
    // Nothing is selected yet, so this disables the buttons and the description pane.
    lbScriptClick();

    connect(lbScript, &QListWidget::itemSelectionChanged, this, &TfScript::lbScriptClick);
    // A script edited meanwhile says anew what it does when the window comes back.
    if (QMdiArea* area = contesto_.Area())
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* attiva) {
            // Activating another sub-window, or none (null), leaves the description as it is.
            if (attiva && attiva->widget() == this)
                lbScriptClick();
        });
    connect(lbScript, &QListWidget::itemDoubleClicked, this, &TfScript::butModificaClick);
    connect(butNuovo, &QPushButton::clicked, this, &TfScript::butNuovoClick);
    connect(butModifica, &QPushButton::clicked, this, &TfScript::butModificaClick);
    connect(butCancella, &QPushButton::clicked, this, &TfScript::butCancellaClick);
    connect(butEsegui, &QPushButton::clicked, this, &TfScript::butEseguiClick);
}

const VoceScript* TfScript::Scelta() const
{
    const QList<QListWidgetItem*> scelti = lbScript->selectedItems();
    const int riga = scelti.isEmpty() ? -1 : lbScript->row(scelti.first());
    // Only the first selected item counts; the bounds check yields nullptr if the list and voci_
    // ever differ in length.
    return riga >= 0 && riga < voci_.size() ? &voci_[riga] : nullptr;
}

void TfScript::lbScriptClick()
{
    const VoceScript* voce = Scelta();
    for (QWidget* w :
         {static_cast<QWidget*>(butEsegui), static_cast<QWidget*>(butCancella), static_cast<QWidget*>(butModifica),
          static_cast<QWidget*>(memDescrizione), static_cast<QWidget*>(etiDescrizione)})
        w->setEnabled(voce != nullptr);
    memDescrizione->clear();
    if (!voce)
        return;
    QString avviso;
    // If the file cannot be read, the pane stays empty and the reason is shown as a warning.
    const std::optional<QString> testo = LeggiScript(voce->percorso, avviso);
    if (!testo) {
        Avvisa(avviso);
        return;
    }
    memDescrizione->setPlainText(DescrizioneScript(*testo));
    memDescrizione->moveCursor(QTextCursor::Start);
    memDescrizione->ensureCursorVisible();
}

void TfScript::butNuovoClick()
{
    platform::Settings& registro = contesto_.Impostazioni();
    const int preferito = Leggi(registro, LinguaggioPreferito);
    const QStringList linguaggi{QStringLiteral("VBScript"), QStringLiteral("JScript")};
    QString nome;
    QString linguaggio;
    {
        // The dialog preselects index preferito - 1, so stored 2 (JScript) preselects the second
        // entry. The block destroys the dialog before the answer is used.
        TfFinInput domanda(nullptr, TestoInterfaccia(8730), TestoInterfaccia(8735), nome, linguaggi,
                           TfFinInput::SoloLista, preferito - 1, linguaggio, contesto_.Schemi());
        domanda.ImpostaGuida(contesto_, 4110);
        domanda.Esegui();
    }
    const int scelta = static_cast<int>(linguaggi.indexOf(linguaggio));
    // The choice is stored even when the dialog is cancelled. For example, picking JScript gives
    // index 1 and stores 2.
    Scrivi(registro, LinguaggioPreferito, scelta + 1);
    // An empty name, or no language chosen, creates nothing.
    if (scelta < 0 || nome.isEmpty())
        return;
    const TipoScript tipo = scelta == 0 ? TipoScript::VBScript : TipoScript::JScript;
    // The name becomes a file name in the script folder: nothing that leads out of it.
    if (!NomeScriptValido(nome)) {
        Avvisa(TestoInterfaccia(30705).arg(nome));
        return;
    }
    const QString percorso = QDir(cartellaUtente_).filePath(nome + Estensione(tipo));
    // Names are compared without regard to case. The check on disk also catches a file that exists
    // but is not listed.
    const bool elencato = std::any_of(voci_.begin(), voci_.end(), [&](const VoceScript& voce) {
        return voce.nome.compare(nome, Qt::CaseInsensitive) == 0;
    });
    if (elencato || QFileInfo::exists(percorso)) {
        platform::showMessage({TestoInterfaccia(8745), TestoInterfaccia(30), platform::MessageIcon::Information});
        return;
    }
    // The user folder is created if missing; a failure there or in writing the template reports
    // the same path.
    if (!QDir().mkpath(cartellaUtente_) || !CreaScript(percorso, ModelloScript(tipo))) {
        Avvisa(TestoInterfaccia(30706) + " " + QDir::toNativeSeparators(percorso));
        return;
    }
    // Appending to both voci_ and the list keeps their rows aligned.
    voci_.append({nome, percorso, tipo, false});
    lbScript->addItem(nome);
    if (TfEditor* editor = ApriScript(contesto_, percorso))
        MettiCursore(*editor, 2);
}

void TfScript::butModificaClick()
{
    if (const VoceScript* voce = Scelta())
        if (TfEditor* editor = ApriScript(contesto_, voce->percorso))
            MettiCursore(*editor, 0);
}

void TfScript::butCancellaClick()
{
    const VoceScript* voce = Scelta();
    if (!voce)
        return;
    // No is the default answer, and anything but Yes leaves the file alone.
    if (platform::showMessage({TestoInterfaccia(8747) + voce->nome + "?", TestoInterfaccia(20),
                               platform::MessageIcon::Information, platform::MessageButtons::YesNo,
                               platform::MessageAnswer::No}) != platform::MessageAnswer::Yes)
        return;
    // A file that stays keeps its entry: the list never shows a script as gone when it is not.
    QFile file(voce->percorso);
    if (!file.remove()) {
        Avvisa(TestoInterfaccia(30707) + " " + QDir::toNativeSeparators(voce->percorso) + "\n" + file.errorString());
        return;
    }
    // `voce` points into voci_ and must not be used after removeAt.
    const int riga = lbScript->row(lbScript->selectedItems().first());
    voci_.removeAt(riga);
    {
        // With signals blocked, removing and deselecting cannot call lbScriptClick halfway
        // through. It is called once afterwards, with nothing selected.
        const QSignalBlocker blocco(lbScript);
        // takeItem gives up ownership of the item, so it is deleted here.
        delete lbScript->takeItem(riga);
        lbScript->setCurrentRow(-1);
        lbScript->clearSelection();
    }
    lbScriptClick();
}

void TfScript::butEseguiClick()
{
    // A copy: the list may change while the script runs.
    if (const VoceScript* voce = Scelta(); voce && esegui_)
        esegui_(VoceScript(*voce));
}

TfScript& ApriGestioneScript(ContestoApplicazione& contesto, const QString& cartellaUtente,
                             const QString& cartellaInstallata, const std::function<void(const VoceScript&)>& esegui)
{
    return ApriStrumento<TfScript>(
        contesto, [&] { return new TfScript(contesto, cartellaUtente, cartellaInstallata, esegui); },
        [](const TfScript& script) { return script.minimumSize(); });
}

void CollegaGestioneScript(ContestoApplicazione& contesto, const QString& cartellaUtente,
                           const QString& cartellaInstallata, const std::function<void(const VoceScript&)>& esegui)
{
    contesto.Comandi().Collega(comandi::StrumentiScriptGestioneItem,
                               [&contesto, cartellaUtente, cartellaInstallata, esegui] {
                                   ApriGestioneScript(contesto, cartellaUtente, cartellaInstallata, esegui);
                               });
}
