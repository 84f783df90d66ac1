#include "app/attesacaricamento.h"

#include "app/contesto.h"
#include "app/progresso.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <optional>

namespace {

// A load shorter than this goes without the progress window.
constexpr qint64 kProgressoDopoMs = 1000;

}  // namespace

bool AttendiCaricamento(ContestoApplicazione& contesto, platform::RichTextView& vista, const QString& nome)
{
    const platform::NestedWait attesa;
    const QPointer<platform::RichTextView> viva(&vista);
    const QPointer<TfProgresso> progresso(contesto.Progresso());
    std::optional<ProgressoInCorso> inCorso;
    QElapsedTimer orologio;
    orologio.start();
    while (viva && viva->loading() && !platform::NestedWait::Going(viva)) {
        if (!inCorso && progresso && orologio.elapsed() >= kProgressoDopoMs) {
            inCorso.emplace(*progresso);
            progresso->SetMassimo(100);
            progresso->SetStato(nome);
        }
        if (inCorso) {
            if (!progresso || progresso->Tag != 0)
                return false;
            progresso->SetPercentuale(viva->loadedPercent());
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return viva && !viva->loading() && !platform::NestedWait::Going(viva);
}
