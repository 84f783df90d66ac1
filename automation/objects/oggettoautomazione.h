#pragma once

#include "platform/ui/testoeccezione.h"

#include <QObject>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

class ContestoApplicazione;

// What the objects that other programs and scripts drive have in common: the application context
// they work in, their name among programs (the class info "ProgId", the source of their errors)
// and the failure of the last member called. Members never throw: a failure is kept here for the
// bridge that made the call (the bus, the script host) to report, and the member returns its
// empty result.
class OggettoAutomazione : public QObject {
    Q_OBJECT

public:
    QString ProgId() const;
    bool Fallito() const { return errore_.has_value(); }
    // The description of the failure; it may be empty.
    QString Errore() const { return errore_.value_or(QString()); }
    // The bridge clears the failure before each call.
    void AzzeraErrore() { errore_.reset(); }

protected:
    OggettoAutomazione(ContestoApplicazione& contesto, QObject* parent);

    void Fallisce(const QString& descrizione) { errore_ = descrizione; }
    // True for a font size in points that the program's documents hold; another is refused as
    // the member's failure before it reaches any format.
    bool DimensioneFont(int punti);
    // True for a reference of a length the engine takes; a longer one is refused as the member's
    // failure, so that a caller tells it from a passage that does not exist.
    bool RiferimentoAccettato(const QString& riferimento);

    // Runs `azione`; an exception becomes the member's failure and `vuoto` its result.
    template <class R, class F>
    R Protetto(R vuoto, F&& azione)
    {
        try {
            return std::forward<F>(azione)();
        } catch (const std::exception& e) {
            Fallisce(TestoEccezione(e));
        } catch (...) {
            Fallisce(QString());
        }
        return vuoto;
    }

    template <class F>
    void Protetto(F&& azione)
    {
        Protetto(0, [&] {
            std::forward<F>(azione)();
            return 0;
        });
    }

    ContestoApplicazione& contesto_;

private:
    std::optional<QString> errore_;
};
