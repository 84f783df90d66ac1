#pragma once

class QWidget;

// Makes `finestra` an application-modal dialog and places it in the middle of the screen, where
// every modal dialog of the program opens.
void PreparaModale(QWidget& finestra);

// Shows `finestra` application-modal, centred on the screen, and returns once it is hidden or
// closed. The caller owns the window and reads its result afterwards.
void EseguiModale(QWidget& finestra);
