#pragma once

class QWidget;

// Makes `finestra` an application-modal dialog whose border offers the title, the system menu and
// Close, never minimise or maximise: a modal dialog minimised would leave the program unusable
// behind a window the user no longer sees.
void BordiModale(QWidget& finestra);

// BordiModale, and places the window in the middle of the screen, where every modal dialog of the
// program opens.
void PreparaModale(QWidget& finestra);

// Shows `finestra` application-modal, centred on the screen, and returns once it is hidden or
// closed. The caller owns the window and reads its result afterwards.
void EseguiModale(QWidget& finestra);
