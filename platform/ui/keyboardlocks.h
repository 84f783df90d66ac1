#pragma once

#include <optional>

namespace platform {

// Whether Caps Lock and Num Lock are on.
struct KeyboardLocks {
    bool capsLock = false;
    bool numLock = false;
    bool operator==(const KeyboardLocks&) const = default;
};

// The toggle states of the two keys now. Only the X Window System tells them: on any other
// display both read as off.
KeyboardLocks keyboardLocks();

// While it lives, keyboardLocks() gives `locks`, then what it gave before: the states a display
// without a keyboard (the tests') cannot have.
class ScopedKeyboardLocks {
public:
    explicit ScopedKeyboardLocks(KeyboardLocks locks);
    ~ScopedKeyboardLocks();
    ScopedKeyboardLocks(const ScopedKeyboardLocks&) = delete;
    ScopedKeyboardLocks& operator=(const ScopedKeyboardLocks&) = delete;

private:
    std::optional<KeyboardLocks> previous_;
};

}  // namespace platform
