#pragma once

// A flag set for the life of the object and cleared when it goes, also when an exception passes:
// a busy or scrolling flag left set would stop every later render or scroll.
class FlagTenuto {
public:
    explicit FlagTenuto(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagTenuto() { flag_ = false; }
    FlagTenuto(const FlagTenuto&) = delete;
    FlagTenuto& operator=(const FlagTenuto&) = delete;

private:
    bool& flag_;
};
