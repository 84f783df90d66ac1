/*
 * ContestoNote's SetUp writes a one-chapter translation, builds the engine on the temporary folder
 * and hands it to the context with the recording services. Messaggi records every message box and
 * answers it. Risposte polls for visible input boxes and fills them from its queue. Members are
 * built in declaration order, so the message sink and the context's settings exist before they are
 * used.
 */
#pragma once

// A context of its own for the notes windows: a small translation, collections in a temporary
// folder, test services, recorded messages and scripted answers to the input boxes.
#include "app/contesto.h"
#include "app/fininput.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace testnote {

struct NotaAperta {
    QString collezione;
    QString chiave;
};

// Opened notes and help topics are recorded rather than shown; the save folder is a plain field
// that SetUp points at the documenti folder.
class Servizi : public ServiziAssenti {
public:
    void ApriNota(const QString& collezione, const QString& chiave) override { note.push_back({collezione, chiave}); }
    QString CartellaSalvare(bool) const override { return salvare; }
    void CambiaCartellaSalvare(const QString& cartella) override { salvare = cartella; }
    void MostraGuida(int contestoGuida) override { guide.push_back(contestoGuida); }

    QString salvare;
    std::vector<NotaAperta> note;
    std::vector<int> guide;  // the help topics asked for
};

class Messaggi : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& message) override
    {
        testi.push_back(message.text);
        // Ok-only messages answer Ok; any other message gets the scripted answer, Yes unless a
        // test sets No to decline.
        return message.buttons == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok : risposta;
    }
    std::vector<QString> testi;
    platform::MessageAnswer risposta = platform::MessageAnswer::Yes;
};

// Answers the input boxes in turn as they open: a text typed, or an entry chosen from the list;
// an empty answer closes the box.
class Risposte : public QObject {
public:
    // Every 5 ms Rispondi looks for a visible input box and answers it.
    explicit Risposte(std::deque<QString> risposte) : risposte_(std::move(risposte))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { Rispondi(); });
        timer_.start(5);
    }
    // Clic checks this, so an answer left over means a box the test expected never opened.
    bool Finite() const { return risposte_.empty(); }

private:
    void Rispondi()
    {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            auto* input = qobject_cast<TfFinInput*>(finestra);
            if (!input || !input->isVisible() || risposte_.empty())
                continue;
            const QString risposta = risposte_.front();
            risposte_.pop_front();
            // An empty answer cancels the box, as tests do after a refused name when the box stays
            // open.
            if (risposta.isEmpty()) {
                input->findChild<QPushButton*>("bChiudi")->click();
                return;
            }
            auto* testo = input->findChild<QLineEdit*>("edInput");
            // A box shows either the line edit or the list. For a list that is not editable,
            // findText returns -1 for a missing entry, which leaves nothing selected.
            if (!testo->isHidden())
                testo->setText(risposta);
            else {
                auto* lista = input->findChild<QComboBox*>("cbInput");
                if (lista->isEditable())
                    lista->setEditText(risposta);
                else
                    lista->setCurrentIndex(lista->findText(risposta));
            }
            input->findChild<QPushButton*>("bEsegui")->click();
            // Only one box is answered per tick, so a box opened by this answer gets the next one
            // on a later tick.
            return;
        }
    }
    std::deque<QString> risposte_;
    QTimer timer_;
};

class ContestoNote : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::FixtureBook genesi{testsupport::chapter({"In principio.", "Poi luce.", "Sera."})};
        testsupport::writeTranslation(dir / "datiA", {.books = {genesi}, .name = "A"});
        std::filesystem::create_directories(dir / "utente");
        std::filesystem::create_directories(dir / "documenti");
        auto nota = std::make_unique<TNota>(dir / "utente");
        // nota.get() is taken before the ownership of nota moves into the context, which then
        // keeps the pointer alive.
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A"});
        // Makes translation A current; the test stops here if the translation written above could
        // not be loaded.
        ASSERT_TRUE(contesto.RendiCorrente(0));
        contesto.ImpostaServizi(&servizi);
        contesto.ImpostaCartelle(QString::fromStdString((dir / "programma").string()) + "/",
                                 QString::fromStdString((dir / "utente").string()) + "/");
        servizi.salvare = QString::fromStdString((dir / "documenti").string()) + "/";
    }
    // The services pointer is cleared before servizi is destroyed with the fixture.
    void TearDown() override { contesto.ImpostaServizi(nullptr); }

    testsupport::TempDir dir;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    Servizi servizi;
    Messaggi messaggi;
    // Declared after messaggi, so it is built after it and destroyed before it: for the whole
    // test, every message goes to messaggi.
    platform::ScopedMessageSink sink{messaggi};
};

}  // namespace testnote
