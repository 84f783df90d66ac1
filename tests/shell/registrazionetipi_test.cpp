// The per-user registration of the note collection file types.
#include "shell/registrazionetipi.h"

#include "tests/support/tempdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

QString Leggi(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

ino_t Inode(const QString& file)
{
    struct stat s { };
    return ::stat(file.toLocal8Bit().constData(), &s) == 0 ? s.st_ino : 0;
}

// The command of the entry runs the program, whatever its path holds.
TEST(RegistrazioneTipi, ExecCitatoPerOgniPercorso)
{
    const struct {
        const char* programma;
        const char* exec;
    } casi[] = {
        {"/usr/bin/quorel", "Exec=\"/usr/bin/quorel\" %f"},
        {"/opt/my apps/quorel", "Exec=\"/opt/my apps/quorel\" %f"},
        {"/x/$HOME\"%\\q`", "Exec=\"/x/\\\\$HOME\\\\\"%%\\\\\\\\q\\\\`\" %f"},
    };
    for (const auto& c : casi) {
        const QStringList righe = VoceDesktop(c.programma).split(u'\n');
        EXPECT_TRUE(righe.contains(c.exec)) << c.programma << "\n" << VoceDesktop(c.programma).toStdString();
    }
}

// Written once; a second run with the same program leaves both files as they are; a moved program
// rewrites the entry only. The cache tools run only after a change.
TEST(RegistrazioneTipi, ScrittaSoloSeCambia)
{
    testsupport::TempDir dati, strumenti;
    const QString registro = QString::fromStdString((strumenti / "eseguiti").string());
    for (const char* nome : {"update-mime-database", "update-desktop-database"}) {
        const auto script = strumenti / nome;
        std::ofstream(script) << "#!/bin/sh\necho " << nome << " \"$1\" >> '" << registro.toStdString() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    const QByteArray percorso = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(strumenti.path().string()));
    const QString radice = QString::fromStdString(dati.path().string());
    const QString desktop = radice + "/applications/quorel.desktop";
    const QString mime = radice + "/mime/packages/quorel.xml";

    EsitoRegistrazione esito = RegistraTipiFile(radice, "/usr/bin/quorel");
    EXPECT_TRUE(esito.desktop && esito.mime && !esito.errore);
    EXPECT_TRUE(Leggi(desktop).contains("MimeType=application/x-quorel-collezione;"));
    const QString xml = Leggi(mime);
    for (const char* estensione : {"qni", "qnc", "qnm", "qno"})
        EXPECT_TRUE(xml.contains(QString("<glob pattern=\"*.%1\"/>").arg(estensione))) << estensione;
    EXPECT_FALSE(xml.contains("qnr"));
    QElapsedTimer tempo;
    tempo.start();
    while (Leggi(registro).count(u'\n') < 2 && tempo.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(Leggi(registro).count(u'\n'), 2) << Leggi(registro).toStdString();
    EXPECT_TRUE(Leggi(registro).contains("update-mime-database " + radice + "/mime"));

    const ino_t primoDesktop = Inode(desktop), primoMime = Inode(mime);
    esito = RegistraTipiFile(radice, "/usr/bin/quorel");
    EXPECT_FALSE(esito.desktop || esito.mime || esito.errore);
    EXPECT_EQ(Inode(desktop), primoDesktop);
    EXPECT_EQ(Inode(mime), primoMime);

    esito = RegistraTipiFile(radice, "/opt/quorel/quorel");
    EXPECT_TRUE(esito.desktop);
    EXPECT_FALSE(esito.mime);
    EXPECT_TRUE(Leggi(desktop).contains("Exec=\"/opt/quorel/quorel\" %f"));
    EXPECT_EQ(Inode(mime), primoMime);
    qputenv("PATH", percorso);
}

// A program path with a line break is not registered; a data folder that cannot be written is
// reported to the caller, not thrown.
TEST(RegistrazioneTipi, CasiRifiutati)
{
    testsupport::TempDir dati;
    const QString radice = QString::fromStdString(dati.path().string());
    EsitoRegistrazione esito = RegistraTipiFile(radice, "/usr/bin/quorel\nExec=/bin/rm");
    EXPECT_FALSE(esito.desktop || esito.mime || esito.errore);
    EXPECT_FALSE(QFile::exists(radice + "/applications/quorel.desktop"));

    std::ofstream(dati / "applications") << "a file where the folder goes";
    esito = RegistraTipiFile(radice, "/usr/bin/quorel");
    EXPECT_TRUE(esito.errore);
    EXPECT_FALSE(esito.desktop);
    EXPECT_TRUE(esito.mime);
}

}  // namespace
