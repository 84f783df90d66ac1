#pragma once

#include "automation/vbscript/value.h"

#include <list>
#include <unordered_map>

namespace vbs {

// Scripting.Dictionary: keys in the order they were added, looked up in constant time. A number
// key and the same number as a string are different keys, as in VBScript.
class Dictionary : public Object {
public:
    ~Dictionary() override;
    std::u16string typeName() const override { return u"Dictionary"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override;
    std::vector<Value> elements() override;

private:
    using Entries = std::list<std::pair<Value, Value>>;
    std::u16string hashKey(const Value& key) const;
    Entries::iterator find(const Value& key);
    Value& item(const Value& key);  // added as Empty when missing
    Value array(bool keys) const;

    Entries entries_;
    std::unordered_map<std::u16string, Entries::iterator> index_;
    int compareMode_ = 0;
};

}  // namespace vbs
