#include "shell/registrazionetipi.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

#include "platform/disk/durablewrite.h"
#include "platform/disk/fileio.h"

namespace {

const QString TipoMime = QStringLiteral("application/x-quorel-collezione");
const QString Descrizione = QStringLiteral("LaVocaro collezione di note");
// The fourth collection file, ".qnr", is not opened from the desktop.
const char* const Estensioni[] = {"qni", "qnc", "qnm", "qno"};

QString PacchettoMime()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    xml += "  <mime-type type=\"" + TipoMime + "\">\n";
    xml += "    <comment>" + Descrizione + "</comment>\n";
    for (const char* e : Estensioni)
        xml += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(e);
    xml += QStringLiteral("  </mime-type>\n</mime-info>\n");
    return xml;
}

// True when the file was written; false when it already held `contenuto` or could not be written.
bool ScriviSeCambiato(const QString& percorso, const QString& contenuto, bool& errore)
{
    const std::filesystem::path file = percorso.toStdString();
    const QByteArray dati = contenuto.toUtf8();
    // A longer file differs: it is not read past what it would have to hold.
    if (const auto attuale = platform::readFile(file, static_cast<size_t>(dati.size()));
        attuale && *attuale == dati.toStdString())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec || !platform::writeFileDurably(file, std::string_view(dati.constData(), size_t(dati.size())))) {
        errore = true;
        return false;
    }
    return true;
}

void Aggiorna(const char* strumento, const QString& cartella)
{
    const QString programma = QStandardPaths::findExecutable(strumento);
    if (!programma.isEmpty())
        QProcess::startDetached(programma, {cartella});
}

}  // namespace

QString VoceDesktop(const QString& programma)
{
    // Inside double quotes the desktop entry format takes ", `, $ and \ escaped; % is doubled
    // everywhere, so that a field code is never read out of the path.
    QString citato;
    for (const QChar c : programma) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            citato += u'\\';
        if (c == u'%')
            citato += u'%';
        citato += c;
    }
    // The value of a key escapes the backslash once more.
    citato.replace(u'\\', QStringLiteral("\\\\"));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quorel\n"
                          "Comment=") +
        Descrizione + "\nExec=\"" + citato + "\" %f\nMimeType=" + TipoMime + ";\nTerminal=false\nNoDisplay=true\n";
}

EsitoRegistrazione RegistraTipiFile(const QString& datiUtente, const QString& programma)
{
    EsitoRegistrazione esito;
    // A path with a line break would end the entry early: such a program is not registered.
    const bool controllo = std::any_of(programma.begin(), programma.end(), [](QChar c) { return c.unicode() < 0x20; });
    if (datiUtente.isEmpty() || programma.isEmpty() || controllo)
        return esito;
    const QDir dati(datiUtente);
    esito.desktop =
        ScriviSeCambiato(dati.filePath("applications/quorel.desktop"), VoceDesktop(programma), esito.errore);
    esito.mime = ScriviSeCambiato(dati.filePath("mime/packages/quorel.xml"), PacchettoMime(), esito.errore);
    if (esito.desktop)
        Aggiorna("update-desktop-database", dati.filePath("applications"));
    if (esito.mime)
        Aggiorna("update-mime-database", dati.filePath("mime"));
    return esito;
}
