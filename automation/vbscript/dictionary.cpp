/*
 * Implements Scripting.Dictionary as a list of key/value pairs plus a hash index from a string
 * form of each key to its list node. hashKey builds that string, and find, item, Key and Remove
 * keep index_ and entries_ in step. The list keeps insertion order, and its iterators stay valid
 * when other nodes are added or erased. invoke dispatches member names case-insensitively through
 * sameName, with an empty name meaning Item.
 */
#include "automation/vbscript/dictionary.h"

#include "automation/vbscript/builtins.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/release.h"
#include "automation/vbscript/textcase.h"

namespace vbs {

Dictionary::~Dictionary()
{
    // Every key and value is moved into one vector, so releaseValues receives them all in one
    // call.
    std::vector<Value> held;
    held.reserve(entries_.size() * 2);
    for (auto& [k, v] : entries_) {
        held.push_back(std::move(k));
        held.push_back(std::move(v));
    }
    releaseValues(held);
}

std::u16string Dictionary::hashKey(const Value& key) const
{
    // One letter for the kind of key, so that 1 and "1" stay apart.
    if (key.isArray())
        fail(err::TypeMismatch);
    // The kind prefix keeps 1 ("d1") and "1" ("s1") apart. Objects key by identity, so two
    // references to one object are one key.
    const char16_t kind = key.isObject() ? u'o'
        : key.isString()                 ? u's'
        : key.isEmpty()                  ? u'e'
        : key.isNull()                   ? u'n'
                                         : u'd';
    std::u16string hash(1, kind);
    if (key.isObject())
        hash += fromAscii(std::to_string(reinterpret_cast<uintptr_t>(key.identity())));
    else if (key.isString())
        hash += compareMode_ != 0 ? foldText(key.str()) : key.str();
    else if (!key.isEmpty() && !key.isNull())
        hash += formatDouble(toDouble(key));
    return hash;
}

Dictionary::Entries::iterator Dictionary::find(const Value& key)
{
    auto it = index_.find(hashKey(key));
    return it == index_.end() ? entries_.end() : it->second;
}

Value& Dictionary::item(const Value& key)
{
    auto it = find(key);
    if (it != entries_.end())
        return it->second;
    // Reading a missing key adds it as Empty, so a lookup alone grows the dictionary.
    entries_.emplace_back(key, Value());
    index_[hashKey(key)] = std::prev(entries_.end());
    return entries_.back().second;
}

Value Dictionary::array(bool keys) const
{
    auto a = std::make_shared<Array>();
    // The upper bound is count - 1, so an empty dictionary gives -1, a zero-length array.
    a->upper.push_back(static_cast<int32_t>(entries_.size()) - 1);
    for (const auto& [k, v] : entries_)
        a->data.push_back(keys ? k : v);
    return Value::array(std::move(a));
}

// Returns keys, not items, in insertion order.
std::vector<Value> Dictionary::elements()
{
    std::vector<Value> keys;
    for (const auto& [k, v] : entries_)
        keys.push_back(k);
    return keys;
}

Value Dictionary::invoke(std::u16string_view name, Access access, std::span<Value> args)
{
    const bool put = access == Access::Put || access == Access::PutRef;
    if (name.empty() || sameName(name, u"item")) {
        if (put) {
            const Value& value = argAt(args, 1);
            if (access == Access::PutRef && !value.isObject())
                fail(err::ObjectRequired);
            item(scalar(argAt(args, 0))) = value.detached();
            return {};
        }
        return item(scalar(argAt(args, 0)));
    }
    if (sameName(name, u"key")) {
        if (!put)
            fail(err::NoSuchMember);
        // Key is write-only and renames a key. It fails when the old key is missing or the new one
        // already exists.
        const Value old = scalar(argAt(args, 0)), renamed = scalar(argAt(args, 1));
        auto it = find(old);
        if (it == entries_.end())
            fail(err::ElementNotFound);
        if (find(renamed) != entries_.end())
            fail(err::KeyExists);
        // The node is rewritten in place, so the renamed key keeps its position in the order.
        index_.erase(hashKey(old));
        it->first = renamed;
        index_[hashKey(renamed)] = it;
        return {};
    }
    if (sameName(name, u"comparemode")) {
        if (!put)
            return Value::longValue(compareMode_);
        // CompareMode can change only while the dictionary is empty, since existing hashes were
        // built under the old mode.
        if (!entries_.empty())
            fail(err::InvalidCall);
        compareMode_ = toLong(argAt(args, 0));
        return {};
    }
    if (put)
        fail(err::NoSuchMember);
    if (sameName(name, u"count"))
        return Value::longValue(static_cast<int32_t>(entries_.size()));
    if (sameName(name, u"add")) {
        const Value key = scalar(argAt(args, 0));
        // Unlike an Item assignment, Add refuses a key that is already present.
        if (find(key) != entries_.end())
            fail(err::KeyExists);
        item(key) = argAt(args, 1).detached();
        return {};
    }
    if (sameName(name, u"exists"))
        return Value::boolean(find(scalar(argAt(args, 0))) != entries_.end());
    if (sameName(name, u"items"))
        return array(false);
    if (sameName(name, u"keys"))
        return array(true);
    if (sameName(name, u"remove")) {
        const Value key = scalar(argAt(args, 0));
        auto it = find(key);
        if (it == entries_.end())
            fail(err::ElementNotFound);
        // The index entry is dropped before the node it points to is erased.
        index_.erase(hashKey(key));
        entries_.erase(it);
        return {};
    }
    if (sameName(name, u"removeall")) {
        entries_.clear();
        index_.clear();
        return {};
    }
    fail(err::NoSuchMember);
}

}  // namespace vbs
