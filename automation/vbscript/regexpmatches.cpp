/*
 * Builds the read-only objects that Execute returns, all over one MatchList shared by shared_ptr,
 * so the text and positions live as long as any of them. Matches and SubMatches share Collection's
 * Count, Item and For Each. Each Item call makes a fresh object or string from the list's pieces:
 * Match reads its own piece 0 and builds SubMatches over groups 1 onward.
 */
#include "automation/vbscript/regexpmatches.h"

#include "automation/vbscript/errors.h"

namespace vbs {
namespace {

// The index a collection's Item is given; error 5 outside [0, count).
size_t itemIndex(std::span<Value> args, size_t count)
{
    // Item needs an index; a missing one is WrongArguments, one outside the range InvalidCall, as
    // Item(2) is with two items.
    if (args.empty() || args[0].isMissing())
        fail(err::WrongArguments);
    const int32_t i = toLong(scalar(args[0]));
    if (i < 0 || static_cast<size_t>(i) >= count)
        fail(err::InvalidCall);
    return static_cast<size_t>(i);
}

// A read-only collection of `count` items made on demand: Count, Item(i) as the default member,
// For Each.
class Collection : public Object {
public:
    Collection(std::shared_ptr<const MatchList> list, size_t count) : list_(std::move(list)), count_(count) { }
    // For Each makes every item at once.
    std::vector<Value> elements() override
    {
        std::vector<Value> items;
        items.reserve(count_);
        for (size_t i = 0; i < count_; ++i)
            items.push_back(item(i));
        return items;
    }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        if (access == Access::Put || access == Access::PutRef)
            fail(err::NoSuchMember);
        if (sameName(name, u"count"))
            return Value::longValue(static_cast<int32_t>(count_));
        // An empty name is the default member, so m(0) means m.Item(0).
        if (!name.empty() && !sameName(name, u"item"))
            fail(err::NoSuchMember);
        return item(itemIndex(args, count_));
    }

protected:
    virtual Value item(size_t i) const = 0;

    std::shared_ptr<const MatchList> list_;
    size_t count_;
};

class SubMatches : public Collection {
public:
    SubMatches(std::shared_ptr<const MatchList> list, size_t match) : Collection(list, list->groups), match_(match) { }
    std::u16string typeName() const override { return u"ISubMatches"; }

private:
    Value item(size_t i) const override
    {
        // Group 0 is the whole match, so SubMatches item 0 reads piece 1.
        const MatchList::Piece& p = list_->piece(match_, i + 1);
        // A group that took no part gives a default Value rather than a string.
        return p.start == MatchList::kUnset ? Value() : Value::string(list_->text->substr(p.start, p.length));
    }

    size_t match_;
};

class Match : public Object {
public:
    Match(std::shared_ptr<const MatchList> list, size_t match) : list_(std::move(list)), match_(match) { }
    std::u16string typeName() const override { return u"IMatch2"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        if (access == Access::Put || access == Access::PutRef)
            fail(err::NoSuchMember);
        const MatchList::Piece& p = list_->piece(match_, 0);
        if (name.empty() || sameName(name, u"value"))
            return Value::string(list_->text->substr(p.start, p.length));
        if (sameName(name, u"firstindex"))
            return Value::longValue(static_cast<int32_t>(p.start));
        if (sameName(name, u"length"))
            return Value::longValue(static_cast<int32_t>(p.length));
        if (!sameName(name, u"submatches"))
            fail(err::NoSuchMember);
        auto subMatches = std::make_shared<SubMatches>(list_, match_);
        // With arguments, SubMatches(i) goes straight to the new collection's default member,
        // Item(i).
        return args.empty() ? Value::object(std::move(subMatches)) : subMatches->invoke(u"", access, args);
    }

private:
    std::shared_ptr<const MatchList> list_;
    size_t match_;
};

class Matches : public Collection {
public:
    explicit Matches(std::shared_ptr<const MatchList> list) : Collection(list, list->count()) { }
    std::u16string typeName() const override { return u"IMatchCollection2"; }

private:
    // A new Match object each time one is asked for; it keeps only its index and the shared list.
    Value item(size_t i) const override { return Value::object(std::make_shared<Match>(list_, i)); }
};

}  // namespace

Value matchCollection(std::shared_ptr<const MatchList> list)
{
    return Value::object(std::make_shared<Matches>(std::move(list)));
}

}  // namespace vbs
