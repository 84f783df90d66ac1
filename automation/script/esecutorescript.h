#pragma once

#include "automation/script/motorescript.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// An object a script gets when its text mentions the name followed by a dot ("editor.",
// "quoreltesto." ...), in any case, also inside a comment.
struct OggettoScript {
    QString nome;
    // Makes it, already bound to the program's windows or engine.
    std::function<std::unique_ptr<QObject>()> crea;
    // Lets it go after the run (the list and the builder it made); the windows and the engine stay.
    std::function<void(QObject&)> rilascia;
};

// Runs the scripts of the program, one at a time: reads the file, gives the script the objects it
// mentions, runs its Main and shows its errors in the script error box.
class TEsecutoreScript : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds TimeoutPredefinito{60000};

    explicit TEsecutoreScript(DialoghiScript dialoghi, std::vector<OggettoScript> oggetti = {},
                              QObject* parent = nullptr);
    ~TEsecutoreScript() override;

    void ImpostaTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    // Runs Main of the script at `percorso` in `tipo`'s language. False when another script is
    // running (nothing is done then) or the file cannot be read (after a warning).
    bool Esegui(const QString& percorso, TipoScript tipo);
    bool InEsecuzione() const { return motore_ != nullptr; }
    // Ends the running script at its next step; the run then unwinds as usual.
    void Interrompi();

signals:
    void Terminato();

private:
    DialoghiScript dialoghi_;
    std::vector<OggettoScript> oggetti_;
    std::chrono::milliseconds timeout_ = TimeoutPredefinito;
    std::unique_ptr<MotoreScript> motore_;
};
