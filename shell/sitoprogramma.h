#pragma once

#include <QString>

namespace platform {
class Settings;
}

// The program's web site, as its setting names it, ending in "/": the shipped site when the
// setting is empty, "" when it is not an http or https address with a host.
QString IndirizzoSito(const platform::Settings& registro);

// What web item `voce` (1 to 6) of Tools ▸ Internet opens: the news, download and mailing-list
// pages of the program's site `sito`, the links page of another site, the author's page, the
// author's mail address. "" for any other number.
QString IndirizzoVoceWeb(int voce, const QString& sito);
