#pragma once

#include <QStringList>

// The files of a drop from the desktop: a dropped file as it is, a dropped folder as every file
// below it, depth first, leaving out the entries whose names begin with "." inside folders. A
// folder reached again through a link is not listed twice, so a link back up ends the walk. Names
// that no longer exist, and folders that cannot be read, add nothing.
QStringList FileTrascinati(const QStringList& percorsi);
