#pragma once

#include <Qt>

// A window's state as the settings store it: 0 normal, 1 minimised, 2 maximised.
inline int StatoFinestra(Qt::WindowStates stato)
{
    if (stato & Qt::WindowMinimized)
        return 1;
    if (stato & Qt::WindowMaximized)
        return 2;
    return 0;
}

inline Qt::WindowStates DaStatoFinestra(int stato)
{
    if (stato == 1)
        return Qt::WindowMinimized;
    if (stato == 2)
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}
