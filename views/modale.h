#pragma once

class QWidget;

// Shows `finestra` application-modal, centred on the screen, and returns once it is hidden or
// closed. The caller owns the window and reads its result afterwards.
void EseguiModale(QWidget& finestra);
