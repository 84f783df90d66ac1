#pragma once

class QObject;

namespace platform {

// Code that waits in a nested event loop (a request to the server, a message box, the work under
// the progress window) lets the program's events run meanwhile, and one of them may close or
// release a window or an object that the waiting code goes on with once the wait is over. While a
// NestedWait lives, the objects asked to go (deleteLater, a window closed with WA_DeleteOnClose)
// are kept, closed but whole; they go once the outermost wait has ended, when the program is back
// in the event loop it waited from.
class NestedWait {
public:
    NestedWait();
    ~NestedWait();
    NestedWait(const NestedWait&) = delete;
    NestedWait& operator=(const NestedWait&) = delete;

    // Whether `object`, or one it belongs to, was asked to go during a wait and is only kept for
    // it: for whoever looks it up meanwhile, it has gone.
    static bool Going(const QObject* object);
    // Whether a wait runs: code further down the stack goes on once it is over.
    static bool Active();
};

}  // namespace platform
