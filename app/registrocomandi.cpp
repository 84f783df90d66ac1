/*
 * Keeps one QAction per declared command in a hash keyed by command name, plus a second hash from
 * menu item names to command names, and every lookup resolves through NomeDi. Each action starts
 * disabled and, when triggered, runs Esegui with its own name. Whether it is enabled is recomputed
 * from two things: whether a frame handler is linked, or whether the active window accepts the
 * command. ImpostaAttiva reruns that check for every name in declaration order, and Collega reruns
 * it for one.
 */
#include "app/registrocomandi.h"

#include "app/suggerimento.h"
#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QWidget>

RegistroComandi::RegistroComandi(QObject* parent) : QObject(parent)
{
    setObjectName("RegistroComandi");
}

QAction* RegistroComandi::Dichiara(const QString& nome, const QString& voce)
{
    // The lookup goes through NomeDi, so a name already used as some command's menu item returns
    // that command's action, and a voce passed on a repeat declaration is not recorded.
    if (QAction* esistente = Azione(nome))
        return esistente;
    auto* azione = new QAction(this);
    azione->setObjectName(nome);
    azione->setEnabled(false);
    connect(azione, &QAction::triggered, this, [this, nome] { Esegui(nome); });
    Comando comando;
    comando.azione = azione;
    comandi_.insert(nome, comando);
    nomi_.append(nome);
    // A voce equal to the name would map to itself, so it is skipped; a later command declaring
    // the same voce replaces the earlier mapping.
    if (!voce.isEmpty() && voce != nome)
        voci_.insert(voce, nome);
    return azione;
}

QString RegistroComandi::NomeDi(const QString& nome) const
{
    return comandi_.contains(nome) ? nome : voci_.value(nome);
}

QAction* RegistroComandi::Azione(const QString& nome) const
{
    const auto trovato = comandi_.constFind(NomeDi(nome));
    return trovato == comandi_.cend() ? nullptr : trovato->azione;
}

void RegistroComandi::ImpostaTesti(const QString& nome, int testo, int suggerimento)
{
    const auto trovato = comandi_.find(NomeDi(nome));
    if (trovato == comandi_.end())
        return;
    trovato->azione->setText(TestoInterfaccia(testo));
    if (suggerimento > 0)
        ImpostaSuggerimento(trovato->azione, TestoInterfaccia(suggerimento));
}

void RegistroComandi::Collega(const QString& nome, std::function<void()> esegui)
{
    const auto trovato = comandi_.find(NomeDi(nome));
    if (trovato == comandi_.end())
        return;
    trovato->esegui = std::move(esegui);
    AggiornaStato(trovato.key());
}

DestinatarioComandi* RegistroComandi::Destinatario(const QString& nome) const
{
    // dynamic_cast because the interface is not a QWidget base. A closed window has already been
    // nulled by the QPointer, so it yields no receiver.
    auto* destinatario = dynamic_cast<DestinatarioComandi*>(attiva_.data());
    return destinatario && destinatario->AccettaComando(nome) ? destinatario : nullptr;
}

bool RegistroComandi::Abilitato(const QString& nome) const
{
    const QString comando = NomeDi(nome);
    const auto trovato = comandi_.constFind(comando);
    if (trovato == comandi_.cend())
        return false;
    return trovato->esegui || Destinatario(comando);
}

void RegistroComandi::AggiornaStato(const QString& nome)
{
    comandi_.value(nome).azione->setEnabled(Abilitato(nome));
}

void RegistroComandi::ImpostaAttiva(QWidget* finestra)
{
    attiva_ = finestra;
    for (const QString& nome : nomi_)
        AggiornaStato(nome);
}

bool RegistroComandi::Esegui(const QString& nome)
{
    const QString comando = NomeDi(nome);
    // This check ensures that, when no handler is linked, Destinatario below is not null.
    if (!Abilitato(comando))
        return false;
    // A copy: the handler may declare commands, which moves the table.
    if (const std::function<void()> esegui = comandi_.value(comando).esegui)
        esegui();
    else
        Destinatario(comando)->EseguiComando(comando);
    return true;
}
