// The options pages of translations and collections, book names, interface, menus and toolbars,
// and Internet: what they show, their own buttons, and their steps of OK.
#include "shell/opzioni.h"

#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/schemi.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "app/traduzionenonaperta.h"
#include "engine/nomilibri.h"
#include "engine/testo.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/aspetto.h"
#include "shell/avviodifferito.h"
#include "shell/opzionicontrolli.h"
#include "shell/principale.h"
#include "shell/sceltalingua.h"
#include "shell/suggerimentiattivi.h"
#include "shell/traduzionecorrente.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// The names of a comma text: quoted names keep their commas, a doubled quote is one quote.
QStringList NomiVirgole(const QString& testo)
{
    // Example: the text a,"b,c",d gives the three names a, b,c and d, and "x""y" gives x"y. An
    // empty text gives no names.
    QStringList nomi;
    qsizetype i = 0;
    while (i < testo.size()) {
        QString nome;
        if (testo[i] == u'"') {
            for (++i; i < testo.size(); ++i) {
                // Inside quotes, a doubled quote adds one quote and skips the second; a single
                // quote ends the name.
                if (testo[i] == u'"' && i + 1 < testo.size() && testo[i + 1] == u'"')
                    nome += testo[++i];
                else if (testo[i] == u'"')
                    break;
                else
                    nome += testo[i];
            }
            // Steps past the closing quote, so that the step at the loop's end passes over the
            // comma that follows.
            ++i;
        } else {
            // An unquoted name runs to the next comma or to the end. A trailing comma adds no
            // empty name, because the loop stops once i reaches the size; two commas in a row give
            // an empty name between them.
            while (i < testo.size() && testo[i] != u',')
                nome += testo[i++];
        }
        nomi.append(nome);
        ++i;  // the comma
    }
    return nomi;
}

QLabel* EtichettaPer(QWidget* padre, const char* nome, int testo, QWidget* controllo)
{
    QLabel* etichetta = EtichettaOpzione(padre, nome, testo);
    etichetta->setBuddy(controllo);
    return etichetta;
}

// Null when the main window has no tool bar with that object name; every caller here checks for
// that before using the bar.
QToolBar* Barra(const TfPrincipale& principale, const char* nome)
{
    return principale.findChild<QToolBar*>(nome);
}

// The animation kind stored in the settings for each item of the list: slide, pop up, double
// slide, vertical slide, horizontal slide, fade, random, none.
constexpr std::array<int, 8> kAnimazioni = {3, 5, 4, 1, 2, 7, 6, 0};

// Closes the MDI children that `chiudere` picks, from the last to the first.
void ChiudiFinestre(const ContestoApplicazione& contesto, const std::function<bool(const QMdiSubWindow&)>& chiudere)
{
    // Without an MDI area there is nothing to close.
    if (!contesto.Area())
        return;
    const QList<QMdiSubWindow*> finestre = contesto.Area()->subWindowList();
    // The list is taken once before any window closes and is walked from its last window to its
    // first.
    for (auto f = finestre.rbegin(); f != finestre.rend(); ++f)
        if (chiudere(**f))
            (*f)->close();
}

// setCurrentIndex(-1) leaves the combo with no item chosen. A stored animation kind that
// kAnimazioni does not hold therefore shows as none, and ApplicaInterfaccia then stores nothing.
constexpr int kNessunaVoce = -1;
// The two FontCombo values: with 3, each item of the main window's font box is drawn in its own
// face; with 2, the items are plain.
constexpr int kStileFontSemplice = 2;
constexpr int kStileFontDisegnato = 3;

}  // namespace

int TfOpzioni::TraduzioneScelta() const
{
    // Rows of lbTradRic map to the context's translation indices through traduzioniElencate_,
    // because interlinear translations are left out of the lists. With no row chosen, the
    // context's current translation is used.
    const int riga = lbTradRic->currentRow();
    return riga >= 0 && riga < traduzioniElencate_.size() ? traduzioniElencate_[riga]
                                                          : principale_.Contesto().TraduzioneCorrente();
}

QWidget* TfOpzioni::PaginaTraduzioni()
{
    ContestoApplicazione& contesto = principale_.Contesto();
    auto* pagina = new QWidget;
    auto* griglia = new QGridLayout(pagina);
    lbTradRic = new QListWidget(pagina);
    lbTradRic->setObjectName("lbTradRic");
    ImpostaSuggerimento(lbTradRic, TestoInterfaccia(6411));
    clbTradVis = new QListWidget(pagina);
    clbTradVis->setObjectName("clbTradVis");
    ImpostaSuggerimento(clbTradVis, TestoInterfaccia(6421));
    griglia->addWidget(EtichettaPer(pagina, "etiTradRic", 6410, lbTradRic), 0, 0);
    griglia->addWidget(EtichettaPer(pagina, "etiTradVis", 6420, clbTradVis), 0, 1);
    griglia->addWidget(lbTradRic, 1, 0);
    griglia->addWidget(clbTradVis, 1, 1);
    bool ebraico = false;
    const QStringList& traduzioni = contesto.Traduzioni();
    for (int t = 0; t < traduzioni.size(); ++t) {
        const int flag = contesto.FlagTraduzioni()[static_cast<size_t>(t)];
        // The vowel box is shown only when some translation's name starts with that prefix.
        // Interlinear translations count too, because this test runs before they are skipped.
        ebraico = ebraico || traduzioni[t].startsWith("AT in e");
        // Translations flagged interlinear in either direction appear in neither list, so list
        // rows and context indices can differ; for example, if translation 1 is interlinear, row 1
        // is translation 2.
        if (flag & (FlagInterlineareA | FlagInterlineareDa))
            continue;
        traduzioniElencate_.append(t);
        lbTradRic->addItem(traduzioni[t]);
        auto* voce = new QListWidgetItem(traduzioni[t], clbTradVis);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(flag & FlagMostrare ? Qt::Checked : Qt::Unchecked);
        // The first listed translation is chosen by default, and any translation flagged current
        // takes over when the loop reaches it; if several are flagged, the last one wins.
        if (lbTradRic->count() == 1 || (flag & FlagCorrente))
            lbTradRic->setCurrentRow(lbTradRic->count() - 1);
    }
    // Kept so that ApplicaTraduzioni can tell whether the searched translation changed.
    TraduzioneIniziale = lbTradRic->currentRow();
    // A new translation redraws the example only while page 1 is showing; MostraScheda redraws it
    // whenever page 1 is opened.
    connect(lbTradRic, &QListWidget::currentRowChanged, this, [this] {
        if (Scheda == 1)
            AggiornaEsempio();
    });
    cbEbraicoVocali = CasellaOpzione(pagina, "cbEbraicoVocali", 6425, 6426);
    cbEbraicoVocali->setChecked(contesto.Testo().Formato.EbraicoVocali());
    cbEbraicoVocali->setVisible(ebraico);
    griglia->addWidget(cbEbraicoVocali, 2, 0, 1, 2);
    auto* pulInfoVer = new QPushButton(TestoInterfaccia(6430), pagina);
    pulInfoVer->setObjectName("pulInfoVer");
    ImpostaSuggerimento(pulInfoVer, TestoInterfaccia(6431));
    connect(pulInfoVer, &QPushButton::clicked, this, [&contesto] { contesto.Servizi().MostraGuida(8900); });
    griglia->addWidget(pulInfoVer, 3, 0);

    auto* forma = new QFormLayout;
    cbNotePredef = new QComboBox(pagina);
    cbNotePredef->setObjectName("cbNotePredef");
    ImpostaSuggerimento(cbNotePredef, TestoInterfaccia(6441));
    cbNoteIper = new QComboBox(pagina);
    cbNoteIper->setObjectName("cbNoteIper");
    ImpostaSuggerimento(cbNoteIper, TestoInterfaccia(6451));
    // Collections with empty names are skipped, so both combos list the same names in the same
    // order.
    for (const QString& collezione : contesto.Collezioni()) {
        if (collezione.isEmpty())
            continue;
        cbNotePredef->addItem(collezione);
        cbNoteIper->addItem(collezione);
    }
    // A name that is not in the list gives index -1. The combo then shows nothing, and
    // ApplicaTraduzioni keeps the stored collection.
    cbNotePredef->setCurrentIndex(cbNotePredef->findText(principale_.CollezionePredefinita));
    cbNoteIper->setCurrentIndex(cbNoteIper->findText(principale_.CollezioneIpertesto));
    forma->addRow(EtichettaPer(pagina, "etiNotePredef", 6440, cbNotePredef), cbNotePredef);
    forma->addRow(EtichettaPer(pagina, "etiNoteIper", 6450, cbNoteIper), cbNoteIper);
    griglia->addLayout(forma, 4, 0, 1, 2);
    return pagina;
}

QWidget* TfOpzioni::PaginaLibri()
{
    const TTesto& testo = principale_.Contesto().Testo();
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    auto* pulLibPredef = new QToolButton(pagina);
    pulLibPredef->setObjectName("pulLibPredef");
    pulLibPredef->setText(TestoInterfaccia(6610));
    ImpostaSuggerimento(pulLibPredef, TestoInterfaccia(6611));
    pulLibPredef->setPopupMode(QToolButton::InstantPopup);
    auto* pmLibPredef = new QMenu(pulLibPredef);
    pmLibPredef->setObjectName("pmLibPredef");
    // Five built-in sets, numbered 0 to 4, each captioned by NomeLingua of its number. Choosing an
    // item loads that set into the grid at once.
    for (int e = 0; e < 5; ++e) {
        QAction* voce = pmLibPredef->addAction(NomeLingua(QString::number(e)));
        voce->setObjectName(QString("pmLP%1").arg(e + 1));
        connect(voce, &QAction::triggered, this, [this, e] { NomiLibriPredefiniti(NomeLingua(QString::number(e))); });
    }
    pulLibPredef->setMenu(pmLibPredef);
    colonna->addWidget(pulLibPredef);

    // One row per book, with book n on row n - 1. The columns hold the name, the abbreviation and
    // the recognised abbreviations.
    sgLibri = new QTableWidget(TNomiLibri::nLibri, 3, pagina);
    sgLibri->setObjectName("sgLibri");
    ImpostaSuggerimento(sgLibri, TestoInterfaccia(6619));
    sgLibri->setHorizontalHeaderLabels({TestoInterfaccia(6605), TestoInterfaccia(6606), TestoInterfaccia(6607)});
    sgLibri->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sgLibri->verticalHeader()->setDefaultSectionSize(20);
    for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
        const QString colonne[] = {DaMotore(testo.Libro(n)), DaMotore(testo.Abbreviazione(n)),
                                   DaMotore(testo.AbbreviazioniRiconosciute(n))};
        for (int c = 0; c < 3; ++c)
            sgLibri->setItem(n - 1, c, new QTableWidgetItem(colonne[c]));
        // The recognised abbreviations as the dialog opened with them; RipristinaAbbreviazioni
        // writes them back if the dialog closes without OK.
        AbbreviazioniOriginali.append(colonne[2]);
    }
    // With book-name set 4, the grid uses the interface font.
    if (principale_.LinguaDiLibri == 4)
        sgLibri->setFont(principale_.Contesto().FontInterfaccia());
    // closeEvent restores this value when OK did not run, because NomiLibriPredefiniti changes
    // LinguaDiLibri at once.
    LinguaDiLibriIniziale = principale_.LinguaDiLibri;
    colonna->addWidget(sgLibri, 1);
    return pagina;
}

QWidget* TfOpzioni::PaginaInterfaccia()
{
    const platform::Settings& registro = principale_.Contesto().Impostazioni();
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    auto* forma = new QFormLayout;
    cbLingua = new QComboBox(pagina);
    cbLingua->setObjectName("cbLingua");
    ImpostaSuggerimento(cbLingua, TestoInterfaccia(6556));
    LinguaDLLIniziale = principale_.LinguaDLL;
    // Each item carries its file as data. ApplicaLingua compares that data, not the shown name,
    // with LinguaDLLIniziale.
    for (const QString& file : principale_.FileLingua) {
        cbLingua->addItem(SenzaAcceleratori(NomeLingua(file)), file);
        if (file == LinguaDLLIniziale)
            cbLingua->setCurrentIndex(cbLingua->count() - 1);
    }
    forma->addRow(EtichettaPer(pagina, "etiLingua", 6555, cbLingua), cbLingua);

    cbSchema = new QComboBox(pagina);
    cbSchema->setObjectName("cbSchema");
    ImpostaSuggerimento(cbSchema, TestoInterfaccia(6561));
    // Item 0 is the choice of no scheme; ApplicaInterfaccia stores an empty scheme name for it.
    cbSchema->addItem(TestoInterfaccia(6565));
    const TSchemi* schemi = principale_.Contesto().Schemi();
    if (schemi) {
        cbSchema->addItems(NomiVirgole(schemi->GetNomiSchemi()));
        // A current scheme name that is not in the list selects item 0.
        cbSchema->setCurrentIndex(std::max(cbSchema->findText(schemi->GetSchema()), 0));
    }
    forma->addRow(EtichettaPer(pagina, "etiSchema", 6560, cbSchema), cbSchema);

    // One kind of help here: the program's own pages.
    cbGuida = new QComboBox(pagina);
    cbGuida->setObjectName("cbGuida");
    ImpostaSuggerimento(cbGuida, TestoInterfaccia(6571));
    cbGuida->addItem(TestoInterfaccia(6575));
    forma->addRow(EtichettaPer(pagina, "etiGuida", 6570, cbGuida), cbGuida);
    colonna->addLayout(forma);

    cbSugg = CasellaOpzione(pagina, "cbSugg", 6510, 6511);
    cbSugg->setChecked(SuggerimentiMostrati());
    cbSuggIper = CasellaOpzione(pagina, "cbSuggIper", 6538, 6539);
    cbSuggIper->setChecked(Leggi(registro, impostazioni::SuggerimentiIpertesto));
    colonna->addWidget(cbSugg);
    colonna->addWidget(cbSuggIper);
    colonna->addStretch();
    return pagina;
}

QWidget* TfOpzioni::PaginaMenu()
{
    const platform::Settings& registro = principale_.Contesto().Impostazioni();
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    auto* riga = new QHBoxLayout;
    cbMenuAnim = new QComboBox(pagina);
    cbMenuAnim->setObjectName("cbMenuAnim");
    ImpostaSuggerimento(cbMenuAnim, TestoInterfaccia(6541));
    for (int testo = 6542; testo <= 6549; ++testo)
        cbMenuAnim->addItem(TestoInterfaccia(testo));
    // The stored kind is looked up in kAnimazioni, and its position there is the list row. For
    // example, a stored 1 is found at position 3, the vertical slide.
    const auto voce = std::find(kAnimazioni.begin(), kAnimazioni.end(), Leggi(registro, impostazioni::MenuAnimation));
    cbMenuAnim->setCurrentIndex(voce != kAnimazioni.end() ? static_cast<int>(voce - kAnimazioni.begin())
                                                          : kNessunaVoce);
    riga->addWidget(EtichettaPer(pagina, "etiMenuAnim", 6540, cbMenuAnim));
    riga->addWidget(cbMenuAnim, 1);
    colonna->addLayout(riga);
    cbMenuNascosto = CasellaOpzione(pagina, "cbMenuNascosto", 6523, 6524);
    cbMenuNascosto->setChecked(principale_.MenuNascosto);
    colonna->addWidget(cbMenuNascosto);
    auto* pulMenuReimposta = new QPushButton(TestoInterfaccia(6525), pagina);
    pulMenuReimposta->setObjectName("pulMenuReimposta");
    ImpostaSuggerimento(pulMenuReimposta, TestoInterfaccia(6526));
    connect(pulMenuReimposta, &QPushButton::clicked, this, &TfOpzioni::pulMenuReimpostaClick);
    colonna->addWidget(pulMenuReimposta, 0, Qt::AlignLeft);

    colonna->addWidget(EtichettaOpzione(pagina, "etiBStrum", 6530));
    const TfPrincipale& p = principale_;
    // Each entry binds a member pointer by reference so that the loop below can create the box
    // straight into it. A tool bar that is missing counts as hidden.
    const struct {
        QCheckBox*& casella;
        const char* nome;
        int testo;
        bool stato;
    } caselle[] = {
        {cbBStrumP, "cbBStrumP", 990, Barra(p, "tbPrincipale") && !Barra(p, "tbPrincipale")->isHidden()},
        {cbBStrumF, "cbBStrumF", 992, Barra(p, "tbEdit") && !Barra(p, "tbEdit")->isHidden()},
        {cbBStrumO, "cbBStrumO", 996, p.OrdineVisibile},
        {cbBStrumI, "cbBStrumI", 998, Barra(p, "tbInfo") && !Barra(p, "tbInfo")->isHidden()},
        {cbBStrumSfondo, "cbBStrumSfondo", 6535, false},
        {cbMostraStiliFont, "cbMostraStiliFont", 6527, Leggi(registro, impostazioni::FontCombo) == kStileFontDisegnato},
        {cbBStato, "cbBStato", 6520, !p.statusBar()->isHidden()},
    };
    for (const auto& c : caselle) {
        // The hint's text number is always the caption's number plus one.
        c.casella = CasellaOpzione(pagina, c.nome, c.testo, c.testo + 1);
        c.casella->setChecked(c.stato);
        colonna->addWidget(c.casella);
    }
    // cbBStrumSfondo starts unchecked and takes the bar-image state of the look when a TAspetto
    // named Aspetto exists.
    if (const auto* aspetto = p.findChild<TAspetto*>("Aspetto"))
        cbBStrumSfondo->setChecked(aspetto->ImmagineBarre());
    colonna->addStretch();
    return pagina;
}

QWidget* TfOpzioni::PaginaInternet()
{
    auto* pagina = new QWidget;
    auto* colonna = new QVBoxLayout(pagina);
    rgSito = GruppoOpzioni(*colonna, "rgSito", 6810, 6811, {6813, 6815, 6818});
    // SitoCollegamento is 1-based. A value of 0 checks nothing and disables the box, and
    // ApplicaInterfaccia then leaves the setting alone.
    Seleziona(*rgSito, principale_.SitoCollegamento - 1);
    RiquadroDi(*rgSito)->setEnabled(principale_.SitoCollegamento != 0);
    auto* forma = new QFormLayout;
    edProxyHost = new QLineEdit(principale_.ProxyHost, pagina);
    edProxyHost->setObjectName("edProxyHost");
    ImpostaSuggerimento(edProxyHost, TestoInterfaccia(6823));
    edProxyPorta = new QLineEdit(principale_.ProxyPorta, pagina);
    edProxyPorta->setObjectName("edProxyPorta");
    ImpostaSuggerimento(edProxyPorta, TestoInterfaccia(6828));
    forma->addRow(EtichettaPer(pagina, "etiProxyHost", 6820, edProxyHost), edProxyHost);
    forma->addRow(EtichettaPer(pagina, "etiProxyPorta", 6825, edProxyPorta), edProxyPorta);
    colonna->addLayout(forma);
    colonna->addStretch();
    return pagina;
}

void TfOpzioni::NomiLibriPredefiniti(const QString& lingua)
{
    // The language's position in FileLinguaNoti picks the set; a name that is not found (-1) and
    // position 0 both give set 0.
    const qsizetype indice = FileLinguaNoti().indexOf(NomeLingua(lingua));
    const int e = indice > 0 ? static_cast<int>(indice) : 0;
    TNomiLibri nomi;
    // The set is read from the data folder under DirProgramma.
    nomi.Carica(std::filesystem::path((principale_.DirProgramma + "data").toStdString()), e);
    for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
        sgLibri->item(n - 1, 0)->setText(DaMotore(nomi.Libro(n)));
        sgLibri->item(n - 1, 1)->setText(DaMotore(nomi.Abbreviazione(n)));
        sgLibri->item(n - 1, 2)->setText(DaMotore(nomi.AbbreviazioniRiconosciute(n)));
    }
    // The grid, LinguaDiLibri and the engine's recognised abbreviations change at once. The names
    // and abbreviations themselves are written only by ApplicaLibri.
    principale_.LinguaDiLibri = e;
    TTesto& testo = principale_.MotoreModificabile();
    // Ambiguity checking is switched off while the sets are written one by one and switched back
    // on afterwards. A book whose new abbreviation is empty keeps its current recognised
    // abbreviations.
    testo.ControlloAmbiguita = false;
    for (int n = 1; n <= TNomiLibri::nLibri; ++n)
        if (!sgLibri->item(n - 1, 1)->text().isEmpty())
            testo.SetAbbreviazioniRiconosciute(n, AlMotore(sgLibri->item(n - 1, 2)->text()));
    testo.ControlloAmbiguita = true;
}

void TfOpzioni::RipristinaAbbreviazioni()
{
    TTesto& testo = principale_.MotoreModificabile();
    testo.ControlloAmbiguita = false;
    // Writes back the lists captured in PaginaLibri, book n from entry n - 1.
    for (int n = 1; n <= AbbreviazioniOriginali.size(); ++n)
        testo.SetAbbreviazioniRiconosciute(n, AlMotore(AbbreviazioniOriginali[n - 1]));
    testo.ControlloAmbiguita = true;
}

void TfOpzioni::pulMenuReimpostaClick()
{
    // The menus keep no order or usage of their own to forget: the reset gives the two choices
    // back their first values.
    cbMenuAnim->setCurrentIndex(0);
    cbMenuNascosto->setChecked(true);
}

void TfOpzioni::ApplicaInterfaccia()
{
    ContestoApplicazione& contesto = principale_.Contesto();
    platform::Settings& registro = contesto.Impostazioni();
    auto* aspetto = principale_.findChild<TAspetto*>("Aspetto");
    if (TSchemi* schemi = contesto.Schemi()) {
        // Item 0 (no scheme), or no selection at all, stores an empty scheme name. The bar
        // background is then read again from the schemes into the look.
        schemi->SetSchema(cbSchema->currentIndex() < 1 ? QString() : cbSchema->currentText());
        if (aspetto)
            schemi->GetBitmap(aspetto->SfondoBarre, "BarreSfondo");
    }

    MostraSuggerimenti(cbSugg->isChecked());
    Scrivi(registro, impostazioni::Suggerimenti, cbSugg->isChecked());
    principale_.MenuNascosto = cbMenuNascosto->isChecked();
    // Stored at once: the pop-up menus read it each time they open.
    Scrivi(registro, impostazioni::MenuNascosto, principale_.MenuNascosto);
    const int stile = cbMostraStiliFont->isChecked() ? kStileFontDisegnato : kStileFontSemplice;
    Scrivi(registro, impostazioni::FontCombo, stile);
    // In the drawn style, each item of the main window's font box gets a font of its own name as
    // FontRole; the plain style clears that role.
    if (auto* font = principale_.findChild<QComboBox*>("cbFontTipo"))
        for (int i = 0; i < font->count(); ++i)
            font->setItemData(i, stile == kStileFontDisegnato ? QVariant(QFont(font->itemText(i))) : QVariant(),
                              Qt::FontRole);
    if (QToolBar* barra = Barra(principale_, "tbPrincipale"))
        barra->setVisible(cbBStrumP->isChecked());
    if (QToolBar* barra = Barra(principale_, "tbEdit"))
        barra->setVisible(cbBStrumF->isChecked());
    principale_.OrdineVisibile = cbBStrumO->isChecked();
    if (QToolBar* barra = Barra(principale_, "tbInfo"))
        barra->setVisible(cbBStrumI->isChecked());
    if (aspetto)
        aspetto->ImpostaColori(cbBStrumSfondo->isChecked());
    principale_.statusBar()->setVisible(cbBStato->isChecked());
    Scrivi(registro, impostazioni::SuggerimentiIpertesto, cbSuggIper->isChecked());
    // Row -1 (an unknown stored kind that was left unchanged) leaves both the animation and its
    // setting as they were; any other row maps back through kAnimazioni.
    if (cbMenuAnim->currentIndex() >= 0) {
        const int tipo = kAnimazioni[static_cast<size_t>(cbMenuAnim->currentIndex())];
        AnimazioneMenu(tipo);
        Scrivi(registro, impostazioni::MenuAnimation, tipo);
    }
    // A disabled box, or one with no button checked, keeps the stored site; otherwise the 0-based
    // id is stored as 1 to 3.
    if (RiquadroDi(*rgSito)->isEnabled() && rgSito->checkedId() >= 0)
        principale_.SitoCollegamento = rgSito->checkedId() + 1;
    principale_.ProxyHost = edProxyHost->text();
    principale_.ProxyPorta = edProxyPorta->text();

    // Always stores 1, because only one kind of help is listed.
    Scrivi(registro, impostazioni::TipoGuida, cbGuida->currentIndex() + 1);
}

void TfOpzioni::ApplicaTraduzioni()
{
    ContestoApplicazione& contesto = principale_.Contesto();
    std::vector<int>& flag = contesto.FlagTraduzioni();
    // Every flag except the two interlinear ones is cleared and then rebuilt: show from the ticked
    // items, and current from whichever translation is current after RendiCorrente.
    for (int& f : flag)
        f &= FlagInterlineareA | FlagInterlineareDa;
    bool mostrata = false;
    for (int p = 0; p < traduzioniElencate_.size(); ++p) {
        // Item p of clbTradVis and row p of lbTradRic are the same translation, so
        // traduzioniElencate_ maps both of them.
        if (clbTradVis->item(p)->checkState() == Qt::Checked) {
            flag[static_cast<size_t>(traduzioniElencate_[p])] |= FlagMostrare;
            mostrata = true;
        }
    }
    if (lbTradRic->currentRow() != TraduzioneIniziale) {
        // The search tools work on the current translation: those open for the old one go.
        ChiudiFinestre(contesto, [](const QMdiSubWindow& f) {
            const QString titolo = f.widget() ? f.widget()->windowTitle() : QString();
            return titolo == TestoInterfaccia(3600) || titolo == TestoInterfaccia(3000);
        });
    }
    const int scelta = lbTradRic->currentRow() >= 0 ? traduzioniElencate_[lbTradRic->currentRow()] : -1;
    // A translation that fails to open is reported, and the flags below go to whatever translation
    // the context reports as current afterwards.
    if (scelta >= 0 && !contesto.RendiCorrente(scelta))
        AvvisaTraduzioneNonAperta(contesto, scelta);
    const int corrente = contesto.TraduzioneCorrente();
    if (corrente >= 0) {
        flag[static_cast<size_t>(corrente)] |= FlagCorrente;
        // If no translation was ticked, the current one is marked to be shown.
        if (!mostrata)
            flag[static_cast<size_t>(corrente)] |= FlagMostrare;
        // Panel 2 of the status bar shows the current translation's name, and panel 3 below shows
        // the hypertext collection.
        principale_.PannelloStato(2)->setText(contesto.Traduzioni()[corrente]);
    }
    principale_.MotoreModificabile().Formato.SetEbraicoVocali(cbEbraicoVocali->isChecked());
    // An index of -1 means the combo is empty, and the stored name stays.
    if (cbNotePredef->currentIndex() >= 0)
        principale_.CollezionePredefinita = cbNotePredef->currentText();
    if (cbNoteIper->currentIndex() >= 0)
        principale_.CollezioneIpertesto = cbNoteIper->currentText();
    principale_.PannelloStato(3)->setText(principale_.CollezioneIpertesto);
}

void TfOpzioni::ApplicaLingua()
{
    const QString file = cbLingua->currentData().toString();
    // Nothing happens when the item carries no file or when its file is the one the dialog opened
    // with.
    if (file.isEmpty() || file == LinguaDLLIniziale)
        return;
    // A language that cannot be loaded changes nothing: the windows stay and so do the book names.
    if (!principale_.CambiaLingua(file))
        return;
    // Windows built with the old texts go; documents stay.
    ChiudiFinestre(principale_.Contesto(), [](const QMdiSubWindow& f) { return !Editore(TipoDi(&f)); });
    // When the book-name set already matches the new language, no question is asked. Otherwise Yes
    // loads that language's built-in names into the grid; because bEseguiClick calls ApplicaLibri
    // after this, those names are then written to the engine.
    if (SenzaAcceleratori(NomeLingua(QString::number(principale_.LinguaDiLibri))) == cbLingua->currentText())
        return;
    platform::Message domanda{TestoInterfaccia(6006), TestoInterfaccia(30), platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo, platform::MessageAnswer::Yes};
    if (platform::showMessage(domanda) == platform::MessageAnswer::Yes)
        NomiLibriPredefiniti(cbLingua->currentText());
}

void TfOpzioni::ApplicaLibri()
{
    TTesto& testo = principale_.MotoreModificabile();
    for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
        const QString nome = sgLibri->item(n - 1, 0)->text();
        const QString abbreviazione = sgLibri->item(n - 1, 1)->text();
        // An empty name keeps the engine's name. An empty abbreviation leaves both abbreviation
        // columns of that book untouched.
        if (!nome.isEmpty())
            testo.SetLibro(n, AlMotore(nome));
        if (abbreviazione.isEmpty())
            continue;
        testo.SetAbbreviazione(n, AlMotore(abbreviazione));
        testo.SetAbbreviazioniRiconosciute(n, AlMotore(sgLibri->item(n - 1, 2)->text()));
    }
}
