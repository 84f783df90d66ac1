#include "automation/script/esecutorescript.h"

#include "automation/script/cartellascript.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QDir>

namespace {

void Segnala(const std::optional<ErroreScript>& errore)
{
    // A script the user ended, or one ended by closing the program, has nothing to report.
    if (errore && !(errore->fermato && errore->descrizione.isEmpty()))
        MostraErroreScript(*errore);
}

}  // namespace

TEsecutoreScript::TEsecutoreScript(DialoghiScript dialoghi, std::vector<OggettoScript> oggetti, QObject* parent)
    : QObject(parent), dialoghi_(std::move(dialoghi)), oggetti_(std::move(oggetti))
{
}

TEsecutoreScript::~TEsecutoreScript() = default;

bool TEsecutoreScript::Esegui(const QString& percorso, TipoScript tipo)
{
    if (motore_)
        return false;
    QString avviso = TestoInterfaccia(8740) + " " + QDir::toNativeSeparators(percorso) + ".";
    const std::optional<QString> testo = tipo == TipoScript::Nessuno ? std::nullopt : LeggiScript(percorso, avviso);
    if (!testo) {
        platform::showMessage({avviso, TestoInterfaccia(15), platform::MessageIcon::Warning});
        return false;
    }
    motore_ = CreaMotoreScript(tipo, dialoghi_);
    motore_->ImpostaTimeout(timeout_);

    // The objects go in before the code, so that top-level statements can use them too.
    struct Dato {
        const OggettoScript* tipo;
        std::unique_ptr<QObject> oggetto;
    };
    std::vector<Dato> dati;
    const QString minuscolo = testo->toLower();
    for (const OggettoScript& oggetto : oggetti_) {
        if (!minuscolo.contains(oggetto.nome.toLower() + "."))
            continue;
        dati.push_back({&oggetto, oggetto.crea()});
        motore_->AggiungiOggetto(oggetto.nome, dati.back().oggetto.get());
    }

    std::optional<ErroreScript> errore = motore_->AggiungiCodice(*testo);
    // After a compile error there is no Main to run: one error box is enough.
    if (!errore)
        errore = motore_->Esegui(QStringLiteral("Main"));
    // The engine lets go of the objects before they go.
    motore_->Reset();
    for (Dato& dato : dati)
        if (dato.tipo->rilascia)
            dato.tipo->rilascia(*dato.oggetto);
    dati.clear();
    std::unique_ptr<MotoreScript> finito = std::move(motore_);
    Segnala(errore);
    emit Terminato();
    return true;
}

void TEsecutoreScript::Interrompi()
{
    if (motore_)
        motore_->Interrompi();
}
