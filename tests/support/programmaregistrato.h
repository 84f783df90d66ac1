#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <filesystem>
#include <fstream>

namespace testsupport {

// A program on PATH in place of the desktop's own (`nome`, such as xdg-open): it adds its arguments,
// one a line, to a file and ends with the exit status the test chose. PATH comes back when it goes.
class ProgrammaRegistrato {
public:
    ProgrammaRegistrato(const std::filesystem::path& cartella, const char* nome, int uscita) : bin_(cartella / "bin")
    {
        std::filesystem::create_directories(bin_);
        const std::filesystem::path programma = bin_ / nome;
        std::ofstream(programma) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                                 << (bin_ / "argomenti").string() << "'\nexit " << uscita << "\n";
        std::filesystem::permissions(programma, std::filesystem::perms::owner_all);
        path_ = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin_.string()) + ":" + path_);
    }
    ~ProgrammaRegistrato() { qputenv("PATH", path_); }
    ProgrammaRegistrato(const ProgrammaRegistrato&) = delete;
    ProgrammaRegistrato& operator=(const ProgrammaRegistrato&) = delete;

    // The arguments of every run so far, in the order they came.
    QStringList Argomenti() const
    {
        QFile file(QString::fromStdString((bin_ / "argomenti").string()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList righe = QString::fromUtf8(file.readAll()).split('\n');
        righe.removeLast();
        return righe;
    }

private:
    std::filesystem::path bin_;
    QByteArray path_;
};

}  // namespace testsupport
