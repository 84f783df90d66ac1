#include "platform/ui/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>

using platform::Settings;

namespace {

QString iniPath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorel", "Quorel").fileName();
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        QFile::remove(iniPath());
        for (const char* copia : {".danneggiato", ".danneggiato2"})
            QFile::remove(iniPath() + copia);
    }
};

}  // namespace

TEST_F(SettingsTest, MissingOrMalformedValuesGiveTheDefault)
{
    Settings s;
    EXPECT_EQ(s.readInteger("Interfaccia", "Lingua", -1, Settings::anyInteger), -1);
    EXPECT_TRUE(s.readBool("Interfaccia", "BarraStato", true));
    EXPECT_EQ(s.readString("Directory", "CollezioneIpertesto", "Nomi della Quorel"), "Nomi della Quorel");

    for (const char* bad : {"abc", "", " 12", "12 ", "1.5", "+3", "-", "0x10", "99999999999"}) {
        s.writeString("Sfogliare", "Sinistra1", bad);
        EXPECT_EQ(s.readInteger("Sfogliare", "Sinistra1", -81540369, Settings::anyInteger), -81540369) << bad;
    }
}

// A number that indexes or counts something is read with the values it may take: one outside
// them gives the default, as one that is no number does.
TEST_F(SettingsTest, ABoundedIntegerOutsideItsRangeGivesTheDefault)
{
    Settings s;
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"-1", -1}, {"0", 0}, {"3", 3}, {"4", 7}, {"-2", 7}, {"2147483647", 7}, {"-2147483648", 7}, {"x", 7}};
    for (const auto& c : cases) {
        s.writeString("Interfaccia", "SchedaNote", c.stored);
        EXPECT_EQ(s.readInteger("Interfaccia", "SchedaNote", 7, {-1, 3}), c.expected) << c.stored;
    }
    EXPECT_EQ(s.readInteger("Interfaccia", "Assente", 7, {-1, 3}), 7);
}

TEST_F(SettingsTest, ValuesAreStoredAsTextAndReadBack)
{
    {
        Settings s;
        s.writeInteger("", "TipoGuida", 2);
        s.writeInteger("Interfaccia", "ColoreSfondo", -2147483633);
        s.writeBool("Interfaccia\\Pulsanti", "tbutNuovo", false);
        s.writeString("Libri\\Titoli", "1", "Genesi");
        ASSERT_TRUE(s.sync());
    }
    Settings s;
    EXPECT_EQ(s.readInteger("", "TipoGuida", 1, Settings::anyInteger), 2);
    EXPECT_EQ(s.readString("", "TipoGuida", ""), "2");
    EXPECT_EQ(s.readInteger("Interfaccia", "ColoreSfondo", 0, Settings::anyInteger), -2147483633);
    EXPECT_EQ(s.readString("Interfaccia\\Pulsanti", "tbutNuovo", ""), "0");
    EXPECT_FALSE(s.readBool("Interfaccia\\Pulsanti", "tbutNuovo", true));
    EXPECT_EQ(s.readString("Libri\\Titoli", "1", ""), "Genesi");

    QSettings raw(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Libri/Titoli/1").toString(), "Genesi");
    EXPECT_EQ(raw.value("Interfaccia/Pulsanti/tbutNuovo").toString(), "0");
}

TEST_F(SettingsTest, BooleansTakeAnyNonZeroAsTrue)
{
    Settings s;
    struct Case {
        const char* stored;
        bool expected;
    };
    for (const Case& c : {Case{"0", false}, Case{"1", true}, Case{"7", true}, Case{"-1", true}, Case{"x", true}}) {
        s.writeString("", "ConfermaChiudere", c.stored);
        EXPECT_EQ(s.readBool("", "ConfermaChiudere", true), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, NamesFromDataNeitherSplitAGroupNorClash)
{
    Settings s;
    s.writeString("Directory", "Salvare", "/home/a/Documenti");
    const QStringList names = {"A/B", "A\\B", "A%2FB", "Salvare/x", "Nuova Riveduta"};
    for (int i = 0; i < names.size(); ++i)
        s.writeInteger("Directory\\Traduzioni", names[i], i + 1);
    ASSERT_TRUE(s.sync());

    Settings again;
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(again.readInteger("Directory\\Traduzioni", names[i], 0, Settings::anyInteger), i + 1)
            << names[i].toStdString();
    EXPECT_EQ(again.readString("Directory", "Salvare", ""), "/home/a/Documenti");
    EXPECT_FALSE(again.contains("Directory\\Traduzioni\\A", "B"));
}

TEST_F(SettingsTest, TextsOfAnyShapeComeBackAsWritten)
{
    const QStringList texts = {"Gen,Gn, Ge", "@Variant(x)", "a;b", " spaced ", "\"quoted\"", "line\nbreak", "", "è ù"};
    {
        Settings s;
        for (int i = 0; i < texts.size(); ++i)
            s.writeString("Libri\\AbbreviazioniRiconosciute", QString::number(i + 1), texts[i]);
        ASSERT_TRUE(s.sync());
    }
    Settings s;
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(s.readString("Libri\\AbbreviazioniRiconosciute", QString::number(i + 1), "default"), texts[i])
            << texts[i].toStdString();
}

// A settings file that cannot be read as settings gives way to a good one at the next save, and
// that save is no failure; a save that could not write is one, garbage or not.
TEST_F(SettingsTest, GarbageFileIsNoFailureToSaveButAFailedWriteIs)
{
    const QByteArray garbage("[Interfaccia\n\xff\xfe=\x01\n=\n[]]\n\"a\n");
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        const QString folder = QFileInfo(iniPath()).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
        file.close();
        Settings s;
        s.writeInteger("Interfaccia", "Lingua", 1);
        if (!writable) {
            // A file where the settings' folder belongs makes the write fail, for root too.
            ASSERT_TRUE(QDir(folder).removeRecursively());
            QFile blocker(folder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(s.sync(), writable);
        if (!writable) {
            QFile::remove(folder);
            continue;
        }
        EXPECT_TRUE(s.sync());
        QSettings raw(iniPath(), QSettings::IniFormat);
        EXPECT_EQ(raw.value("Interfaccia/Lingua").toString(), "1");
    }
}

// A settings file that cannot be read (random bytes) is kept aside once, the run starts on the
// defaults and its save writes a good file; a copy kept aside before stays as it was.
TEST_F(SettingsTest, AnUnreadableFileIsKeptAsideAndNeverWrittenBack)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
    const auto scrivi = [](const QByteArray& byte) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(byte);
    };
    const auto leggi = [](const QString& nome) {
        QFile file(nome);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    std::mt19937 caso(68);
    QByteArray casuale(4096, '\0');
    for (char& c : casuale)
        c = static_cast<char>(caso());
    scrivi(casuale);
    {
        Settings s;
        EXPECT_EQ(s.keptAsideFile(), iniPath() + ".danneggiato");
        EXPECT_EQ(s.readInteger("Interfaccia", "Lingua", 7, Settings::anyInteger), 7);
        s.writeInteger("Interfaccia", "Lingua", 1);
        EXPECT_TRUE(s.sync());
    }
    EXPECT_EQ(leggi(iniPath() + ".danneggiato"), casuale);
    EXPECT_FALSE(leggi(iniPath()).contains(casuale.left(64)));
    {
        Settings s;
        EXPECT_TRUE(s.keptAsideFile().isEmpty());
        EXPECT_EQ(s.readInteger("Interfaccia", "Lingua", 7, Settings::anyInteger), 1);
    }
    const QByteArray nul("[Interfaccia]\nLingua=2\n\0\0\0\n", 27);
    scrivi(nul);
    {
        Settings s;
        EXPECT_EQ(s.keptAsideFile(), iniPath() + ".danneggiato2");
    }
    EXPECT_EQ(leggi(iniPath() + ".danneggiato"), casuale);
    EXPECT_EQ(leggi(iniPath() + ".danneggiato2"), nul);
}

// A settings file far larger than any the program writes is no settings file of its own: it is
// kept aside unread, however well formed, and the run starts on the defaults.
TEST_F(SettingsTest, AFileFarTooLargeIsKeptAsideUnread)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Interfaccia]\nLingua=2\n[Altro]\n");
        const QByteArray righe = QByteArray("v=1\n").repeated(1 << 20);
        for (int i = 0; i < 5; ++i)
            file.write(righe);
    }
    const qint64 dimensione = QFileInfo(iniPath()).size();
    Settings s;
    EXPECT_EQ(s.keptAsideFile(), iniPath() + ".danneggiato");
    EXPECT_EQ(QFileInfo(iniPath() + ".danneggiato").size(), dimensione);
    EXPECT_EQ(s.readInteger("Interfaccia", "Lingua", 7, Settings::anyInteger), 7);
}

// A FIFO under the settings' name would hang the open for ever, a folder would fail every save:
// such a file is left alone, named, and the run keeps its settings elsewhere.
TEST_F(SettingsTest, ASettingsFileThatIsNoOrdinaryFileIsLeftAlone)
{
    const QString path = iniPath();
    EXPECT_EQ(Settings::standardFile(), path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo);
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(path));
        {
            Settings s;
            EXPECT_EQ(s.refusedFile(), path);
            EXPECT_NE(s.fileName(), path);
            s.writeInteger("Sfogliare", "nFinestre", 2);
            EXPECT_EQ(s.readInteger("Sfogliare", "nFinestre", 0, Settings::anyInteger), 2);
            EXPECT_TRUE(s.sync());
        }
        struct stat st { };
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(fifo ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode), true);
        if (fifo)
            QFile::remove(path);
        else
            QDir().rmdir(path);
    }
    Settings ordinary;
    EXPECT_TRUE(ordinary.refusedFile().isEmpty());
    EXPECT_EQ(ordinary.fileName(), path);
}
