#pragma once

#include <QString>

// A warning of the editor's commands: interface text `testo`, then the reason on a line of its
// own, in brackets.
void AvvisoConMotivo(int testo, const QString& motivo);
