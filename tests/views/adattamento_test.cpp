// Every window a command opens, and the dialogs those open, in every interface language: each text
// shows whole, each control lies inside its parent and off the edges of the frames beside it, and the
// window lies whole inside the workspace of a 1024 x 768 main window, every button within reach; no
// tip shows a whole "short|long" hint.
#include "app/contesto.h"
#include "app/progresso.h"
#include "editor/paragrafo.h"
#include "noteviews/sceglierenota.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "tests/notes/fixture.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/nomeoggetto.h"
#include "tests/views/filelingua.h"
#include "tests/views/programmaprova.h"
#include "widgets/sceglierif.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

// Boxes where the user types or drops a passage: a long one must show whole.
const std::set<QString> kCampiRiferimento = {"edAltroBrano", "edBrano", "edInput", "edRiferimento"};
const QString kRiferimentoLungo = QStringLiteral("Matthew 7:29");

// A name from outside (a translation's, a collection's, a note's title, a group of books, a search
// typed once) as long as a user may make it.
std::string NomeLungo(const std::string& inizio)
{
    std::string nome = inizio;
    while (nome.size() < 150)
        nome += " con un nome lungo";
    return nome.substr(0, 150);
}

// Widgets that only hold others: what lies inside them is placed by the window's own code. The
// insides of lists, text views, combo and spin boxes, tab bars are the control's own business.
bool Contenitore(const QWidget& w)
{
    const QString classe = w.metaObject()->className();
    return w.isWindow() || classe == "QWidget" || classe == "QFrame" || qobject_cast<const QGroupBox*>(&w) ||
        qobject_cast<const QStackedWidget*>(&w) || qobject_cast<const QTabWidget*>(&w) ||
        qobject_cast<const QSplitter*>(&w);
}

bool TraContenitori(const QWidget& w, const QWidget& finestra)
{
    for (const QWidget* p = w.parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (!Contenitore(*p) || qobject_cast<const QMdiSubWindow*>(p))
            return false;
    return true;
}

QString SenzaTasto(QString testo)
{
    return testo.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// Why the text of `w` does not show whole in its place; empty when it does.
QString Taglio(const QWidget& w)
{
    const QSize posto = w.size();
    // Outside text (a path, a name) shortened for its place reads whole in its tip.
    if (const auto* accorciata = qobject_cast<const platform::ElidedLabel*>(&w)) {
        const int alta = accorciata->sizeHint().height();
        return posto.height() < alta ? QString("needs %1 high, has %2").arg(alta).arg(posto.height()) : QString();
    }
    if (const auto* etichetta = qobject_cast<const QLabel*>(&w)) {
        if (etichetta->text().isEmpty())
            return {};
        if (etichetta->wordWrap()) {
            const int alta = etichetta->heightForWidth(posto.width());
            return posto.height() < alta ? QString("wraps to %1 high in %2").arg(alta).arg(posto.height()) : QString();
        }
        const QSize voluto = etichetta->sizeHint();
        if (posto.width() < voluto.width() || posto.height() < voluto.height())
            return QString("needs %1x%2, has %3x%4")
                .arg(voluto.width())
                .arg(voluto.height())
                .arg(posto.width())
                .arg(posto.height());
        return {};
    }
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        if (static_cast<const QAbstractButton&>(w).text().isEmpty())
            return {};
        const QSize voluto = w.sizeHint();
        if (posto.width() < voluto.width() || posto.height() < voluto.height())
            return QString("needs %1x%2, has %3x%4")
                .arg(voluto.width())
                .arg(voluto.height())
                .arg(posto.width())
                .arg(posto.height());
        return {};
    }
    if (const auto* pulsante = qobject_cast<const QPushButton*>(&w)) {
        // The style's own least width of a button is no clipping: the text and its margin are.
        const QString testo = SenzaTasto(pulsante->text());
        if (testo.isEmpty())
            return {};
        const QFontMetrics fm(pulsante->font());
        const int margine = pulsante->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pulsante);
        const QSize voluto(fm.horizontalAdvance(testo) + margine, fm.height() + 4);
        if (posto.width() < voluto.width() || posto.height() < voluto.height())
            return QString("needs %1x%2, has %3x%4")
                .arg(voluto.width())
                .arg(voluto.height())
                .arg(posto.width())
                .arg(posto.height());
        return {};
    }
    if (const auto* campo = qobject_cast<const QLineEdit*>(&w);
        campo && kCampiRiferimento.contains(campo->objectName())) {
        const QMargins m = campo->textMargins();
        const int voluta = QFontMetrics(campo->font()).horizontalAdvance(kRiferimentoLungo) + m.left() + m.right() + 10;
        if (posto.width() < voluta)
            return QString("\"%1\" needs %2, has %3").arg(kRiferimentoLungo).arg(voluta).arg(posto.width());
    }
    return {};
}

// A frame that draws its edge round a part of the window.
bool Cornice(const QWidget& w)
{
    const auto* cornice = qobject_cast<const QFrame*>(&w);
    return cornice && QString(w.metaObject()->className()) == "QFrame" && cornice->frameWidth() > 0 &&
        cornice->frameShape() != QFrame::HLine && cornice->frameShape() != QFrame::VLine;
}

// What is wrong inside `finestra`, each as "window/control: why".
void Esamina(QWidget& finestra, std::set<std::string>& problemi, const char* lingua)
{
    auto annota = [&](const QWidget& w, const QString& perche) {
        problemi.insert((QString(lingua) + " " + testsupport::nomeOggetto(finestra) + "/" +
                         testsupport::nomeOggetto(w) + ": " + perche)
                            .toStdString());
    };
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        // A hint "short|long" is split: the short part is the tip, the long one goes to the status bar.
        if (w->toolTip().contains(u'|'))
            annota(*w, "the tip shows the whole hint: " + w->toolTip());
        if (!w->isVisibleTo(&finestra) || w->isWindow() || !TraContenitori(*w, finestra))
            continue;
        if (const QString taglio = Taglio(*w); !taglio.isEmpty())
            annota(*w, "text cut: " + taglio);
        const QWidget* genitore = w->parentWidget();
        const QRect dentro = qobject_cast<const QFrame*>(genitore) && Cornice(*genitore)
            ? static_cast<const QFrame*>(genitore)->contentsRect()
            : genitore->rect();
        if (!dentro.contains(w->geometry()))
            annota(*w, "outside " + testsupport::nomeOggetto(*genitore));
        for (const QObject* o : genitore->children()) {
            const auto* fratello = qobject_cast<const QWidget*>(o);
            if (!fratello || fratello == w || !fratello->isVisibleTo(&finestra) || !Cornice(*fratello))
                continue;
            const QRect bordo = fratello->geometry();
            const int spessore = static_cast<const QFrame*>(fratello)->frameWidth();
            // Touching the edge counts: the edge is a line of its own. A frame wholly under the
            // control (a bevel round a smaller frame) crosses nothing.
            if (bordo.adjusted(-1, -1, 1, 1).intersects(w->geometry()) && !w->geometry().contains(bordo) &&
                !bordo.adjusted(spessore, spessore, -spessore, -spessore).contains(w->geometry()))
                annota(*w, "on the edge of " + testsupport::nomeOggetto(*fratello));
        }
    }
}

std::string Misura(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Every window on screen: the workspace's children inside the workspace, the other windows inside
// the screen or the main window, each examined.
void EsaminaTutte(TfPrincipale& principale, std::set<std::string>& problemi, std::set<std::string>& viste,
                  const char* lingua)
{
    QMdiArea* area = principale.findChild<QMdiArea*>("ClientMDI");
    for (QMdiSubWindow* sotto : area->subWindowList()) {
        if (!sotto->isVisible() || !sotto->widget())
            continue;
        viste.insert(testsupport::nomeOggetto(*sotto->widget()).toStdString());
        if (!area->viewport()->rect().contains(sotto->geometry()))
            problemi.insert(std::string(lingua) + " " + testsupport::nomeOggetto(*sotto->widget()).toStdString() +
                            ": not whole in the workspace " + Misura(sotto->geometry()) + " in " +
                            Misura(area->viewport()->rect()));
        Esamina(*sotto->widget(), problemi, lingua);
    }
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible() || finestra == &principale || qobject_cast<QMenu*>(finestra) ||
            finestra->windowType() == Qt::ToolTip || finestra->windowType() == Qt::Popup)
            continue;
        viste.insert(testsupport::nomeOggetto(*finestra).toStdString());
        // The test's screen may be narrower than the 1024 x 768 main window: both count.
        const QRect schermo = finestra->screen()->availableGeometry().united(principale.frameGeometry());
        if (!schermo.contains(finestra->frameGeometry()))
            problemi.insert(std::string(lingua) + " " + testsupport::nomeOggetto(*finestra).toStdString() +
                            ": not whole on the screen " + Misura(finestra->frameGeometry()) + " in " +
                            Misura(schermo));
        Esamina(*finestra, problemi, lingua);
    }
}

TEST(Adattamento, EveryWindowShowsItsTextsWholeInEveryLanguageInsideTheWorkspace)
{
    std::set<std::string> problemi;
    for (const char* lingua : kFileLingua) {
        SCOPED_TRACE(lingua);
        ProgrammaProva programma;
        programma.InLingua(lingua);
        // A deep folder for saving, as the folder of a file opened from deep down makes it.
        std::filesystem::path profonda = programma.Cartella();
        for (int i = 0; profonda.string().size() < 150; ++i)
            profonda /= "documenti" + std::to_string(i);
        std::filesystem::create_directories(profonda);
        {
            platform::Settings registro;
            registro.writeInteger("FinestraPrincipale", "Larghezza", 1024);
            registro.writeInteger("FinestraPrincipale", "Altezza", 768);
            registro.writeString("Directory", "Salvare", QString::fromStdString(profonda.string()));
            registro.sync();
        }
        // Names from outside as long as a user may make them: a translation, a collection, a
        // note's title, a group of books and a search from the history.
        const std::string traduzioneLunga = NomeLungo("Traduzione");
        const std::string collezioneLunga = NomeLungo("Collezione");
        testsupport::writeTranslation(programma.Cartella() / "datiLunga",
                                      {.books = {{testsupport::chapter({"In principio."})}}, .name = traduzioneLunga});
        {
            platform::Settings registro;
            registro.writeInteger("Libri\\Gruppi", "Numero", 1);
            registro.writeString("Libri\\Gruppi", "0", QString::fromStdString(NomeLungo("Gruppo")) + "=Gn-Es");
            registro.writeString("InputRecente", "Ricerca1", QString::fromStdString(NomeLungo("light")));
            registro.sync();
        }
        std::filesystem::create_directories(programma.Cartella() / "utente");
        fixture::Collection(programma.Cartella() / "utente", "Appunti", NomeLungo("Titolo") + "\r\n",
                            fixture::Offsets({0}), std::string("Testo") + '\0');
        fixture::Collection(programma.Cartella() / "utente", collezioneLunga, "Titolo\r\n", fixture::Offsets({0}),
                            std::string("Testo") + '\0');
        TfPrincipale& p = programma.Avvia();
        ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
        ASSERT_EQ(p.LinguaDLL, lingua);
        RegistroComandi& comandi = p.Contesto().Comandi();
        QMdiArea* area = p.findChild<QMdiArea*>("ClientMDI");
        std::set<std::string> viste;
        // A modal window is looked at from inside its own loop, then closed, however long the
        // command takes to open it.
        auto apri = [&](const std::function<void()>& azione) {
            QTimer guardia;
            QObject::connect(&guardia, &QTimer::timeout, [&] {
                if (QWidget* modale = QApplication::activeModalWidget()) {
                    EsaminaTutte(p, problemi, viste, lingua);
                    modale->close();
                }
            });
            guardia.start(100);
            azione();
            guardia.stop();
            Aspetta([] { return false; }, 150);
            EsaminaTutte(p, problemi, viste, lingua);
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
        };
        for (const char* comando :
             {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1", "ToolsSynoptics1", "ToolsMeasures1",
              "ToolsCollezioni1", "ViewBookmarks1", "StrumentiScriptGestioneItem", "FileNew1", "ToolsInfo1",
              "FileImportaQuorelTesto", "ViewOptions1"})
            apri([&] { EXPECT_TRUE(comandi.Esegui(comando)) << comando; });
        // The list of collections to choose one from; every item named with the long translation
        // or collection (its browse window, its note picker).
        QWidget* collezioni = p.findChild<QWidget*>("fCollezioni");
        ASSERT_TRUE(collezioni);
        apri([&] { collezioni->findChild<QPushButton*>("pulCopC")->click(); });
        for (const std::string& nome : {traduzioneLunga, collezioneLunga}) {
            int voci = 0;
            for (QAction* voce : p.findChildren<QAction*>()) {
                if (voce->text() != QString::fromStdString(nome))
                    continue;
                ++voci;
                apri([&] { voce->trigger(); });
            }
            EXPECT_GT(voci, 0) << nome;
        }
        // The dialogs the search dialog opens, and the windows the search and Show verses fill.
        QWidget* ricerca = p.findChild<QWidget*>("Ricercare");
        ASSERT_TRUE(ricerca);
        for (const char* pulsante : {"butScegliParole", "butAutoRif", "butGruppi", "butAutoComp"})
            apri([&] { ricerca->findChild<QPushButton*>(pulsante)->click(); });
        const qsizetype primaDellaRicerca = area->subWindowList().size();
        ricerca->findChild<QComboBox*>("cbFrase")->setEditText("light");
        apri([&] { ricerca->findChild<QPushButton*>("bEsegui")->click(); });
        EXPECT_EQ(area->subWindowList().size(), primaDellaRicerca + 1) << "the search shows its results";
        QWidget* mostra = p.findChild<QWidget*>("Mostrare");
        ASSERT_TRUE(mostra);
        apri([&] { mostra->findChild<QPushButton*>("butAuto")->click(); });
        mostra->findChild<QComboBox*>("cbVersetti")->setEditText("Genesis 1:1-3");
        apri([&] { mostra->findChild<QPushButton*>("bEsegui")->click(); });
        EXPECT_EQ(area->subWindowList().size(), primaDellaRicerca + 2) << "Show verses shows its verses";
        // The progress window while it works; the reference picker in its three ways, the note
        // picker, and the editor's paragraph dialog.
        if (TfProgresso* progresso = p.Contesto().Progresso()) {
            for (const QString& stato :
                 {QString("King James Version"), QString::fromStdString((profonda / "Lettera.rtf").string())}) {
                progresso->Inizia();
                progresso->SetStato(stato);
                EsaminaTutte(p, problemi, viste, lingua);
                progresso->Termina();
            }
        }
        for (int modo : {TfScegliereRif::Versetto, TfScegliereRif::Libri, TfScegliereRif::Brano}) {
            QString scelto;
            TfScegliereRif scelta(p.Contesto(), scelto, modo, -1);
            scelta.show();
            Aspetta([] { return false; }, 50);
            EsaminaTutte(p, problemi, viste, lingua);
        }
        {
            TfScegliereNota note(p.Contesto(), "Appunti");
            note.show();
            Aspetta([] { return false; }, 50);
            EsaminaTutte(p, problemi, viste, lingua);
        }
        {
            AttributiParagrafo paragrafo{};
            bool annullato = true;
            TfParagrafo dialogo(paragrafo, annullato, p.Contesto().Schemi());
            dialogo.show();
            Aspetta([] { return false; }, 50);
            EsaminaTutte(p, problemi, viste, lingua);
        }

        for (const char* finestra :
             {"Ricercare", "Mostrare", "Creare", "Ordinare", "ScegliereVocaro", "ScegliereRif", "GruppiLibri",
              "AutoRicerca", "AutoRiferimento", "Sinottici", "fParagrafo", "fScegliereNota", "fProgresso",
              "fCollezioni", "fSegnalibri", "fScript", "fOpzioni", "fFinInput", "fImportaQuorel"})
            EXPECT_TRUE(viste.contains(finestra)) << finestra;
        p.close();
    }
    std::string elenco;
    for (const std::string& voce : problemi)
        elenco += voce + "\n";
    EXPECT_TRUE(problemi.empty()) << elenco;
}

}  // namespace
