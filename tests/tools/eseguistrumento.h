#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace testtools {

struct Uscita {
    int codice = -1;
    std::string testo;
};

// Runs a tool with its output and errors captured; the arguments are quoted for the shell, and
// `ambiente` ("NAME='value' ...") goes in front of the command.
inline Uscita EseguiStrumento(const std::string& programma, const std::vector<std::string>& argomenti,
                              const std::string& ambiente = {})
{
    std::string comando = ambiente + " '" + programma + "'";
    for (const auto& a : argomenti)
        comando += " '" + a + "'";
    comando += " 2>&1";
    Uscita u;
    FILE* tubo = popen(comando.c_str(), "r");
    if (!tubo)
        return u;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, tubo)) > 0;)
        u.testo.append(buffer, n);
    u.codice = WEXITSTATUS(pclose(tubo));
    return u;
}

}  // namespace testtools
