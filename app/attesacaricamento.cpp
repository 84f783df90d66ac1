/*
 * Runs the program's events in rounds until some work ends, checking `inCorso` between rounds and
 * guarding with QPointers both the object the wait serves and the progress window, since the
 * events may delete either; AttendiCaricamento applies this to a view's sliced load.
 */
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

// A wait shorter than this goes without the progress window.
constexpr qint64 kProgressoDopoMs = 1000;

}  // namespace

bool Attendi(ContestoApplicazione& contesto, QObject& vivo, const QString& nome, const std::function<bool()>& inCorso,
             const std::function<int()>& percento, const std::function<void()>& passo)
{
    const platform::NestedWait attesa;
    const QPointer<QObject> vivente(&vivo);
    const QPointer<TfProgresso> progresso(contesto.Progresso());
    std::optional<ProgressoInCorso> mostrato;
    QElapsedTimer orologio;
    orologio.start();
    // The wait ends once the object is destroyed or NestedWait marks it as going.
    const auto andato = [&] { return !vivente || platform::NestedWait::Going(vivente); };
    while (!andato() && inCorso()) {
        // The progress window appears once, after the first second, and ProgressoInCorso holds it
        // for the rest of the wait.
        if (!mostrato && progresso && orologio.elapsed() >= kProgressoDopoMs) {
            mostrato.emplace(*progresso);
            progresso->SetMassimo(100);
            progresso->SetStato(nome);
        }
        if (mostrato) {
            // A deleted window or a nonzero Tag counts as a stop.
            if (!progresso || progresso->Tag != 0)
                return false;
            progresso->SetPercentuale(percento());
        }
        // Each round handles at most 50 ms of events, so the percentage and `passo` keep being
        // updated.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The events may have destroyed the object, so the step runs only while it still lives.
        if (!andato())
            passo();
    }
    // True only if the object still lives and the work has ended.
    return !andato() && !inCorso();
}

bool AttendiCaricamento(ContestoApplicazione& contesto, platform::RichTextView& vista, const QString& nome)
{
    return Attendi(
        contesto, vista, nome, [&] { return vista.loading(); }, [&] { return vista.loadedPercent(); }, [] {});
}
