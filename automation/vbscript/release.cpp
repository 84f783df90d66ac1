#include "automation/vbscript/release.h"

namespace vbs {
namespace {

// Per thread: each script runs on one thread, and the queue never outlives the release that
// empties it.
thread_local std::vector<Value> pendingRelease;
thread_local bool releaseUnderWay = false;

}  // namespace

void releaseValues(std::vector<Value>& values)
{
    // Only objects and arrays may hold more values; the rest goes at once.
    for (Value& v : values) {
        if (v.isObject() || v.isArray())
            pendingRelease.push_back(std::move(v));
    }
    values.clear();
    if (releaseUnderWay)
        return;
    releaseUnderWay = true;
    while (!pendingRelease.empty()) {
        // Dropped here, outside the vector: its own release may add to the queue.
        const Value last = std::move(pendingRelease.back());
        pendingRelease.pop_back();
    }
    releaseUnderWay = false;
}

}  // namespace vbs
