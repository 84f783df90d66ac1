/*
 * TTesto forwards online settings and requests to its TOnline member, adding the display font from
 * Formato to each request.
 */
#include "engine/testo.h"

void TTesto::ImpostaServerOnline(const std::string& indirizzoElenco, TTestiErroreOnline testi)
{
    Online.ImpostaServer(indirizzoElenco, std::move(testi));
}

std::string TTesto::RichiestaOnline(const std::string& nome, const std::string& query, const std::string& frase) const
{
    return Online.RichiestaOnline(nome, query, frase, Formato.GetFontNome(), Formato.FontDimensione());
}
