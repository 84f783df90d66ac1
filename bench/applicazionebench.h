#pragma once

// The one QApplication of a benchmark program that runs windows: offscreen unless the caller named
// a platform, with settings in a folder of the benchmark's own, never the user's.

#include <QApplication>
#include <QDir>

#include <string>

inline QApplication& ApplicazioneBench(const char* programma)
{
    static std::string nome = programma;
    static int argc = 1;
    static char* argv[] = {nome.data(), nullptr};
    static QApplication* applicazione = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", (QDir::tempPath() + "/quorel-" + QString::fromStdString(nome)).toUtf8());
        return new QApplication(argc, argv);
    }();
    return *applicazione;
}
