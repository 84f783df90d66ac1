#pragma once

#include <QString>

// The help topic of a help context: the name of a page of the help, with "#part" for a part of a
// page; "index" (the contents) for a context without a topic of its own.
QString ArgomentoGuida(int contesto);
