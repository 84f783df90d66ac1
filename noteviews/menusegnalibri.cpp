#include "noteviews/menusegnalibri.h"

#include "app/percorsotesto.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "platform/ui/formattext.h"
#include "platform/ui/testoeccezione.h"
#include "platform/ui/testointerfaccia.h"

#include <QFileInfo>
#include <QMenu>

#include <exception>
#include <memory>

namespace {

using Albero = std::shared_ptr<const std::vector<notes::Segnalibro>>;
using Vai = std::function<void(const QString& brano)>;

// The items of one level; `albero` keeps the bookmarks alive for the submenus still to fill.
void Riempi(QMenu& menu, const Albero& albero, const std::vector<notes::Segnalibro>& segnalibri, const Vai& vai)
{
    for (const notes::Segnalibro& segnalibro : segnalibri) {
        QString didascalia = DaMotore(segnalibro.didascalia);
        didascalia.replace("&", "&&");
        if (!segnalibro.figli.empty()) {
            QMenu* sotto = menu.addMenu(didascalia);
            const std::vector<notes::Segnalibro>* figli = &segnalibro.figli;
            QObject::connect(
                sotto, &QMenu::aboutToShow, sotto, [sotto, albero, figli, vai] { Riempi(*sotto, albero, *figli, vai); },
                Qt::SingleShotConnection);
            continue;
        }
        QAction* voce = menu.addAction(didascalia);
        if (segnalibro.brano.empty())
            continue;
        const QString brano = DaMotore(segnalibro.brano);
        ImpostaSuggerimento(voce, brano);
        QObject::connect(voce, &QAction::triggered, &menu, [vai, brano] { vai(brano); });
    }
}

}  // namespace

void CreaMenuSegnalibri(QMenu& menu, std::function<VociSegnalibri()> leggi,
                        std::function<void(const QString& brano)> vai)
{
    // The connection lives with a marker child of the menu, so a second call replaces the first.
    const QString nomeSegno = QStringLiteral("segnalibriDaLeggere");
    delete menu.findChild<QObject*>(nomeSegno, Qt::FindDirectChildrenOnly);
    menu.clear();
    auto* segno = new QObject(&menu);
    segno->setObjectName(nomeSegno);
    QObject::connect(
        &menu, &QMenu::aboutToShow, segno,
        [&menu, leggi = std::move(leggi), vai = std::move(vai)] {
            // Thrown through the menu that is opening, an exception would leave it pointing at the
            // loop of an exec() long gone, which its end would then call.
            VociSegnalibri voci;
            try {
                voci = leggi();
            } catch (const std::exception& e) {
                voci = {{}, TestoEccezione(e)};
            }
            if (!voci.avviso.isEmpty())
                menu.addAction(voci.avviso)->setEnabled(false);
            const auto albero = std::make_shared<const std::vector<notes::Segnalibro>>(std::move(voci.segnalibri));
            Riempi(menu, albero, *albero, vai);
        },
        Qt::SingleShotConnection);
}

VociSegnalibri SegnalibriDelMenu(const QString& fileUtente, const QString& filePredefiniti)
{
    const QString file = QFileInfo::exists(fileUtente) ? fileUtente : filePredefiniti;
    notes::FileSegnalibri letto = notes::LeggiFileSegnalibri(PercorsoDaTesto(file), false);
    if (letto.troppoGrande)
        return {{}, platform::formatText(TestoInterfaccia(30821), QFileInfo(file).fileName())};
    return {std::move(letto.albero.radici), {}};
}
