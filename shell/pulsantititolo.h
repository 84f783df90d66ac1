#pragma once

class QMdiArea;

// The buttons on the title bars of the workspace's windows take the first click, also when the
// pointer comes to them in one step after a click on the title bar.
void PulsantiTitoloPronti(QMdiArea& area);
