/*
 * Lets the user point at a verse, a set of whole books or a passage in a modal picker, and writes
 * it as reference text into the caller's string on OK. The constructor first reads book names and
 * chapter counts through Conta. It then builds either the two book lists of Libri mode or one or
 * two book/chapter/verse columns, adding a tree in Versetto mode. Verse counts are asked lazily
 * and cached in libri_ (-1 until known): nVersetti asks one chapter, tvRifExpanding a whole book.
 * In each column the slider and its edit box mirror one another under the BloccoCapitolo and
 * BloccoVersetto flags, and in Brano mode the handlers keep the last verse from coming before the
 * first. bEseguiClick composes the text from the controls, with separators chosen by rifTipo_.
 */
#include "widgets/sceglierif.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

#include "app/contesto.h"
#include "app/progresso.h"
#include "app/testomotore.h"
#include "engine/formato.h"
#include "engine/gruppilibri.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/modale.h"
#include "platform/ui/testointerfaccia.h"

namespace {

// Strips every '&', so captions that carry access-key marks can label tree nodes.
QString SenzaAcceleratori(QString testo)
{
    return testo.remove(u'&');
}

// The access key moves one letter on, so that the two columns of a passage get different keys.
QString AcceleratoreSeguente(QString testo)
{
    // For example, "&Ab" becomes "&A&b" and then "A&b". A text with no '&', or with '&' as its
    // last character, comes back unchanged.
    const int i = testo.indexOf(u'&');
    if (i >= 0 && i + 2 <= testo.size()) {
        testo.insert(i + 2, u'&');
        testo.remove(i, 1);
    }
    return testo;
}

// An empty or non-numeric text counts as 1; the validator lets the box be empty while the user is
// typing.
int Numero(const QLineEdit* box)
{
    bool ok = false;
    const int n = box->text().toInt(&ok);
    return ok ? n : 1;
}

// A slider's maximum, its value brought down when above it; a book or chapter the translation
// lacks still gives a range of one.
void ImpostaMassimo(QSlider* slider, int massimo)
{
    slider->setMaximum(std::max(1, massimo));
}

}  // namespace

TfScegliereRif::TfScegliereRif(ContestoApplicazione& contesto, QString& risultato, int modo, int traduzione,
                               QWidget* owner)
    : TfFinStandard(owner, contesto.Schemi()), contesto_(contesto), Risultato(risultato), modo_(modo)
{
    setObjectName("ScegliereRif");
    // The caller owns it and reads its result after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(TestoInterfaccia(4600));
    ImpostaGuida(contesto, 5950);
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(60));
    // Reads the books before any widget lists them; it may set annullato_, and then Esegui returns
    // false without showing the picker.
    LeggiLibri(traduzione);

    // Libri mode has only the two book lists. The other modes get a first column, plus either a
    // tree (Versetto) or a second column (Brano).
    if (modo_ == Libri) {
        CostruisciLibri();
    } else {
        auto* riga = new QHBoxLayout(Bevel1);
        riga->addWidget(NuovaColonna(colonne_[0], TestoInterfaccia(modo_ == Versetto ? 7033 : 4620), false));
        if (modo_ == Versetto) {
            tvRif = new QTreeWidget(Bevel1);
            tvRif->setObjectName("tvRif");
            riga->addWidget(tvRif, 1);
            tvRif->setHeaderHidden(true);
            tvRif->setIndentation(19);
            tvRif->setToolTip(TestoInterfaccia(4626));
            CostruisciAlbero();
        } else {
            auto* bevel = new QFrame(Bevel1);
            bevel->setFrameShape(QFrame::VLine);
            riga->addWidget(bevel);
            riga->addWidget(NuovaColonna(colonne_[1], TestoInterfaccia(4623), true));
        }
        // Only Brano fills both columns. colonne_[1] stays null otherwise, and every handler below
        // reads it only behind a modo_ == Brano test.
        for (int lato = 0; lato < (modo_ == Brano ? 2 : 1); ++lato) {
            Colonna& c = colonne_[size_t(lato)];
            for (const Libro& l : libri_)
                c.lbLibri->addItem(l.nome);
            {
                // Each column starts on the first book, at chapter 1 and verse 1; nVersetti(0, 1)
                // asks the count of that one chapter only.
                const QSignalBlocker b1(c.tbCap), b2(c.tbVers), b3(c.lbLibri);
                c.lbLibri->setCurrentRow(0);
                ImpostaMassimo(c.tbCap, nCapitoli(0));
                ImpostaMassimo(c.tbVers, nVersetti(0, 1));
            }
            connect(c.lbLibri, &QListWidget::currentRowChanged, this, [this, lato] { lbLibriClick(lato); });
            connect(c.tbCap, &QSlider::valueChanged, this, [this, lato] { tbCapChange(lato); });
            connect(c.tbVers, &QSlider::valueChanged, this, [this, lato] { tbVersChange(lato); });
            connect(c.edCap, &QLineEdit::textChanged, this, [this, lato] { edCapChange(lato); });
            connect(c.edVers, &QLineEdit::textChanged, this, [this, lato] { edVersChange(lato); });
        }
        // Shows verse 1:1 of the first book in the tree, unless the reading of the counts was
        // stopped.
        if (tvRif && !annullato_)
            MostraVersetto(1, 1, 1);
    }
    connect(bEsegui, &QPushButton::clicked, this, &TfScegliereRif::bEseguiClick);
    Impagina();
    bEsegui->setFocus();
}

void TfScegliereRif::LeggiLibri(int traduzione)
{
    // Without an engine, libri_ stays empty and the lists show nothing.
    if (!contesto_.HaMotore())
        return;
    // traduzione_ is fixed here, so every later count reads the same translation.
    traduzione_ = traduzione >= 0 ? traduzione : contesto_.TraduzioneCorrente();
    // One step reads the names. A probe reference that converts to nothing marks a missing part,
    // and primo_ and the last position then move by the fixed offsets below. Row r of libri_
    // stands for book position primo_ + r.
    const bool aperta = Conta(1, [this](TTesto& testo, int) {
        rifTipo_ = testo.Formato.RifTipo();
        nLibri_ = testo.nLibri();
        const bool mancaAT = testo.ConverteRiferimento(testo.Libro(1) + "1:1").empty();
        const bool mancaNT = testo.ConverteRiferimento(testo.Libro(40) + "1:1").empty();
        primo_ = mancaAT ? nLibri_ - 26 : 1;
        const int ultimo = mancaNT ? nLibri_ - 27 : nLibri_;
        for (int p = primo_; p <= ultimo; ++p)
            libri_.push_back({DaMotore(testo.LibroVersione(p)), {}});
    });
    // A set of whole books needs no count.
    if (!aperta || modo_ == Libri)
        return;
    // One step per book fills its chapter slots with -1; a negative chapter count gives a book
    // with no chapters. A stop here sets annullato_.
    annullato_ = !Conta(int(libri_.size()), [this](TTesto& testo, int riga) {
        libri_[size_t(riga)].versetti.assign(size_t(std::max(0, testo.nCapitoli(primo_ + riga))), -1);
    });
}

bool TfScegliereRif::Conta(int passi, const std::function<void(TTesto& testo, int passo)>& passo)
{
    // The session lives only for this call; a translation that does not open returns false before
    // any step.
    SessioneMotore sessione = contesto_.Sessione(traduzione_);
    if (!sessione.Aperta())
        return false;
    // The progress window is used only for an online translation with more than one step, so a
    // single chapter's count never shows it.
    TfProgresso* progresso = sessione.Testo().VersioneOnline() && passi > 1 ? contesto_.Progresso() : nullptr;
    std::optional<ProgressoInCorso> inCorso;
    if (progresso) {
        progresso->SetMassimo(passi);
        // inCorso exists only when there is a progress window and ends with this function, on
        // every return path.
        inCorso.emplace(*progresso);
    }
    for (int i = 0; i < passi; ++i) {
        passo(sessione.Testo(), i);
        if (progresso) {
            progresso->SetProgresso(i + 1);
            // Events are processed after each step so the window repaints and its Close is seen. A
            // nonzero Tag stops the loop, and the steps already done stay in place.
            QApplication::processEvents();
            if (progresso->Tag != 0)
                return false;
        }
    }
    return true;
}

bool TfScegliereRif::ContaVersetti(int riga, int capitolo)
{
    if (riga < 0 || size_t(riga) >= libri_.size())
        return false;
    // Gathers the chapters still at -1: all of them when capitolo is 0, or just that one. For
    // example, with counts {31, -1, -1} and capitolo 3, only chapter 3 is asked.
    std::vector<int>& versetti = libri_[size_t(riga)].versetti;
    std::vector<int> mancanti;
    for (int c = 1; c <= int(versetti.size()); ++c)
        if (versetti[size_t(c - 1)] < 0 && (capitolo == 0 || capitolo == c))
            mancanti.push_back(c);
    // When every wanted count is already known, no session is opened.
    if (mancanti.empty())
        return true;
    // The lambda writes through the reference into libri_. A negative count is stored as 0, so
    // that chapter is never asked again; counts finished before a stop stay cached.
    return Conta(int(mancanti.size()), [&](TTesto& testo, int i) {
        const int c = mancanti[size_t(i)];
        versetti[size_t(c - 1)] = std::max(0, testo.nVersetti(primo_ + riga, c));
    });
}

QWidget* TfScegliereRif::NuovaColonna(Colonna& c, const QString& titolo, bool secondo)
{
    auto* pannello = new QWidget(Bevel1);
    pannello->setObjectName(secondo ? "pan3" : "pan1");
    auto* griglia = new QGridLayout(pannello);
    griglia->setContentsMargins(0, 0, 0, 0);
    // The second column's objects get a "2" suffix and its labels a shifted access key, so both
    // columns can stand in one dialog.
    const QString suffisso = secondo ? "2" : "";
    auto* etiTitolo = new QLabel(titolo, pannello);
    griglia->addWidget(etiTitolo, 0, 0, 1, 2);
    c.lbLibri = new QListWidget(pannello);
    c.lbLibri->setObjectName("lbLibri" + suffisso);
    c.lbLibri->setMinimumHeight(69);
    griglia->addWidget(c.lbLibri, 1, 0, 1, 2);
    etiTitolo->setBuddy(c.lbLibri);
    // Adds a label, a box of at most four digits and a slider below it, for chapter or verse. The
    // box starts at "1" to match the slider's minimum.
    auto numero = [&](const QString& nome, int testoEtichetta, int riga, int suggerimento, QLineEdit*& box,
                      QSlider*& slider) {
        const QString etichetta = TestoInterfaccia(testoEtichetta);
        auto* eti = new QLabel(secondo ? AcceleratoreSeguente(etichetta + ":") : etichetta, pannello);
        griglia->addWidget(eti, riga, 0);
        box = new QLineEdit(QStringLiteral("1"), pannello);
        box->setObjectName("ed" + nome + suffisso);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        griglia->addWidget(box, riga, 1);
        // The box accepts up to four digits, empty included; Numero reads empty as 1.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), box));
        box->setToolTip(TestoInterfaccia(suggerimento));
        eti->setBuddy(box);
        slider = new QSlider(Qt::Horizontal, pannello);
        slider->setObjectName("tb" + nome + suffisso);
        griglia->addWidget(slider, riga + 1, 0, 1, 2);
        // 1..100 is only a starting range; the constructor and handlers set the real maximum
        // through ImpostaMassimo.
        slider->setRange(1, 100);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setToolTip(TestoInterfaccia(suggerimento));
    };
    numero("Cap", 7035, 2, 4624, c.edCap, c.tbCap);
    numero("Vers", 7038, 4, 4625, c.edVers, c.tbVers);
    griglia->setRowStretch(1, 1);
    return pannello;
}

void TfScegliereRif::CostruisciAlbero()
{
    const QString capitolo = SenzaAcceleratori(TestoInterfaccia(7035));
    // Repainting is off while every book and chapter node is added.
    tvRif->setUpdatesEnabled(false);
    for (const Libro& l : libri_) {
        auto* libro = new QTreeWidgetItem(tvRif, {l.nome});
        for (size_t c = 1; c <= l.versetti.size(); ++c) {
            auto* nodo = new QTreeWidgetItem(libro, {capitolo + " " + QString::number(c)});
            // Chapter nodes start without children but show an expand mark; tvRifExpanding adds
            // their verses when the book is first expanded.
            nodo->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
    }
    tvRif->setUpdatesEnabled(true);
    connect(tvRif, &QTreeWidget::itemExpanded, this, &TfScegliereRif::tvRifExpanding);
    connect(tvRif, &QTreeWidget::itemClicked, this, &TfScegliereRif::tvRifClick);
    // Only a double click on a verse node, two levels below a book, accepts the picker.
    connect(tvRif, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* nodo) {
        if (nodo->parent() && nodo->parent()->parent())
            bEseguiClick();
    });
}

void TfScegliereRif::CostruisciLibri()
{
    auto* pan2 = new QWidget(Bevel1);
    pan2->setObjectName("pan2");
    (new QHBoxLayout(Bevel1))->addWidget(pan2);
    auto* griglia = new QGridLayout(pan2);
    griglia->setContentsMargins(0, 0, 0, 0);
    auto lista = [pan2, griglia](const char* nome, int testo, int colonna) {
        auto* eti = new QLabel(TestoInterfaccia(testo), pan2);
        griglia->addWidget(eti, 0, colonna);
        auto* l = new QListWidget(pan2);
        l->setObjectName(nome);
        l->setMinimumSize(129, 160);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        griglia->addWidget(l, 1, colonna, 5, 1);
        eti->setBuddy(l);
        return l;
    };
    lbDa = lista("lbDa", 4610, 0);
    lbA = lista("lbA", 4615, 2);
    auto pulsante = [pan2, griglia](const char* nome, const QString& testo, int riga, int suggerimento) {
        auto* p = new QPushButton(testo, pan2);
        p->setObjectName(nome);
        PulsanteStretto(*p);
        p->setToolTip(TestoInterfaccia(suggerimento));
        griglia->addWidget(p, riga, 1);
        return p;
    };
    pulInc = pulsante("pulInc", QStringLiteral("&>"), 1, 4630);
    pulIncTutti = pulsante("pulIncTutti", QStringLiteral(">>"), 2, 4631);
    pulEsc = pulsante("pulEsc", QStringLiteral("&<"), 3, 4632);
    pulEscTutti = pulsante("pulEscTutti", QStringLiteral("<<"), 4, 4633);
    griglia->setRowStretch(5, 1);
    auto* pulGruppo = new QToolButton(pan2);
    pulGruppo->setObjectName("pulGruppo");
    griglia->addWidget(pulGruppo, 6, 0, 1, 3, Qt::AlignHCenter);
    pulGruppo->setText("> " + TestoInterfaccia(4640));
    pulGruppo->setToolTip(TestoInterfaccia(4641));
    pulGruppo->setPopupMode(QToolButton::InstantPopup);
    auto* pmGruppi = new QMenu(pulGruppo);
    pmGruppi->setObjectName("pmGruppi");
    const int voci[] = {4650, 4651, 4652, 4653, 4654, 4655, 4656, 4657};
    // Groups 1 to 8 take their captions from voci in order, with a separator before group 3; each
    // action passes its group number to pmGClick.
    for (int g = 1; g <= 8; ++g) {
        if (g == 3)
            pmGruppi->addSeparator();
        pmGruppi->addAction(TestoInterfaccia(voci[g - 1]), this, [this, g] { pmGClick(g); })->setData(g);
    }
    pulGruppo->setMenu(pmGruppi);
    connect(pulInc, &QPushButton::clicked, this, &TfScegliereRif::pulIncClick);
    connect(pulIncTutti, &QPushButton::clicked, this, &TfScegliereRif::pulIncTuttiClick);
    connect(pulEsc, &QPushButton::clicked, this, &TfScegliereRif::pulEscClick);
    connect(pulEscTutti, &QPushButton::clicked, this, &TfScegliereRif::pulEscTuttiClick);
    // Fills lbDa with every book and sets the buttons while lbA is still empty.
    SetButtons();
}

int TfScegliereRif::nCapitoli(int riga) const
{
    // The chapter count is the size of the book's verse vector. A row outside libri_, such as -1
    // when no book is current, gives 0.
    return riga >= 0 && size_t(riga) < libri_.size() ? int(libri_[size_t(riga)].versetti.size()) : 0;
}

int TfScegliereRif::nVersetti(int riga, int capitolo)
{
    // Asks the count of this one chapter only if it is not yet known. A chapter out of range, or a
    // stopped count, gives 0, which ImpostaMassimo raises to a range of one.
    if (capitolo < 1 || capitolo > nCapitoli(riga) || !ContaVersetti(riga, capitolo))
        return 0;
    return libri_[size_t(riga)].versetti[size_t(capitolo - 1)];
}

int TfScegliereRif::RigaLibro(int lato) const
{
    return colonne_[size_t(lato)].lbLibri->currentRow();
}

void TfScegliereRif::lbLibriClick(int lato)
{
    Colonna& c = colonne_[size_t(lato)];
    // The rows are compared after the change, so this catches either column moving past the other.
    if (modo_ == Brano && RigaLibro(1) < RigaLibro(0)) {
        // The last book may not stand before the first: the other column follows this one.
        const int altro = 1 - lato;
        Colonna& o = colonne_[size_t(altro)];
        const int riga = RigaLibro(lato);
        {
            const QSignalBlocker blocco(o.lbLibri);
            o.lbLibri->setCurrentRow(riga);
        }
        ImpostaMassimo(o.tbCap, nCapitoli(riga));
        ImpostaMassimo(o.tbVers, nVersetti(riga, o.tbCap->value()));
    }
    ImpostaMassimo(c.tbCap, nCapitoli(RigaLibro(lato)));
    // tbCapChange then sets the verse maximum for the new book and rewrites the boxes.
    tbCapChange(lato);
}

void TfScegliereRif::tbCapChange(int lato)
{
    Colonna& c = colonne_[size_t(lato)];
    Colonna& primo = colonne_[0];
    Colonna& ultimo = colonne_[1];
    // Setting the other column's slider fires its own tbCapChange before this call goes on.
    if (modo_ == Brano && ultimo.tbCap->value() < primo.tbCap->value() && RigaLibro(0) == RigaLibro(1)) {
        // Within one book the last chapter may not come before the first.
        if (lato == 1) {
            primo.tbCap->setValue(ultimo.tbCap->value());
            ImpostaMassimo(primo.tbVers, nVersetti(RigaLibro(1), primo.tbCap->value()));
        } else {
            ultimo.tbCap->setValue(primo.tbCap->value());
            ImpostaMassimo(ultimo.tbVers, nVersetti(RigaLibro(0), ultimo.tbCap->value()));
        }
    }
    ImpostaMassimo(c.tbVers, nVersetti(RigaLibro(lato), c.tbCap->value()));
    // tenuto records whether an edit-box change is already driving this update. Only the outermost
    // call writes the box and clears the flag, so edCapChange, seeing the flag, does not set the
    // slider again.
    const bool tenuto = BloccoCapitolo;
    if (!tenuto) {
        BloccoCapitolo = true;
        c.edCap->setText(QString::number(c.tbCap->value()));
    }
    // tbVersChange runs even when the verse slider did not move, so the verse box and the tree
    // follow the chapter.
    tbVersChange(lato);
    if (!tenuto)
        BloccoCapitolo = false;
}

void TfScegliereRif::tbVersChange(int lato)
{
    Colonna& c = colonne_[size_t(lato)];
    Colonna& primo = colonne_[0];
    Colonna& ultimo = colonne_[1];
    // Within one book and chapter, the last verse may not come before the first; the other
    // column's slider is pulled to this one.
    if (modo_ == Brano && ultimo.tbVers->value() < primo.tbVers->value() &&
        ultimo.tbCap->value() == primo.tbCap->value() && RigaLibro(0) == RigaLibro(1)) {
        if (lato == 1)
            primo.tbVers->setValue(ultimo.tbVers->value());
        else
            ultimo.tbVers->setValue(primo.tbVers->value());
    }
    if (!BloccoVersetto) {
        BloccoVersetto = true;
        // Writing the box fires edVersChange, which sees the flag and leaves the slider alone.
        c.edVers->setText(QString::number(c.tbVers->value()));
    }
    BloccoVersetto = false;
    // Book numbers here count from 1, so row 0 is book 1; chapter and verse are read from the
    // boxes just written.
    if (modo_ == Versetto)
        MostraVersetto(RigaLibro(0) + 1, Numero(c.edCap), Numero(c.edVers));
}

void TfScegliereRif::edCapChange(int lato)
{
    Colonna& c = colonne_[size_t(lato)];
    // A number above the maximum is replaced by the maximum. That setText re-enters this handler,
    // which then moves the slider: typing 60 against a maximum of 50 leaves 50 in the box and on
    // the slider.
    if (Numero(c.edCap) > c.tbCap->maximum()) {
        c.edCap->setText(QString::number(c.tbCap->maximum()));
        return;
    }
    if (BloccoCapitolo)
        return;
    BloccoCapitolo = true;
    c.tbCap->setValue(Numero(c.edCap));
    // The slider change may have moved the other column's slider; its box is rewritten here
    // because the flag kept its tbCapChange from doing so.
    if (modo_ == Brano) {
        Colonna& o = colonne_[size_t(1 - lato)];
        o.edCap->setText(QString::number(o.tbCap->value()));
    }
    BloccoCapitolo = false;
}

void TfScegliereRif::edVersChange(int lato)
{
    Colonna& c = colonne_[size_t(lato)];
    if (Numero(c.edVers) > c.tbVers->maximum()) {
        c.edVers->setText(QString::number(c.tbVers->maximum()));
        return;
    }
    if (BloccoVersetto)
        return;
    BloccoVersetto = true;
    c.tbVers->setValue(Numero(c.edVers));
    if (modo_ == Brano) {
        Colonna& o = colonne_[size_t(1 - lato)];
        o.edVers->setText(QString::number(o.tbVers->value()));
    }
    BloccoVersetto = false;
}

void TfScegliereRif::tvRifExpanding(QTreeWidgetItem* nodo)
{
    // Only a book node whose chapters have no verse children yet is filled. A chapter node, a book
    // with no chapters or a book already filled returns at once.
    if (nodo->parent() || nodo->childCount() == 0 || nodo->child(0)->childCount() > 0)
        return;
    const CursoreAttesa attesa;
    const int riga = tvRif->indexOfTopLevelItem(nodo);
    // All the book's missing counts are asked in one Conta run, so one progress window covers the
    // whole book.
    if (!ContaVersetti(riga, 0)) {
        // Stopped on the progress window: the book opens again when asked.
        nodo->setExpanded(false);
        return;
    }
    const QString versetto = SenzaAcceleratori(TestoInterfaccia(7038)) + " ";
    for (int k = 1; k <= nodo->childCount(); ++k) {
        QTreeWidgetItem* capitolo = nodo->child(k - 1);
        const int versetti = nVersetti(riga, k);
        QList<QTreeWidgetItem*> figli;
        figli.reserve(versetti);
        for (int m = 1; m <= versetti; ++m)
            figli.append(new QTreeWidgetItem({versetto + QString::number(m)}));
        // Each chapter gets its verses in one call; a chapter with 0 verses then loses its expand
        // mark.
        capitolo->addChildren(figli);
        capitolo->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
}

void TfScegliereRif::tvRifClick(QTreeWidgetItem* nodo)
{
    // Only verse nodes, two levels below a book, move the controls.
    if (!nodo || !nodo->parent() || !nodo->parent()->parent())
        return;
    QTreeWidgetItem* capitolo = nodo->parent();
    QTreeWidgetItem* libro = capitolo->parent();
    // The controls follow the tree; the tree stays where the user scrolled it.
    BloccoAlbero = true;
    Colonna& c = colonne_[0];
    c.lbLibri->setCurrentRow(tvRif->indexOfTopLevelItem(libro));
    c.edCap->setText(QString::number(libro->indexOfChild(capitolo) + 1));
    c.edVers->setText(QString::number(capitolo->indexOfChild(nodo) + 1));
    BloccoAlbero = false;
}

void TfScegliereRif::MostraVersetto(int libro, int capitolo, int versetto)
{
    if (BloccoAlbero || !tvRif)
        return;
    // topLevelItem gives null for an index outside the tree, which ends the call here.
    QTreeWidgetItem* nodoLibro = tvRif->topLevelItem(libro - 1);
    if (!nodoLibro)
        return;
    tvRif->setUpdatesEnabled(false);
    nodoLibro->setExpanded(true);
    // Expanding the book fires tvRifExpanding first, which adds the verse nodes looked up below;
    // if that count is stopped, no verse node is found.
    if (QTreeWidgetItem* nodoCapitolo = nodoLibro->child(capitolo - 1)) {
        nodoCapitolo->setExpanded(true);
        if (QTreeWidgetItem* nodo = nodoCapitolo->child(versetto - 1)) {
            tvRif->setCurrentItem(nodo);
            // The verse stands on the third visible row, with two rows of context above it.
            QTreeWidgetItem* cima = nodo;
            // Near the top of the tree fewer rows exist above, and the loop stops at the first
            // item.
            for (int i = 0; i < 2 && tvRif->itemAbove(cima); ++i)
                cima = tvRif->itemAbove(cima);
            tvRif->scrollToItem(cima, QAbstractItemView::PositionAtTop);
        }
    }
    tvRif->setUpdatesEnabled(true);
}

void TfScegliereRif::SetItem(QListWidget* lista, int riga)
{
    lista->setFocus();
    SetButtons();
    if (lista->count() == 0)
        return;
    // The row selected after a move is the one the moved rows left, on the list as rebuilt.
    riga = std::clamp(riga, 0, lista->count() - 1);
    lista->clearSelection();
    lista->item(riga)->setSelected(true);
    // The Current flag moves the current row without changing the selection set just above.
    lista->setCurrentRow(riga, QItemSelectionModel::Current);
}

void TfScegliereRif::SetButtons()
{
    // lbDa is rebuilt from libri_ minus the names in lbA, so after each call it lists the unchosen
    // books in book order.
    QStringList scelti;
    for (int i = 0; i < lbA->count(); ++i)
        scelti.append(lbA->item(i)->text());
    lbDa->setUpdatesEnabled(false);
    lbDa->clear();
    for (const Libro& l : libri_)
        if (!scelti.contains(l.nome))
            lbDa->addItem(l.nome);
    lbDa->setUpdatesEnabled(true);
    pulInc->setEnabled(lbDa->count() > 0);
    pulIncTutti->setEnabled(lbDa->count() > 0);
    pulEsc->setEnabled(lbA->count() > 0);
    pulEscTutti->setEnabled(lbA->count() > 0);
}

namespace {

int PrimaVoceSelezionata(const QListWidget* lista)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected())
            return i;
    return -1;
}

}  // namespace

void TfScegliereRif::pulIncClick()
{
    // Appends the selected names to lbA in list order; SetButtons, called from SetItem, then drops
    // them from lbDa.
    const int r = PrimaVoceSelezionata(lbDa);
    for (int i = 0; i < lbDa->count(); ++i)
        if (lbDa->item(i)->isSelected())
            lbA->addItem(lbDa->item(i)->text());
    SetItem(lbDa, r);
}

void TfScegliereRif::pulEscClick()
{
    const int r = PrimaVoceSelezionata(lbA);
    for (int i = lbA->count() - 1; i >= 0; --i)
        if (lbA->item(i)->isSelected())
            delete lbA->takeItem(i);
    SetItem(lbA, r);
}

void TfScegliereRif::pulIncTuttiClick()
{
    for (int i = 0; i < lbDa->count(); ++i)
        lbA->addItem(lbDa->item(i)->text());
    lbDa->clear();
    SetItem(lbDa, 0);
}

void TfScegliereRif::pulEscTuttiClick()
{
    lbA->clear();
    SetItem(lbA, 0);
}

void TfScegliereRif::pmGClick(int gruppo)
{
    // Each book position of the group becomes a row of libri_ by subtracting primo_. Positions
    // outside the listed books are skipped, and names already in lbA are not found in lbDa.
    const LibriGruppo g = GruppoPredefinito(gruppo, nLibri_);
    lbDa->clearSelection();
    for (int p = g.primo; p <= g.ultimo; ++p) {
        const size_t riga = size_t(p - primo_);
        if (p < primo_ || riga >= libri_.size())
            continue;
        const QList<QListWidgetItem*> trovati = lbDa->findItems(libri_[riga].nome, Qt::MatchExactly);
        for (QListWidgetItem* voce : trovati)
            voce->setSelected(true);
    }
    pulIncClick();
}

QString TfScegliereRif::RiferimentoColonna(const Colonna& c) const
{
    const QString libro = c.lbLibri->currentItem() ? c.lbLibri->currentItem()->text() : QString();
    // rifTipo_ picks the separators: Citazione gives "X, 3, 16", Virgola gives "X 3,16" and any
    // other value "X 3:16".
    const QString traLibro = rifTipo_ == qrlRifTipoCitazione ? QStringLiteral(", ") : QStringLiteral(" ");
    const QString traCapitolo = rifTipo_ == qrlRifTipoVirgola ? QStringLiteral(",")
        : rifTipo_ == qrlRifTipoCitazione                     ? QStringLiteral(", ")
                                                              : QStringLiteral(":");
    return libro + traLibro + QString::number(c.tbCap->value()) + traCapitolo + QString::number(c.tbVers->value());
}

void TfScegliereRif::bEseguiClick()
{
    if (modo_ == Libri) {
        QStringList nomi;
        for (int i = 0; i < lbA->count(); ++i)
            nomi.append(lbA->item(i)->text());
        // Libri mode gives the chosen names in lbA's order joined by ';'; Brano gives the two
        // column references joined by "-".
        Risultato = nomi.join(u';');
    } else {
        Risultato = RiferimentoColonna(colonne_[0]);
        if (modo_ == Brano)
            Risultato += "-" + RiferimentoColonna(colonne_[1]);
    }
    accettato_ = true;
    close();
}

bool TfScegliereRif::Esegui()
{
    accettato_ = false;
    // A picker whose reading of the books was stopped returns before it is shown.
    if (annullato_)
        return false;
    EseguiModale(*this);
    return accettato_;
}
