#pragma once

#include <QString>

// The application's title: the caption of its own messages. Empty until the interface texts are in
// place. (Qt's display name would be appended to every window title, so it stays empty.)
const QString& TitoloApplicazione();
void ImpostaTitoloApplicazione(const QString& titolo);
