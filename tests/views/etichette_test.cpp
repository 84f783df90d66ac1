// A window stretched by Tile or by hand keeps each label by the box it names: no label stands
// further from its box than it does at the size the window opens with, in every window a command
// opens and the dialogs those open, on every page of the Options and every tab.
#include "app/contesto.h"
#include "editor/paragrafo.h"
#include "noteviews/sceglierenota.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "tests/support/nomeoggetto.h"
#include "tests/views/programmaprova.h"
#include "widgets/sceglierif.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// Widgets that only hold others.
bool Contenitore(const QWidget& w)
{
    const QString classe = w.metaObject()->className();
    return w.isWindow() || classe == "QWidget" || classe == "QFrame" || qobject_cast<const QGroupBox*>(&w) ||
        qobject_cast<const QStackedWidget*>(&w) || qobject_cast<const QTabWidget*>(&w) ||
        qobject_cast<const QSplitter*>(&w) || qobject_cast<const QScrollArea*>(&w);
}

// A control the user works, placed by the window: not a part of another control.
bool Controllo(const QWidget& w, const QWidget& finestra)
{
    if (Contenitore(w) || qobject_cast<const QLabel*>(&w) || !w.isVisible())
        return false;
    for (const QWidget* p = w.parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (!Contenitore(*p) && !(p->parentWidget() && qobject_cast<const QScrollArea*>(p->parentWidget())))
            return false;
    return true;
}

// Where `w` stands in `finestra`; for a label, where its text is drawn, which a label taller than
// its text keeps where its alignment says.
QRect Posto(const QWidget& w, const QWidget& finestra)
{
    QRect posto = w.rect();
    if (const auto* etichetta = qobject_cast<const QLabel*>(&w)) {
        const int modo = static_cast<int>(etichetta->alignment()) | Qt::TextShowMnemonic |
            (etichetta->wordWrap() ? Qt::TextWordWrap : 0);
        posto = etichetta->fontMetrics().boundingRect(etichetta->contentsRect(), modo, etichetta->text());
    }
    return posto.translated(w.mapTo(&finestra, QPoint(0, 0)));
}

double Distanza(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

// A label this near a control stands by it; one further away is a heading or a note.
constexpr double kAccanto = 20;

// The box a label names: its buddy, else the control it stands by; none for a heading or a note.
QWidget* Nominato(const QLabel& etichetta, const QWidget& finestra)
{
    if (etichetta.buddy() && etichetta.buddy()->isVisible())
        return etichetta.buddy();
    QWidget* vicino = nullptr;
    double meno = std::numeric_limits<double>::infinity();
    const QRect posto = Posto(etichetta, finestra);
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!Controllo(*w, finestra))
            continue;
        if (const double d = Distanza(posto, Posto(*w, finestra)); d < meno) {
            meno = d;
            vicino = w;
        }
    }
    return meno <= kAccanto ? vicino : nullptr;
}

// Stretches `cornice` (the window, or its frame in the workspace) tall, wide and both, and notes
// every label of `finestra` that drifts from its box.
void Stira(QWidget& finestra, QWidget& cornice, std::set<std::string>& lontane)
{
    struct Coppia {
        QPointer<QLabel> etichetta;
        QPointer<QWidget> controllo;
        double distanza;
    };
    std::vector<Coppia> coppie;
    for (QLabel* etichetta : finestra.findChildren<QLabel*>()) {
        if (!etichetta->isVisible() || etichetta->text().trimmed().isEmpty() || !etichetta->pixmap().isNull())
            continue;
        if (QWidget* controllo = Nominato(*etichetta, finestra))
            coppie.push_back(
                {etichetta, controllo, Distanza(Posto(*etichetta, finestra), Posto(*controllo, finestra))});
    }
    const QSize prima = cornice.size();
    const QPointer<QWidget> ancora(&cornice);
    for (const QSize misura : {QSize(prima.width(), 1000), QSize(1250, prima.height()), QSize(1250, 1000)}) {
        cornice.resize(misura);
        QApplication::processEvents();
        // A window that closes itself meanwhile (an import that found nothing to do) is done.
        if (!ancora)
            return;
        for (const Coppia& c : coppie) {
            if (!c.etichetta || !c.controllo || !c.etichetta->isVisible() || !c.controllo->isVisible())
                continue;
            const double ora = Distanza(Posto(*c.etichetta, finestra), Posto(*c.controllo, finestra));
            if (ora > c.distanza + 10)
                lontane.insert(testsupport::nomeOggetto(finestra).toStdString() + ": \"" +
                               c.etichetta->text().toStdString() + "\" " + std::to_string(std::lround(ora)) +
                               " px from " + testsupport::nomeOggetto(*c.controllo).toStdString() + " (" +
                               std::to_string(std::lround(c.distanza)) + " px at its own size) at " +
                               std::to_string(misura.width()) + "x" + std::to_string(misura.height()));
        }
    }
    cornice.resize(prima);
    QApplication::processEvents();
}

// Every page of every tab widget of `finestra` in turn, stretched.
void StiraOgniScheda(QWidget& finestra, QWidget& cornice, std::set<std::string>& lontane)
{
    const QPointer<QWidget> ancora(&cornice);
    Stira(finestra, cornice, lontane);
    if (!ancora)
        return;
    for (QTabWidget* schede : finestra.findChildren<QTabWidget*>()) {
        const int prima = schede->currentIndex();
        for (int i = 0; i < schede->count(); ++i) {
            if (i == prima || !schede->isTabEnabled(i))
                continue;
            schede->setCurrentIndex(i);
            Stira(finestra, cornice, lontane);
            if (!ancora)
                return;
        }
        schede->setCurrentIndex(prima);
    }
}

TEST(Etichette, AStretchedWindowKeepsEachLabelByItsBox)
{
    ProgrammaProva programma;
    // The program's own English texts: every label shows what the user reads.
    programma.InLingua("qrlinten.txt");
    programma.ConAppunti();
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    RegistroComandi& comandi = p.Contesto().Comandi();
    QMdiArea* area = p.findChild<QMdiArea*>("ClientMDI");
    ASSERT_TRUE(area);
    std::set<std::string> lontane;
    std::set<std::string> viste;
    // Each window as it opens: in the workspace through its frame, a window of its own itself, a
    // modal one from inside its own loop.
    const auto esamina = [&] {
        QApplication::processEvents();
        for (const QPointer<QMdiSubWindow> sotto : area->subWindowList())
            if (sotto && sotto->isVisible() && sotto->widget() &&
                viste.insert(testsupport::nomeOggetto(*sotto->widget()).toStdString()).second)
                StiraOgniScheda(*sotto->widget(), *sotto, lontane);
        QList<QPointer<QWidget>> finestre;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            finestre.append(finestra);
        for (const QPointer<QWidget>& finestra : finestre)
            if (finestra && finestra->isVisible() && finestra != &p && finestra->windowType() != Qt::Popup &&
                finestra->windowType() != Qt::ToolTip &&
                viste.insert(testsupport::nomeOggetto(*finestra).toStdString()).second)
                StiraOgniScheda(*finestra, *finestra, lontane);
    };
    const auto apri = [&](const std::function<void()>& azione) {
        QTimer::singleShot(0, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale)
                return;
            esamina();
            // Every page of the Options.
            if (auto* categorie = modale->findChild<QTreeWidget*>("tvCategorie"))
                for (QTreeWidgetItemIterator i(categorie); *i; ++i) {
                    categorie->setCurrentItem(*i);
                    QApplication::processEvents();
                    StiraOgniScheda(*modale, *modale, lontane);
                }
            modale->close();
        });
        azione();
        esamina();
    };
    for (const char* comando : {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1", "ToolsSynoptics1",
                                "ToolsMeasures1", "ToolsCollezioni1", "ViewBookmarks1", "StrumentiScriptGestioneItem",
                                "FileNew1", "ToolsInfo1", "FileImportaQuorelTesto", "ViewOptions1"})
        apri([&] { EXPECT_TRUE(comandi.Esegui(comando)) << comando; });
    // The dialogs that the search and Show verses open; the reference picker in its three ways, the
    // note picker and the editor's paragraph dialog.
    for (const auto& [finestra, pulsante] :
         {std::pair{"Ricercare", "butScegliParole"}, std::pair{"Ricercare", "butAutoRif"},
          std::pair{"Ricercare", "butGruppi"}, std::pair{"Ricercare", "butAutoComp"}, std::pair{"Mostrare", "butAuto"}})
        if (auto* p2 = p.findChild<QWidget*>(finestra); p2 && p2->findChild<QPushButton*>(pulsante))
            apri([&] { p2->findChild<QPushButton*>(pulsante)->click(); });
    for (int modo : {TfScegliereRif::Versetto, TfScegliereRif::Libri, TfScegliereRif::Brano}) {
        QString scelto;
        TfScegliereRif scelta(p.Contesto(), scelto, modo, -1);
        apri([&] { scelta.show(); });
    }
    {
        TfScegliereNota note(p.Contesto(), "Appunti");
        apri([&] { note.show(); });
    }
    {
        AttributiParagrafo paragrafo{};
        bool annullato = true;
        TfParagrafo dialogo(paragrafo, annullato, p.Contesto().Schemi());
        apri([&] { dialogo.show(); });
    }
    for (const char* finestra :
         {"Ricercare", "Mostrare", "Creare", "Ordinare", "Sinottici", "fOpzioni", "ScegliereVocaro", "GruppiLibri",
          "AutoRicerca", "AutoRiferimento", "ScegliereRif", "fScegliereNota", "fParagrafo"})
        EXPECT_TRUE(viste.contains(finestra)) << finestra;
    std::string elenco;
    for (const std::string& voce : lontane)
        elenco += voce + "\n";
    EXPECT_TRUE(lontane.empty()) << elenco;
    p.close();
}

}  // namespace
