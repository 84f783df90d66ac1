#pragma once

#include "automation/vbscript/value.h"

#include <memory>

namespace vbs {

class Runtime;

// Me outside a class: the script itself, whose members are its global variables and its
// procedures.
class ScriptObject : public Object {
public:
    explicit ScriptObject(Runtime& rt);
    std::u16string typeName() const override { return u"Object"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override;

private:
    Runtime& rt_;
    std::weak_ptr<void> runtime_;  // gone with the runtime: a host may keep Me longer
};

}  // namespace vbs
