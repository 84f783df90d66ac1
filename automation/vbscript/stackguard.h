#pragma once

#include <cstddef>
#include <cstdint>

// Deep nesting and endless recursion in a script end in an error, never in a crash: the parser
// and the interpreter measure how much of the thread's stack they have used since they started.
namespace vbs {

class StackGuard {
public:
    explicit StackGuard(size_t budget) : base_(reinterpret_cast<uintptr_t>(__builtin_frame_address(0))), budget_(budget)
    {
    }
    bool exhausted() const
    {
        const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        return here < base_ && base_ - here > budget_;
    }

private:
    uintptr_t base_;
    size_t budget_;
};

}  // namespace vbs
