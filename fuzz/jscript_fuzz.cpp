// The JScript host's own handling of a script: the rewriting of its source (conditional
// compilation, assignments through Item, typeof, catch, eval, the spreads of calls), the weighing of code and JSON text
// and the translation of a regular expression never fault and keep every line where it was; the
// copy of a value for the program never faults and, where it finishes, gives what the engine's own
// copy gives. The first byte chooses: even, the rest is source text; odd, it is a program that
// builds a value of arrays, objects and numbers, shared and cyclic as it says.
#include "automation/jscript/compilazionecondizionale.h"
#include "automation/jscript/copiajscript.h"
#include "automation/jscript/guardiajscript.h"
#include "automation/jscript/riscritturajscript.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The application the engine wants, made once.
void Applicazione()
{
    static int argc = 1;
    static char nome[] = "jscript_fuzz";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication applicazione(argc, argv);
}

void Riscrivi(const QString& codice)
{
    const qsizetype righe = codice.count('\n');
    auto stesseRighe = [&](const QString& fatto) {
        if (fatto.count('\n') != righe)
            std::abort();
    };
    // Expressions get a value as the engine would give one; without running them.
    const QString compilato =
        CompilazioneCondizionale(codice, [](const QString& e) { return e.size() % 2 ? QString("NaN") : QString("1"); });
    stesseRighe(compilato);
    const QString item = RiscriviAssegnazioniItem(compilato);
    stesseRighe(item);
    const QString tipo = RiscriviTypeof(item);
    stesseRighe(tipo);
    const QString presa = RiscriviCatch(tipo);
    stesseRighe(presa);
    stesseRighe(RiscriviEval(presa));
    stesseRighe(RiscriviEspansioni(presa));
    stesseRighe(RiscriviGuardieJScript(presa));
    (void)MisuraTestoJScript(codice, TestoJScript::Codice);
    (void)MisuraTestoJScript(codice, TestoJScript::Json);
    (void)MisuraTestoJScript(codice, TestoJScript::Modello);
    (void)ModelloPcreJScript(codice);
}

// Each byte an instruction over a stack of values: a new array, a new object, a number, the top
// put into the value below it, or a copy of a value further down pushed again. Objects take
// numbered keys only: the engine keeps every name it is given until it ends.
void Copia(const uint8_t* data, size_t size)
{
    // An engine of its own for each value: one kept from input to input holds on to memory in
    // ways the leak check cannot follow.
    Applicazione();
    QJSEngine motore;
    struct Voce {
        QJSValue valore;
        quint32 lunghezza = 0;  // of an array
    };
    std::vector<Voce> pila;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        switch (b % 5) {
        case 0:
            pila.push_back({motore.newArray()});
            break;
        case 1:
            pila.push_back({motore.newObject()});
            break;
        case 2:
            pila.push_back({QJSValue(b / 5)});
            break;
        case 3:
            if (pila.size() >= 2) {
                const QJSValue dentro = pila.back().valore;
                pila.pop_back();
                Voce& fuori = pila.back();
                if (fuori.valore.isArray())
                    fuori.valore.setProperty(fuori.lunghezza++, dentro);
                else if (fuori.valore.isObject())
                    fuori.valore.setProperty(quint32(b % 7), dentro);
            }
            break;
        default:
            if (!pila.empty())
                pila.push_back(pila[(b / 5) % pila.size()]);
            break;
        }
    }
    if (pila.empty())
        return;
    QVariant copia;
    BudgetCopia budget{.copie = 4096, .confronti = 65536};
    const QJSValue& valore = pila.front().valore;
    if (CopiaPerProgramma(valore, copia, budget) == EsitoCopia::Fatta && copia != valore.toVariant())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        Riscrivi(QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    else
        Copia(data + 1, size - 1);
    return 0;
}
