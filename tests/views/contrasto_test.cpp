// Under a dark scheme and a light one, every text of every window a command opens (the Options
// pages, the note picker, the progress window and the main window's menus too) stands out from the
// colour actually drawn behind it, read from the window as it is drawn; so do the arrows of scroll
// bars, spin boxes, combo boxes and menu buttons, and the boxes of check boxes and radio buttons.
#include "app/contesto.h"
#include "app/leggibilita.h"
#include "app/progresso.h"
#include "noteviews/sceglierenota.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "tests/support/nomeoggetto.h"
#include "tests/views/programmaprova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

// Read from pixels, where the edges of letters blend into the background: the stems of a text of
// ordinary contrast reach well past this, white on a near-white page stays far below it.
constexpr double kMinimo = 3.0;
// The marks the style draws in a shade of the face (a box's edge, the arrow of a step the box
// cannot take) stand out less than text even on Qt's own colours; one drawn in the face's own
// colour, or nearly, does not show at all.
constexpr double kMinimoSegno = 1.5;
const QStringList kSegni = {"box", "spin arrow", "combo arrow", "menu arrow"};

// How far the drawn text stands out in `zona`: the pixel farthest from the colour most of the zone
// shows, which is what the text stands on.
double ContrastoDisegnato(const QImage& zona)
{
    std::map<QRgb, int> conti;
    for (int y = 0; y < zona.height(); ++y)
        for (int x = 0; x < zona.width(); ++x)
            ++conti[zona.pixel(x, y) | 0xFF000000];
    QRgb fondo = 0;
    int piu = -1;
    for (const auto& [colore, n] : conti)
        if (n > piu) {
            fondo = colore;
            piu = n;
        }
    double massimo = 1.0;
    for (const auto& [colore, n] : conti)
        massimo = std::max(massimo, Contrasto(QColor(colore), QColor(fondo)));
    return massimo;
}

QString Senzatasto(QString testo)
{
    return testo.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// The middle of a button, where its arrow is drawn, without the button's edges.
QRect Centro(const QRect& pulsante)
{
    return QRect(pulsante.topLeft() + QPoint(pulsante.width() / 4, pulsante.height() / 4), pulsante.size() / 2);
}

// Where `w` draws its texts (or its arrows), in its own coordinates, each with what it is.
std::vector<std::pair<QRect, QString>> ZoneDiTesto(const QWidget& w)
{
    std::vector<std::pair<QRect, QString>> zone;
    const QFontMetrics fm(w.font());
    const auto centrato = [&fm, &w](const QString& testo, const QRect& dentro) {
        return QStyle::alignedRect(w.layoutDirection(), Qt::AlignCenter,
                                   QSize(fm.horizontalAdvance(testo), fm.height()), dentro);
    };
    if (const auto* etichetta = qobject_cast<const QLabel*>(&w)) {
        const QString testo = etichetta->text();
        if (testo.trimmed().isEmpty() || !etichetta->pixmap().isNull())
            return zone;
        QRect posto = etichetta->contentsRect();
        if (!etichetta->wordWrap() && etichetta->textFormat() != Qt::RichText && !Qt::mightBeRichText(testo))
            posto =
                w.style()->itemTextRect(fm, posto, static_cast<int>(etichetta->alignment()), true, Senzatasto(testo));
        zone.emplace_back(posto, testo);
    } else if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        const auto& pulsante = static_cast<const QAbstractButton&>(w);
        if (pulsante.text().isEmpty())
            return zone;
        QStyleOptionButton opzione;
        opzione.initFrom(&w);
        opzione.text = pulsante.text();
        const QStyle::SubElement dove =
            qobject_cast<const QCheckBox*>(&w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const QRect contenuto = w.style()->subElementRect(dove, &opzione, &w);
        const int larga = fm.horizontalAdvance(Senzatasto(pulsante.text())) + 4;
        zone.emplace_back(QRect(contenuto.topLeft(), QSize(std::min(larga, contenuto.width()), contenuto.height())),
                          pulsante.text());
        // The box, with the edge round it: the edge stands out from the window, and so does the mark
        // from the box.
        const QStyle::SubElement casella =
            qobject_cast<const QCheckBox*>(&w) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        zone.emplace_back(w.style()->subElementRect(casella, &opzione, &w).adjusted(-1, -1, 1, 1), kSegni[0]);
    } else if (const auto* pulsante = qobject_cast<const QPushButton*>(&w)) {
        if (!pulsante->text().isEmpty() && pulsante->icon().isNull())
            zone.emplace_back(centrato(Senzatasto(pulsante->text()), w.rect()), pulsante->text());
    } else if (const auto* gruppo = qobject_cast<const QGroupBox*>(&w)) {
        if (!gruppo->title().isEmpty() && !gruppo->isCheckable())
            zone.emplace_back(QRect(6, 0, fm.horizontalAdvance(Senzatasto(gruppo->title())), fm.height()),
                              gruppo->title());
    } else if (const auto* schede = qobject_cast<const QTabBar*>(&w)) {
        for (int i = 0; i < schede->count(); ++i)
            if (schede->isTabVisible(i))
                zone.emplace_back(centrato(Senzatasto(schede->tabText(i)), schede->tabRect(i)), schede->tabText(i));
    } else if (const auto* barra = qobject_cast<const QProgressBar*>(&w)) {
        if (barra->isTextVisible())
            zone.emplace_back(centrato(barra->text(), w.rect().adjusted(2, 2, -2, -2)), barra->text());
    } else if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(&w)) {
        if (numero->buttonSymbols() == QAbstractSpinBox::NoButtons)
            return zone;
        QStyleOptionSpinBox opzione;
        opzione.initFrom(&w);
        opzione.buttonSymbols = numero->buttonSymbols();
        opzione.subControls = QStyle::SC_All;
        opzione.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        for (const QStyle::SubControl freccia : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown})
            zone.emplace_back(Centro(w.style()->subControlRect(QStyle::CC_SpinBox, &opzione, freccia, &w)), kSegni[1]);
    } else if (const auto* elenco = qobject_cast<const QComboBox*>(&w)) {
        QStyleOptionComboBox opzione;
        opzione.initFrom(&w);
        opzione.editable = elenco->isEditable();
        opzione.subControls = QStyle::SC_All;
        zone.emplace_back(
            Centro(w.style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxArrow, &w)), kSegni[2]);
    } else if (const auto* strumento = qobject_cast<const QToolButton*>(&w)) {
        // The arrow of a button that opens a menu, in its bottom right-hand corner inside its edge.
        if (strumento->menu() && strumento->popupMode() == QToolButton::InstantPopup) {
            const int lato = w.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &w);
            zone.emplace_back(QRect(w.width() + 3 - lato, w.height() + 4 - lato, lato - 6, lato - 6), kSegni[3]);
        }
    } else if (const auto* scorrimento = qobject_cast<const QScrollBar*>(&w)) {
        QStyleOptionSlider opzione;
        opzione.initFrom(&w);
        opzione.orientation = scorrimento->orientation();
        opzione.minimum = scorrimento->minimum();
        opzione.maximum = scorrimento->maximum();
        opzione.sliderPosition = scorrimento->sliderPosition();
        opzione.sliderValue = scorrimento->value();
        opzione.singleStep = scorrimento->singleStep();
        opzione.pageStep = scorrimento->pageStep();
        opzione.subControls = QStyle::SC_All;
        for (const QStyle::SubControl freccia : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
            zone.emplace_back(
                w.style()->subControlRect(QStyle::CC_ScrollBar, &opzione, freccia, &w).adjusted(2, 2, -2, -2), "arrow");
    }
    return zone;
}

// The texts of `finestra` hard to read, as "window/control "text": ratio".
void Esamina(QWidget& finestra, std::set<std::string>& illeggibili, std::set<std::string>& viste,
             const std::string& schema)
{
    const QImage disegno = finestra.grab().toImage();
    auto annota = [&](const QWidget& w, const QRect& zona, const QString& cosa) {
        // Only the part in sight: a window over another, a control its parent cuts, hide theirs.
        const QRect visibile = zona.intersected(w.visibleRegion().boundingRect());
        const QRect nellaFinestra =
            QRect(w.mapTo(&finestra, visibile.topLeft()), visibile.size()).intersected(disegno.rect());
        if (nellaFinestra.width() < 3 || nellaFinestra.height() < 3)
            return;
        const std::string dove =
            testsupport::nomeOggetto(finestra).toStdString() + "/" + testsupport::nomeOggetto(w).toStdString();
        viste.insert(dove);
        const double contrasto = ContrastoDisegnato(disegno.copy(nellaFinestra));
        if (contrasto < (kSegni.contains(cosa) ? kMinimoSegno : kMinimo))
            illeggibili.insert(schema + " " + dove + " \"" + cosa.toStdString() + "\": " + std::to_string(contrasto));
    };
    QList<QWidget*> controlli = finestra.findChildren<QWidget*>();
    controlli.prepend(&finestra);
    for (QWidget* w : controlli) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != &finestra)
            continue;
        for (const auto& [zona, cosa] : ZoneDiTesto(*w))
            annota(*w, zona, cosa);
    }
    if (auto* menu = qobject_cast<QMenu*>(&finestra))
        for (QAction* voce : menu->actions())
            if (voce->isVisible() && voce->isEnabled() && !voce->isSeparator())
                annota(*menu, menu->actionGeometry(voce).adjusted(4, 3, -4, -3), voce->text());
}

// While work runs the menu bar and the toolbars wait, disabled: their titles and captions fade, yet
// stay to be made out (the desktop's own disabled grey stands at about 1.6 on its window colour).
void EsaminaSpenti(QWidget& principale, std::set<std::string>& illeggibili, std::set<std::string>& viste,
                   const std::string& schema)
{
    constexpr double kMinimoSpento = 1.5;
    const QImage disegno = principale.grab().toImage();
    auto annota = [&](const QWidget& w, const QRect& zona, const QString& cosa) {
        const QRect nellaFinestra =
            QRect(w.mapTo(&principale, zona.topLeft()), zona.size()).intersected(disegno.rect());
        if (nellaFinestra.width() < 3 || nellaFinestra.height() < 3)
            return;
        const std::string dove = "fPrincipale/" + testsupport::nomeOggetto(w).toStdString() + " (disabled)";
        viste.insert(dove);
        const double contrasto = ContrastoDisegnato(disegno.copy(nellaFinestra));
        if (contrasto < kMinimoSpento)
            illeggibili.insert(schema + " " + dove + " \"" + cosa.toStdString() + "\": " + std::to_string(contrasto));
    };
    for (QMenuBar* barra : principale.findChildren<QMenuBar*>()) {
        if (!barra->isVisible() || barra->isEnabled())
            continue;
        for (QAction* voce : barra->actions())
            if (voce->isVisible() && !voce->isSeparator())
                annota(*barra, barra->actionGeometry(voce).adjusted(4, 3, -4, -3), voce->text());
    }
    for (QLabel* etichetta : principale.findChildren<QLabel*>())
        if (etichetta->isVisible() && !etichetta->isEnabled() && qobject_cast<QToolBar*>(etichetta->parentWidget()))
            for (const auto& [zona, cosa] : ZoneDiTesto(*etichetta))
                annota(*etichetta, zona, cosa);
}

void EsaminaTutte(std::set<std::string>& illeggibili, std::set<std::string>& viste, const std::string& schema)
{
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible() && finestra->windowType() != Qt::ToolTip)
            Esamina(*finestra, illeggibili, viste, schema);
}

TEST(Leggibilita, UnderADarkAndALightSchemeEveryTextStandsOutFromWhatIsDrawnBehindIt)
{
    const struct {
        const char* nome;
        const char* impostazioni;
    } schemi[] = {
        {"Notte",
         "FinestraColore=blu scuro\nFinestraPulsanteColore=blu scuro\nBarreColore=blu scuro\nMenuColore=blu scuro\n"
         "ProgressoSbarraColore=blu\n"},
        // A dark window on the system's light buttons.
        {"Blu", "FinestraColore=blu scuro\n"},
        {"Giorno",
         "FinestraColore=bianco\nFinestraPulsanteColore=giallo\nBarreColore=argento\nMenuColore=bianco\n"
         "ProgressoSbarraColore=giallo\nProgressoSbarraNumero=bianco\n"},
    };
    std::set<std::string> illeggibili;
    for (const auto& s : schemi) {
        SCOPED_TRACE(s.nome);
        ProgrammaProva programma;
        const std::filesystem::path cartella = programma.Cartella() / "Schemi" / s.nome;
        std::filesystem::create_directories(cartella);
        std::ofstream(cartella / "impostazioni.txt") << s.impostazioni;
        // The program's own English texts: every control shows what the user reads.
        programma.InLingua("qrlinten.txt");
        programma.ConAppunti();
        {
            platform::Settings registro;
            registro.writeString("Interfaccia", "Schema", s.nome);
            registro.sync();
        }
        TfPrincipale& p = programma.Avvia();
        ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
        RegistroComandi& comandi = p.Contesto().Comandi();
        std::set<std::string> viste;
        // A modal window is looked at from inside its own loop, then closed.
        auto apri = [&](const std::function<void()>& azione, const std::function<void()>& dentro = {}) {
            QTimer::singleShot(100, [&] {
                EsaminaTutte(illeggibili, viste, s.nome);
                if (dentro)
                    dentro();
                if (QWidget* modale = QApplication::activeModalWidget())
                    modale->close();
            });
            azione();
            Aspetta([] { return false; }, 150);
            EsaminaTutte(illeggibili, viste, s.nome);
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
        };
        for (const char* comando :
             {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1", "ToolsSynoptics1", "ToolsMeasures1",
              "ToolsCollezioni1", "ViewBookmarks1", "StrumentiScriptGestioneItem", "FileNew1", "ToolsInfo1",
              "FileImportaQuorelTesto", "HelpTip1"})
            apri([&] { EXPECT_TRUE(comandi.Esegui(comando)) << comando; });
        // Every page of the Options.
        apri([&] { EXPECT_TRUE(comandi.Esegui("ViewOptions1")); },
             [&] {
                 auto* categorie = QApplication::activeModalWidget()
                     ? QApplication::activeModalWidget()->findChild<QTreeWidget*>("tvCategorie")
                     : p.findChild<QTreeWidget*>("tvCategorie");
                 ASSERT_NE(categorie, nullptr);
                 for (QTreeWidgetItemIterator i(categorie); *i; ++i) {
                     categorie->setCurrentItem(*i);
                     QApplication::processEvents();
                     EsaminaTutte(illeggibili, viste, s.nome);
                 }
             });
        {
            TfScegliereNota note(p.Contesto(), "Appunti");
            note.show();
            Aspetta([] { return false; }, 50);
            EsaminaTutte(illeggibili, viste, s.nome);
        }
        // The progress window with its bar full and empty: the number on the bar and off it.
        TfProgresso* progresso = p.Contesto().Progresso();
        ASSERT_NE(progresso, nullptr);
        progresso->SetMassimo(100);
        progresso->Inizia();
        for (int valore : {100, 0}) {
            progresso->SetProgresso(valore);
            QApplication::processEvents();
            Esamina(*progresso, illeggibili, viste, s.nome);
        }
        p.findChild<QToolBar*>("tbInfo")->show();
        QApplication::processEvents();
        EsaminaSpenti(p, illeggibili, viste, s.nome);
        progresso->Termina();
        for (QAction* voce : p.findChild<QMenuBar*>()->actions()) {
            QMenu* menu = voce->menu();
            if (!menu || !voce->isVisible())
                continue;
            menu->popup(p.mapToGlobal(QPoint(10, 10)));
            QApplication::processEvents();
            Esamina(*menu, illeggibili, viste, s.nome);
            menu->close();
        }
        for (const char* controllo :
             {"fScegliereNota/qt_tabwidget_tabbar", "fScegliereNota/QLabel", "fProgresso/pbBar",
              "fPrincipale/sbVersetto", "fOpzioni/etiSchema", "File1/File1", "fPrincipale/MainMenu20001 (disabled)",
              "fPrincipale/etiInfo (disabled)", "fPrincipale/edNMV", "fOpzioni/pulLibPredef", "fPrincipale/cbIper"})
            EXPECT_TRUE(viste.contains(controllo)) << controllo;
        p.close();
    }
    std::string elenco;
    for (const std::string& voce : illeggibili)
        elenco += voce + "\n";
    EXPECT_TRUE(illeggibili.empty()) << elenco;
}

}  // namespace
