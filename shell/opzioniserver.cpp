/*
 * Turns the program's command-line arguments into the flags of OpzioniServer and supplies the text
 * that "--help" prints. LeggiOpzioniServer checks every argument twice: first as an exact help or
 * version switch, then by the name that NomeOpzione leaves once the prefix is gone. A single
 * argument can therefore set at most one flag from each check.
 */
#include "shell/opzioniserver.h"

namespace {

QString NomeOpzione(const QString& argomento)
{
    // "--" must be tested before "-", or "--RegServer" would keep a dash and match nothing. For
    // example, "/RegServer" gives "RegServer", and "--embedding" gives "embedding".
    if (argomento.startsWith("--"))
        return argomento.mid(2);
    if (argomento.startsWith(u'-') || argomento.startsWith(u'/'))
        return argomento.mid(1);
    // An argument with no prefix, such as a file name, gives an empty name, which matches no
    // switch.
    return {};
}

}  // namespace

OpzioniServer LeggiOpzioniServer(const QStringList& argomenti)
{
    OpzioniServer opzioni;
    for (const QString& argomento : argomenti) {
        // Help and version are matched exactly and case-sensitively, unlike the server switches.
        // "--help" also reaches the name check as "help", which matches nothing there.
        if (argomento == "--help" || argomento == "-h")
            opzioni.aiuto = true;
        else if (argomento == "--version")
            opzioni.versione = true;
        const QString nome = NomeOpzione(argomento);
        // The comparison ignores case, so "-REGSERVER" and "/regserver" both set registra.
        // "Automation" and "Embedding" set the same flag.
        if (nome.compare("regserver", Qt::CaseInsensitive) == 0)
            opzioni.registra = true;
        else if (nome.compare("unregserver", Qt::CaseInsensitive) == 0)
            opzioni.deregistra = true;
        else if (nome.compare("automation", Qt::CaseInsensitive) == 0 ||
                 nome.compare("embedding", Qt::CaseInsensitive) == 0)
            opzioni.automazione = true;
    }
    return opzioni;
}

QString TestoUso()
{
    return QStringLiteral("Usage: quorel [OPTION]... [FILE]...\n"
                          "Bible study: reading, searching and notes.\n"
                          "Each FILE of a note collection (.qni, .qnc, .qnm, .qno) is opened at start.\n"
                          "\n"
                          "  -h, --help        print this help and exit\n"
                          "      --version     print the version and exit\n"
                          "  -RegServer        register the automation server and exit\n"
                          "  -UnregServer      unregister the automation server and exit\n"
                          "  -Automation       start as the automation server of a client\n");
}
