#include "app/contestoguida.h"
#include "app/impostazioni.h"
#include "app/suggerimento.h"
#include "app/tipofinestra.h"
#include "platform/ui/nestedwait.h"
#include "shell/aggiornamento.h"
#include "shell/argomentiguida.h"
#include "shell/collegamento.h"
#include "shell/guida.h"
#include "shell/indirizzoweb.h"
#include "shell/informazioni.h"
#include "shell/principale.h"
#include "shell/suggerimenti.h"
#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

// The one help viewer, in the language of the interface file ("qrlintes.txt" gives "es"); a viewer
// left in another language, before the interface changed language, makes room. Under a modal
// dialog it becomes the dialog's own window, as the dialog blocks every other.
TfGuida& Guida(TfPrincipale& principale, const QString& cartella)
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
    if (!guida)
        guida = new TfGuida(cartella, lingua, &principale);
    QWidget* proprietario = QApplication::activeModalWidget();
    if (!proprietario || proprietario == guida)
        proprietario = &principale;
    if (guida->parentWidget() != proprietario)
        guida->setParent(proprietario, Qt::Window);
    guida->show();
    guida->raise();
    guida->activateWindow();
    return *guida;
}

// F1 in a window of its own (a dialog, a tool window) opens the help on that window's topic; in
// the main window the Help command's shortcut does.
class TastoGuida : public QObject {
public:
    explicit TastoGuida(TfPrincipale& principale) : QObject(&principale), principale_(principale) {}

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F1 ||
            static_cast<QKeyEvent*>(evento)->modifiers() != Qt::NoModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(oggetto);
        if (!widget || widget->window() == &principale_)
            return false;
        principale_.MostraGuida(ContestoGuidaDi(widget));
        return true;
    }

private:
    TfPrincipale& principale_;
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

}  // namespace

void TfPrincipale::CollegaComandiAiuto()
{
    RegistroComandi& comandi = contesto_->Comandi();
    comandi.Collega("HelpTip1", [this] {
        TfSuggerimento::Apri(registro_, Voce("HelpTip1"), findChild<QAction*>("HelpSep1"), this);
    });
    comandi.Collega("HelpAboutItem", [this] {
        TfInfo info;
        const platform::NestedWait attesa;
        info.exec();
    });
    auto* collegamento = new TCollegamento(*this, ambiente_.indirizzoElenco);
    comandi.Collega("ToolsCollega1", [collegamento] { collegamento->Collega(); });
    comandi.Collega("ToolsUpdate1", [this] {
        TAggiornamento aggiornamento(this, SitoProgramma, ProxyHost, ProxyPorta);
        aggiornamento.ControllaAggiornamento();
    });
    // The web items: pages of the program's site, and the author's address.
    const QString sito = SitoProgramma;
    const struct {
        const char* voce;
        QString indirizzo;
    } web[] = {{"StrumentiInternet1", sito + "novita.html"},     {"StrumentiInternet2", sito + "scarica.html"},
               {"StrumentiInternet3", sito + "lista.html"},      {"StrumentiInternet4", sito + "collegamenti.html"},
               {"StrumentiInternet5", sito + "autore.html"},     {"StrumentiInternet6", "mailto:autore@quorel.org"}};
    for (const auto& w : web)
        comandi.Collega(w.voce, [indirizzo = w.indirizzo] { ApriIndirizzoWeb(indirizzo); });
}

void TfPrincipale::CollegaGuida()
{
    RegistroComandi& comandi = contesto_->Comandi();
    // The topic of the control with the focus, else of the active window; the main window's own
    // without either.
    comandi.Collega("HelpHelp1", [this] {
        int contesto = ContestoGuidaDi(QApplication::focusWidget());
        if (contesto == 0)
            contesto = ContestoGuidaDi(contesto_->FinestraAttiva());
        if (contesto == 0) {
            Guida(*this, ambiente_.dirGuida).Mostra("principale");
            return;
        }
        MostraGuida(contesto);
    });
    comandi.Collega("HelpCercaItem", [this] { Guida(*this, ambiente_.dirGuida).MostraIndice(); });
    comandi.Collega("HelpLesson1", [this] { Guida(*this, ambiente_.dirGuida).Mostra("lezioni"); });
    qApp->installEventFilter(new TastoGuida(*this));
}

void TfPrincipale::CreaVociAltreGuide()
{
    QMenu* aiuto = findChild<QMenu*>("Help1");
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
        if (!guida)
            guida = new TfGuida(file, this);
        guida->show();
        guida->raise();
        guida->activateWindow();
        return;
    }
}

void TfPrincipale::MostraGuida(int contestoGuida)
{
    Guida(*this, ambiente_.dirGuida).Mostra(ArgomentoGuida(contestoGuida));
}

void TfPrincipale::AvviaAiutoEInternet()
{
    if (Leggi(registro_, impostazioni::Suggerimento) >= 1)
        TfSuggerimento::Apri(registro_, Voce("HelpTip1"), findChild<QAction*>("HelpSep1"), this);
    // The desktop gives no reliable "online" state: asked to connect when online, the program tries
    // and takes a failure for "offline", silently. After the window shows, so it never waits.
    if (SitoCollegamento == 2 || SitoCollegamento == 3)
        QTimer::singleShot(0, this, [this] { findChild<TCollegamento*>()->Collega(SitoCollegamento == 2); });
}
