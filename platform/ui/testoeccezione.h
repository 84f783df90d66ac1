#pragma once

#include <QString>

#include <exception>

// What a caught exception tells the user: memory that ran out is said in the interface's words,
// never as the name of a C++ exception; any other exception says what its thrower wrote.
QString TestoEccezione(const std::exception& eccezione);
