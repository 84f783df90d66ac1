#pragma once

// What the tests of the dialogs share: a context with its own engine over translations the test
// writes into dir, English interface texts, and helpers that find and drive the controls.

#include "app/contesto.h"
#include "app/servizifinestre.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using NessunServizio = ServiziAssenti;

class FinestreProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
        ImpostaLinguaInterfaccia(&testi);
    }
    void TearDown() override { ImpostaLinguaInterfaccia(nullptr); }

    // The engine over the translations written into dir, `nomi` listed, the first one current.
    void Avvia(const QStringList& nomi)
    {
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni(nomi);
        ASSERT_TRUE(contesto.RendiCorrente(0));
        contesto.ImpostaServizi(&servizi);
    }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    NessunServizio servizi;
};

template <typename T>
T* Figlio(QWidget& w, const char* nome)
{
    T* figlio = w.findChild<T*>(nome);
    EXPECT_NE(figlio, nullptr) << nome;
    return figlio;
}

inline QStringList Righe(const QListWidget* lista)
{
    QStringList righe;
    for (int i = 0; i < lista->count(); ++i)
        righe.append(lista->item(i)->text());
    return righe;
}

// Types `testo` into `w` key by key, as the user would.
inline void Digita(QWidget* w, const QString& testo)
{
    for (const QChar c : testo) {
        QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &premuto);
    }
}

// Runs `passo` on the visible top-level window named `nome` once the event loop runs (inside the
// modal run the test starts next).
inline void Nella(const char* nome, const std::function<void(QWidget&)>& passo)
{
    QTimer::singleShot(0, [nome, passo] {
        QWidget* trovata = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nome && w->isVisible())
                trovata = w;
        if (!trovata)
            return void(ADD_FAILURE() << "no " << nome << " shown");
        passo(*trovata);
    });
}
