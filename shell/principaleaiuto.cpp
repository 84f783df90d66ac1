#include "app/comandi.h"
#include "app/contestoguida.h"
#include "app/finstandard.h"
#include "app/impostazioni.h"
#include "app/menu.h"
#include "app/schemi.h"
#include "app/suggerimento.h"
#include "app/tipofinestra.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/aggiornamento.h"
#include "shell/argomentiguida.h"
#include "shell/collegamento.h"
#include "shell/guida.h"
#include "shell/indirizzoweb.h"
#include "shell/informazioni.h"
#include "shell/principale.h"
#include "shell/sitoprogramma.h"
#include "shell/suggerimenti.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEngine>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// A viewer whose help file could not be set up says so, with the collection it could not make,
// and goes.
bool Pronta(TfGuida* guida)
{
    if (guida->Pronta())
        return true;
    platform::showMessage({platform::formatText(TestoInterfaccia(790), guida->Motore()->collectionFile()),
                           TestoInterfaccia(15), platform::MessageIcon::Error});
    delete guida;
    return false;
}

// The one help viewer, in the language of the interface file ("qrlintes.txt" gives "es"); a viewer
// left in another language, before the interface changed language, makes room. Under a modal
// dialog it becomes the dialog's own window, as the dialog blocks every other. None when the help
// cannot be set up.
TfGuida* Guida(TfPrincipale& principale, const QString& cartella)
{
    const QString lingua = principale.LinguaDLL.mid(6, 2).toLower();
    TfGuida* guida = nullptr;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        auto* g = qobject_cast<TfGuida*>(finestra);
        if (g && g->Lingua().isEmpty())
            continue;  // another help file's viewer
        if (g && g->Lingua() == lingua)
            guida = g;
        else if (g)
            g->close();
    }
    if (!guida) {
        guida = new TfGuida(cartella, lingua, &principale);
        if (!Pronta(guida))
            return nullptr;
    }
    QWidget* proprietario = QApplication::activeModalWidget();
    if (!proprietario || proprietario == guida)
        proprietario = &principale;
    if (guida->parentWidget() != proprietario)
        guida->setParent(proprietario, Qt::Window);
    guida->show();
    guida->raise();
    guida->activateWindow();
    return guida;
}

// F1 opens the help on the topic of the control with the focus, else of its window: in the main
// window the active child window's, else the main window's own page. F1 is also the shortcut the
// Help menu shows for the contents: the key is taken before the shortcut can run.
class TastoGuida : public QObject {
public:
    TastoGuida(TfPrincipale& principale, std::function<void(const QString&)> mostra)
        : QObject(&principale), principale_(principale), mostra_(std::move(mostra))
    {
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) ||
            static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F1 ||
            static_cast<QKeyEvent*>(evento)->modifiers() != Qt::NoModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(oggetto);
        if (!widget)
            return false;
        if (tipo == QEvent::ShortcutOverride) {
            evento->accept();
            return true;
        }
        mostra_(Argomento(*widget));
        return true;
    }

private:
    QString Argomento(const QWidget& widget) const
    {
        if (const int contesto = ContestoGuidaDi(&widget); contesto != 0 || widget.window() != &principale_)
            return ArgomentoGuida(contesto);
        const int attiva = ContestoGuidaDi(principale_.Contesto().FinestraAttiva());
        return attiva == 0 ? QStringLiteral("principale") : ArgomentoGuida(attiva);
    }

    TfPrincipale& principale_;
    std::function<void(const QString&)> mostra_;
};

// The help file `nome` of `cartella` whatever the case of its name, as the menu compares names;
// empty when there is none.
QString FileGuidaInCartella(const QString& cartella, const QString& nome)
{
    const QDir dir(cartella);
    for (const QString& file : dir.entryList({"*.qch"}, QDir::Files))
        if (file.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(file);
    return {};
}

// The tip window takes the scheme's window colour, and texts that can be read on it, as the
// program's other windows do.
void ColoriSuggerimento(TfSuggerimento* finestra, const TSchemi* schemi)
{
    if (!finestra || !schemi)
        return;
    QPixmap sfondo;
    ColoriFinestra(*finestra, *schemi, sfondo);
}

}  // namespace

void TfPrincipale::CollegaComandiAiuto()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega(comandi::HelpTip1, [this] {
        ColoriSuggerimento(
            TfSuggerimento::Apri(registro_, Voce(comandi::HelpTip1), findChild<QAction*>("HelpSep1"), this),
            contesto_->Schemi());
    });
    comandi.Collega(comandi::HelpAboutItem, [this] {
        TfInfo info;
        const platform::NestedWait attesa;
        info.exec();
    });
    auto* collegamento = new TCollegamento(*this);
    comandi.Collega(comandi::ToolsCollega1, [collegamento] { collegamento->Collega(); });
    comandi.Collega(comandi::ToolsUpdate1, [this] {
        TAggiornamento aggiornamento(this, IndirizzoSito(registro_), ProxyHost, ProxyPorta);
        aggiornamento.Attesa = contesto_->Progresso();
        aggiornamento.ControllaAggiornamento();
    });
    // The web items; each one's hint is the address it opens.
    const char* const web[] = {comandi::StrumentiInternet1, comandi::StrumentiInternet2, comandi::StrumentiInternet3,
                               comandi::StrumentiInternet4, comandi::StrumentiInternet5, comandi::StrumentiInternet6};
    for (int voce = 1; voce <= 6; ++voce) {
        ImpostaSuggerimento(comandi.Azione(web[voce - 1]), IndirizzoVoceWeb(voce, IndirizzoSito(registro_)));
        comandi.Collega(web[voce - 1],
                        [this, voce] { ApriIndirizzoWeb(IndirizzoVoceWeb(voce, IndirizzoSito(registro_))); });
    }
}

void TfPrincipale::CollegaGuida()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega(comandi::HelpHelp1, [this] {
        if (TfGuida* guida = Guida(*this, ambiente_.dirGuida))
            guida->Mostra(QStringLiteral("index"));
    });
    comandi.Collega(comandi::HelpCercaItem, [this] {
        if (TfGuida* guida = Guida(*this, ambiente_.dirGuida))
            guida->MostraIndice();
    });
    comandi.Collega(comandi::HelpLesson1, [this] {
        if (TfGuida* guida = Guida(*this, ambiente_.dirGuida))
            guida->Mostra("lezioni");
    });
    qApp->installEventFilter(new TastoGuida(*this, [this](const QString& argomento) {
        if (TfGuida* guida = Guida(*this, ambiente_.dirGuida))
            guida->Mostra(argomento);
    }));
}

void TfPrincipale::CreaVociAltreGuide()
{
    QMenu* aiuto = findChild<QMenu*>(menu::Help1);
    QAction* dopo = findChild<QAction*>("HelpSep5");
    // The help folder's, then the CD folder's that the menu does not name yet: the program's own
    // help ("quorel-en.qch") has its items already.
    for (const QString& cartella : {ambiente_.dirGuida, DirCD}) {
        if (cartella.isEmpty())
            continue;
        for (const QString& nome : QDir(cartella).entryList({"*.qch"}, QDir::Files, QDir::Name)) {
            const QString titolo = nome.left(nome.lastIndexOf('.'));
            const QString minuscolo = titolo.toLower();
            if (minuscolo == "quorel" || minuscolo.startsWith("quorel-"))
                continue;
            const QList<QAction*> voci = aiuto->actions();
            const bool presente = std::any_of(voci.begin(), voci.end(), [&](const QAction* voce) {
                return SenzaAcceleratori(voce->text()).toLower() == minuscolo;
            });
            if (presente)
                continue;
            auto* voce = new QAction(aiuto);
            voce->setObjectName("HelpAltriItem");
            // The file's name as it is, without access keys of its own.
            voce->setText(QString(titolo).replace('&', "&&"));
            ImpostaSuggerimento(voce, TestoInterfaccia(765));
            connect(voce, &QAction::triggered, this, [this, nome] { HelpAltriItemClick(nome); });
            aiuto->insertAction(dopo, voce);
        }
    }
}

void TfPrincipale::HelpAltriItemClick(const QString& nome)
{
    // The help folder's copy first; a file gone since the start opens nothing.
    for (const QString& cartella : {ambiente_.dirGuida, DirCD}) {
        const QString file = cartella.isEmpty() ? QString() : FileGuidaInCartella(cartella, nome);
        if (file.isEmpty())
            continue;
        TfGuida* guida = nullptr;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<TfGuida*>(finestra); g && g->File() == file)
                guida = g;
        if (!guida) {
            guida = new TfGuida(file, this);
            if (!Pronta(guida))
                return;
        }
        guida->show();
        guida->raise();
        guida->activateWindow();
        return;
    }
}

void TfPrincipale::MostraGuida(int contestoGuida)
{
    if (TfGuida* guida = Guida(*this, ambiente_.dirGuida))
        guida->Mostra(ArgomentoGuida(contestoGuida));
}

void TfPrincipale::AvviaAiutoEInternet()
{
    if (Leggi(registro_, impostazioni::Suggerimento) >= 1)
        ColoriSuggerimento(
            TfSuggerimento::Apri(registro_, Voce(comandi::HelpTip1), findChild<QAction*>("HelpSep1"), this),
            contesto_->Schemi());
    // The desktop gives no reliable "online" state: asked to connect when online, the program tries
    // and takes a failure for "offline", silently. After the window shows, so it never waits.
    if (SitoCollegamento == 2 || SitoCollegamento == 3)
        QTimer::singleShot(0, this, [this] { findChild<TCollegamento*>()->Collega(SitoCollegamento == 2); });
}
