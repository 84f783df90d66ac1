#pragma once

// The search as the user runs it: the search dialog over an MDI area, on the benchmark translation,
// its result shown in the result window. The clock runs from Enter in the dialog's expression box
// to the first paint of the result window's text.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/contesto.h"
#include "app/progresso.h"
#include "bench/kjvbench.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "views/ricercare.h"

namespace bench {

inline QApplication& Applicazione(const char* nomeProgramma)
{
    static int argc = 1;
    static std::string nome = nomeProgramma;
    static char* argv[] = {nome.data(), nullptr};
    static QApplication* applicazione = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", (QDir::tempPath() + "/quorel-risultati-bench").toUtf8());
        return new QApplication(argc, argv);
    }();
    return *applicazione;
}

// Notes when the result window's text has been painted: the first event after the paint of its
// text (the paint of the other widgets and the flush to the screen go with it).
class OsservaPittura : public QObject {
public:
    explicit OsservaPittura(const QElapsedTimer& orologio) : orologio_(orologio)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~OsservaPittura() override { QApplication::instance()->removeEventFilter(this); }
    bool dipinta = false;
    qint64 dipintaNs = -1;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            dipinta = dipinta || (oggetto->parent() && qobject_cast<platform::RichTextView*>(oggetto->parent()));
        } else if (dipinta && dipintaNs < 0) {
            dipintaNs = orologio_.nsecsElapsed();
        }
        return false;
    }

private:
    const QElapsedTimer& orologio_;
};

struct Risultati : ServiziAssenti {
    explicit Risultati(ContestoApplicazione& c) : contesto(c) { }
    void MostraRisultati(const QString& titolo, std::string rtf) override
    {
        editor = ::MostraRisultati(contesto, titolo, std::move(rtf));
    }
    ContestoApplicazione& contesto;
    QPointer<TfEditor> editor;
};

// The main window's area and progress window, the engine on the benchmark translation, and the
// search dialog open.
struct Programma {
    Programma()
    {
        principale.setCentralWidget(area);
        principale.resize(1400, 900);
        principale.show();
        const std::filesystem::path cartella = MotoreCondiviso().percorso;
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{cartella.parent_path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"King James Version"});
        contesto.RendiCorrente(0);
        contesto.ImpostaArea(area);
        contesto.ImpostaProgresso(new TfProgresso(&principale, area, nullptr));
        contesto.ImpostaServizi(&risultati);
        dialogo = new TfRicercare(contesto, &principale);
        dialogo->show();
        QApplication::processEvents();
    }

    // Enter on `espressione`; returns once the result window has painted its first lines, and
    // the time that took in seconds.
    double Cerca(const std::string& espressione)
    {
        auto* frase = dialogo->findChild<QComboBox*>("cbFrase");
        frase->setEditText(QString::fromStdString(espressione));
        QElapsedTimer orologio;
        OsservaPittura pittura(orologio);
        orologio.start();
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(frase->lineEdit(), &invio);
        while (pittura.dipintaNs < 0 && orologio.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return double(pittura.dipintaNs < 0 ? orologio.nsecsElapsed() : pittura.dipintaNs) / 1e9;
    }

    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    Risultati risultati{contesto};
    QMainWindow principale;
    QMdiArea* area = new QMdiArea;
    TfRicercare* dialogo = nullptr;
};

}  // namespace bench
