#pragma once

#include "automation/vbscript/errors.h"
#include "automation/vbscript/value.h"

namespace vbs {

// The Err object: the last error taken by On Error Resume Next, and Raise.
class ErrObject : public Object {
public:
    std::u16string typeName() const override { return u"ErrObject"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override;
    void set(const ScriptError& e);
    void clear();
    int number() const { return number_; }

private:
    int number_ = 0;
    std::u16string description_, source_, helpFile_;
    int helpContext_ = 0;
};

}  // namespace vbs
