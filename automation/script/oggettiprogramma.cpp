/*
 * Supplies the program's automation objects to scripts in two ways. OggettiProgramma lists the
 * named objects the runner adds, each with a factory that builds and binds it; for Visualizza and
 * RTF it also gives a callable that calls Distruggi on the object. CreaOggettoProgramma serves
 * CreateObject and returns objects by ProgID without binding them. UltimoEditor picks the window
 * the Editor object is bound to.
 */
#include "automation/script/oggettiprogramma.h"

#include "app/contesto.h"
#include "automation/objects/oggettoeditor.h"
#include "automation/objects/oggettoquoreltesto.h"
#include "automation/objects/oggettortf.h"
#include "automation/objects/oggettovisualizza.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "views/vis.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The editor window activated last among documents, results and notes; browse windows, script
// documents and tool windows do not count.
TfEditor* UltimoEditor(const ContestoApplicazione& contesto)
{
    QMdiArea* area = contesto.Area();
    if (!area)
        return nullptr;
    // ActivationHistoryOrder puts the most recently activated window last, so the walk runs
    // backwards. A window whose type passes but holds no TfEditor is skipped in favour of the next
    // older one.
    const QList<QMdiSubWindow*> finestre = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = finestre.rbegin(); it != finestre.rend(); ++it) {
        const TipoFinestra tipo = TipoDi(*it);
        if (tipo == TipoFinestra::Script || !Editore(tipo))
            continue;
        if (TfEditor* editor = TfEditor::DiFinestra(*it))
            return editor;
    }
    return nullptr;
}

}  // namespace

std::vector<OggettoScript> OggettiProgramma(ContestoApplicazione& contesto)
{
    std::vector<OggettoScript> oggetti;
    oggetti.push_back({"Editor",
                       [&contesto] {
                           auto oggetto = std::make_unique<OggettoEditor>(contesto);
                           TfEditor* editor = UltimoEditor(contesto);
                           // With no editor window to bind, a new document is opened and the
                           // Editor object is bound to that instead.
                           if (!editor)
                               editor = NuovoDocumento(contesto);
                           oggetto->LegaEditor(editor);
                           return std::unique_ptr<QObject>(std::move(oggetto));
                       },
                       {}});
    oggetti.push_back({"Visualizza",
                       [&contesto] {
                           auto oggetto = std::make_unique<OggettoVisualizza>(contesto);
                           // Crea runs before any browse window is added. Each TfVis sub-window
                           // open at that moment is then added in creation order, and windows
                           // opened afterwards are not.
                           oggetto->Crea();
                           if (QMdiArea* area = contesto.Area())
                               for (QMdiSubWindow* sotto : area->subWindowList(QMdiArea::CreationOrder))
                                   if (auto* vis = qobject_cast<TfVis*>(sotto->widget()))
                                       oggetto->AggiungiFinestra(vis);
                           return std::unique_ptr<QObject>(std::move(oggetto));
                       },
                       [](QObject& oggetto) { static_cast<OggettoVisualizza&>(oggetto).Distruggi(); }});
    oggetti.push_back({"QuorelTesto",
                       [&contesto] {
                           auto oggetto = std::make_unique<OggettoQuorelTesto>(contesto);
                           oggetto->LegaMotoreProgramma();
                           return std::unique_ptr<QObject>(std::move(oggetto));
                       },
                       {}});
    oggetti.push_back({"RTF",
                       [&contesto] {
                           auto oggetto = std::make_unique<OggettoRTF>(contesto);
                           oggetto->Crea();
                           return std::unique_ptr<QObject>(std::move(oggetto));
                       },
                       [](QObject& oggetto) { static_cast<OggettoRTF&>(oggetto).Distruggi(); }});
    return oggetti;
}

std::unique_ptr<QObject> CreaOggettoProgramma(ContestoApplicazione& contesto, const QString& progId)
{
    // The comparison ignores case, so "quorel.editor" matches "Quorel.Editor". Unlike the
    // factories above, none of Crea, LegaEditor or LegaMotoreProgramma is called.
    const auto e = [&](const char* nome) { return progId.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; };
    if (e("Quorel.Editor"))
        return std::make_unique<OggettoEditor>(contesto);
    if (e("Quorel.Visualizza"))
        return std::make_unique<OggettoVisualizza>(contesto);
    if (e("Quorel.QuorelTesto"))
        return std::make_unique<OggettoQuorelTesto>(contesto);
    if (e("Quorel.RTF"))
        return std::make_unique<OggettoRTF>(contesto);
    return nullptr;
}
