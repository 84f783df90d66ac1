#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

// A window that takes some of the main window's commands while it is the active one: its kind
// says which, and it runs them itself.
class DestinatarioComandi {
public:
    virtual bool AccettaComando(const QString& nome) const = 0;
    virtual void EseguiComando(const QString& nome) = 0;

protected:
    ~DestinatarioComandi() = default;
};

// Every command of the main window by its name: its action (with shortcut, caption and hint from
// the interface texts), and whether it can run now. A command runs either in the frame (a handler
// given with Collega, always enabled) or in the active window when that window accepts it
// (DestinatarioComandi); any other command stays disabled. Menus, toolbars and pop-ups carry the
// actions; everything else runs commands through Esegui.
class RegistroComandi : public QObject {
    Q_OBJECT

public:
    explicit RegistroComandi(QObject* parent = nullptr);

    // Declares the command `nome`, known in the menus also as `voce`; a second declaration gives
    // the same action.
    QAction* Dichiara(const QString& nome, const QString& voce = {});
    // The action of a command, by its name or its menu item's; nullptr when there is none.
    QAction* Azione(const QString& nome) const;
    // The command names in the order they were declared.
    const QStringList& Nomi() const { return nomi_; }

    // Caption and hint from these interface text numbers (0 for no hint).
    void ImpostaTesti(const QString& nome, int testo, int suggerimento);

    // The frame runs the command whatever window is active.
    void Collega(const QString& nome, std::function<void()> esegui);
    // The active window changed (nullptr: none): the enabled states follow it.
    void ImpostaAttiva(QWidget* finestra);
    bool Abilitato(const QString& nome) const;
    // Runs the command as its menu item would; false when it is unknown or cannot run now.
    bool Esegui(const QString& nome);

private:
    struct Comando {
        QAction* azione = nullptr;
        std::function<void()> esegui;
    };

    QString NomeDi(const QString& nome) const;
    DestinatarioComandi* Destinatario(const QString& nome) const;
    void AggiornaStato(const QString& nome);

    QHash<QString, Comando> comandi_;
    QHash<QString, QString> voci_;  // menu item name -> command name
    QStringList nomi_;
    QPointer<QWidget> attiva_;
};
