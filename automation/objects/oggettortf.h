#pragma once

#include "app/appunti.h"
#include "automation/objects/oggettoautomazione.h"

#include <memory>

class TRTFStream;

// An RTF builder of the caller's own: passages, lines and results joined in memory, read back as
// RTF or as plain text. Made by Crea, freed by Distruggi; every other member needs one.
class OggettoRTF : public OggettoAutomazione {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Quorel.RTF")
    Q_PROPERTY(QString Testo READ Testo WRITE SetTesto)

public:
    explicit OggettoRTF(ContestoApplicazione& contesto, QObject* parent = nullptr);
    ~OggettoRTF() override;

    // A new empty builder; one made before goes.
    Q_INVOKABLE void Crea();
    Q_INVOKABLE void Distruggi();
    QString Testo();
    void SetTesto(const QString& Value);
    // Plain text, lines ended by CR LF.
    Q_INVOKABLE QString SenzaFormato();
    Q_INVOKABLE void Copia();
    Q_INVOKABLE void Aggiungi(const QString& TestoRTF);
    Q_INVOKABLE void AggiungiRiga(const QString& Riga);
    Q_INVOKABLE void AggiungiRigaRTF(const QString& Riga);
    Q_INVOKABLE void InserisceRiga(const QString& Riga);

private:
    // The builder, or nullptr after reporting that there is none.
    TRTFStream* Builder();
    // Runs `azione` on the builder; an exception becomes the member's failure.
    template <class F>
    void ConBuilder(F&& azione);

    TAppuntiSistema appunti_;
    std::unique_ptr<TRTFStream> rtf_;
};
