#pragma once

// Every allocation of the benchmark program that includes this header is counted: `occupati` is
// what it holds now, `picco` the most it has held since a benchmark set it. Include it in one
// source file of a program: it replaces the program's operator new and delete.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace memoria {
std::atomic<std::size_t> occupati{0};
std::atomic<std::size_t> picco{0};

void* Prendi(std::size_t n)
{
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    const std::size_t ora = occupati += malloc_usable_size(p);
    for (std::size_t visto = picco; ora > visto && !picco.compare_exchange_weak(visto, ora);) { }
    return p;
}

void Rendi(void* p)
{
    if (p == nullptr)
        return;
    occupati -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace memoria

void* operator new(std::size_t n)
{
    return memoria::Prendi(n);
}
void* operator new[](std::size_t n)
{
    return memoria::Prendi(n);
}
void operator delete(void* p) noexcept
{
    memoria::Rendi(p);
}
void operator delete[](void* p) noexcept
{
    memoria::Rendi(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    memoria::Rendi(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    memoria::Rendi(p);
}
