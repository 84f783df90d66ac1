#pragma once

#include "automation/vbscript/ast.h"

#include <vector>

namespace vbs {

class Runtime;

// An instance of a script's Class: its fields, and its methods and properties called with the
// instance as Me. From outside only Public members answer.
class ClassInstance : public Object {
public:
    ClassInstance(Runtime& rt, const ClassDef& def);
    ~ClassInstance() override;
    std::u16string typeName() const override { return def_.name; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override;
    Value* field(const std::u16string& key);
    // A Function, Sub or Property Get for PropertyGet; the Let or Set property otherwise.
    const Procedure* method(const std::u16string& key, ProcKind kind) const;
    // A new instance; its Class_Terminate runs when the script lets go of its last reference.
    static std::shared_ptr<ClassInstance> create(Runtime& rt, const ClassDef& def);

private:
    Runtime& rt_;
    const ClassDef& def_;
    std::vector<Value> fields_;
};

}  // namespace vbs
