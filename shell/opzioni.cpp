// The options dialog: its frame, the choice of page, OK and Close.
#include "shell/opzioni.h"

#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/impostazioni.h"
#include "engine/testo.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/modale.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"
#include "views/vis.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

struct Nodo {
    int testo;
    int padre;  // absolute index of the parent node, -1 for a top node
};
// The tree's nodes in absolute order; node k shows page k + 1.
constexpr Nodo kNodi[] = {{6300, -1}, {6100, 0},  {6700, 0},  {6200, 0}, {6900, 0},
                          {6400, -1}, {6600, -1}, {6500, -1}, {6950, 7}, {6800, -1}};
constexpr int kPagine = static_cast<int>(std::size(kNodi));

}  // namespace

TfOpzioni::TfOpzioni(TfPrincipale& principale, int modo)
    : TfFinStandard(&principale, principale.Contesto().Schemi()), principale_(principale), Modo(modo)
{
    ImpostaContestoGuida(*this, 8050);
    setObjectName("fOpzioni");
    BordiModale(*this);
    CursoreAttesa attesa;
    ContestoApplicazione& contesto = principale_.Contesto();

    tvCategorie = new QTreeWidget(this);
    tvCategorie->setObjectName("tvCategorie");
    tvCategorie->setHeaderHidden(true);
    tvCategorie->setIndentation(22);
    tvCategorie->setMinimumWidth(170);
    pagine_ = new QStackedWidget(this);
    pagine_->setObjectName("Pagine");
    for (QWidget* pagina : {PaginaEsempio(), PaginaTesto(), PaginaRiferimenti(), PaginaParole(), PaginaRisultati(),
                            PaginaTraduzioni(), PaginaLibri(), PaginaInterfaccia(), PaginaMenu(), PaginaInternet()}) {
        pagina->setObjectName(QString("Panel%1").arg(pagine_->count() + 1));
        pagine_->addWidget(pagina);
    }
    QList<QTreeWidgetItem*> nodi;
    for (const Nodo& n : kNodi) {
        auto* nodo = n.padre < 0 ? new QTreeWidgetItem(tvCategorie) : new QTreeWidgetItem(nodi[n.padre]);
        nodo->setText(0, TestoInterfaccia(n.testo));
        nodo->setData(0, Qt::UserRole, static_cast<int>(nodi.size()) + 1);
        nodi.append(nodo);
    }
    connect(tvCategorie, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nodo) {
        if (nodo)
            MostraScheda(nodo->data(0, Qt::UserRole).toInt());
    });

    // The frame: the tree and the pages inside the bevel, the buttons under it.
    auto* dentro = new QHBoxLayout(Bevel1);
    dentro->addWidget(tvCategorie);
    dentro->addWidget(pagine_, 1);
    setWindowTitle(TestoInterfaccia(6000));
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(60));
    Impagina();
    resize(size().expandedTo({720, 500}));
    disconnect(bChiudi, nullptr, this, nullptr);
    connect(bChiudi, &QPushButton::clicked, this, &TfOpzioni::bChiudiClick);
    connect(bEsegui, &QPushButton::clicked, this, &TfOpzioni::bEseguiClick);

    StileRiferimenti = contesto.Testo().Formato.Riferimenti;
    int scheda = Leggi(contesto.Impostazioni(), impostazioni::OpzioniScheda);
    if (Modo & 2)
        scheda = 1;
    scheda = std::clamp(scheda, 1, kPagine);
    tvCategorie->expandAll();
    tvCategorie->setCurrentItem(nodi[scheda - 1]);
    MostraScheda(scheda);
}

void TfOpzioni::MostraScheda(int scheda)
{
    if (scheda < 1 || scheda > kPagine)
        return;
    Scheda = scheda;
    pagine_->setCurrentIndex(scheda - 1);
    // Help opens the page's own topic.
    static constexpr int kGuidaPagine[kPagine] = {8050, 8100, 8700, 8200, 8300, 8400, 8600, 8500, 8580, 8800};
    ImpostaGuida(principale_.Contesto(), kGuidaPagine[scheda - 1]);
    if (scheda == 1)
        AggiornaEsempio();
}

void TfOpzioni::bEseguiClick()
{
    ContestoApplicazione& contesto = principale_.Contesto();
    Scrivi(contesto.Impostazioni(), impostazioni::OpzioniScheda, Scheda);
    ApplicaFormato();
    ApplicaRisultati();
    ApplicaInterfaccia();
    ApplicaTraduzioni();
    ApplicaLingua();
    ApplicaLibri();
    {
        CursoreAttesa attesa;
        const QList<TfVis*> finestre = TfVis::Finestre(contesto);
        // Each window is rendered again at the verse it shows, which the reader may have scrolled
        // to past the verse it was sent to.
        for (auto vis = finestre.rbegin(); vis != finestre.rend(); ++vis) {
            int libro = 1, capitolo = 1, versetto = 1;
            (*vis)->GetPosizioneCima(libro, capitolo, versetto);
            (*vis)->ImpostaPosizione(libro, capitolo, versetto, false);
        }
    }
    applicate_ = true;
    close();
}

void TfOpzioni::bChiudiClick()
{
    close();
}

void TfOpzioni::closeEvent(QCloseEvent* event)
{
    // Closed without OK (the Close button, the title bar's box): what acted at once goes back.
    if (!applicate_) {
        principale_.MotoreModificabile().Formato.Riferimenti = StileRiferimenti;
        RipristinaAbbreviazioni();
        // A built-in set chosen and then given up leaves the book language as it was: the names
        // it stands for were never applied.
        principale_.LinguaDiLibri = LinguaDiLibriIniziale;
    }
    TfFinStandard::closeEvent(event);
}

TfOpzioni* ApriOpzioni(TfPrincipale& principale, int modo)
{
    auto* opzioni = new TfOpzioni(principale, modo);
    opzioni->show();
    return opzioni;
}
