/*
 * Creates and runs instances of script-defined classes. create builds a ClassInstance whose
 * deleter runs Class_Terminate, and Runtime::newInstance then runs Class_Initialize and wraps the
 * instance as an object Value. invoke resolves an outside call first to a public procedure through
 * method, then to a public field, indexing array fields with the arguments. Runtime::callMethod
 * binds the arguments into a fresh Frame: ByRef parameters alias the caller's Values and the rest
 * are detached copies. It also holds Me alive while the body runs.
 */
#include "automation/vbscript/classes.h"

#include "automation/vbscript/errors.h"
#include "automation/vbscript/regexp.h"
#include "automation/vbscript/release.h"
#include "automation/vbscript/runtime.h"

namespace vbs {

ClassInstance::ClassInstance(Runtime& rt, const ClassDef& def) : rt_(rt), def_(def)
{
    // One slot per declared field, in declaration order. field and invoke both rely on fields_[i]
    // matching def.fields[i], and scalar fields keep a default Value.
    fields_.resize(def.fields.size());
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const DimItem& item = def.fields[i];
        if (!item.isArray)
            continue;
        auto array = std::make_shared<Array>();
        size_t count = 1;
        for (const ExprPtr& bound : item.bounds) {
            // The bounds are evaluated through the runtime each time an instance is built.
            const int32_t upper = toLong(rt.evaluate(*bound));
            // An upper bound of -1 gives a zero-length dimension; anything lower is an error.
            if (upper < -1)
                fail(err::SubscriptOutOfRange);
            array->upper.push_back(upper);
            // The element count is the product of (upper + 1) over the dimensions, so bounds 2 and
            // 3 give 3 * 4 = 12 slots.
            count *= static_cast<size_t>(upper) + 1;
        }
        // A field declared with no bounds becomes an empty array that is not flagged fixed.
        array->fixed = !item.bounds.empty();
        array->data.resize(item.bounds.empty() ? 0 : count);
        fields_[i] = Value::array(std::move(array));
    }
}

ClassInstance::~ClassInstance()
{
    releaseValues(fields_);
}

Value* ClassInstance::field(const std::u16string& key)
{
    // This is a linear search by folded key. The pointer stays usable because fields_ is only
    // sized in the constructor.
    for (size_t i = 0; i < def_.fields.size(); ++i) {
        if (def_.fields[i].name->key == key)
            return &fields_[i];
    }
    return nullptr;
}

const Procedure* ClassInstance::method(const std::u16string& key, ProcKind kind) const
{
    for (const auto& p : def_.procedures) {
        if (p->key != key)
            continue;
        // A PropertyGet request accepts any reader (Function, Sub or Property Get), while Let and
        // Set need the exact kind. The first match in declaration order wins.
        const bool getter =
            p->kind == ProcKind::Function || p->kind == ProcKind::Sub || p->kind == ProcKind::PropertyGet;
        if (kind == ProcKind::PropertyGet ? getter : p->kind == kind)
            return p.get();
    }
    return nullptr;
}

Value ClassInstance::invoke(std::u16string_view name, Access access, std::span<Value> args)
{
    const Procedure* found = nullptr;
    std::u16string key = foldName(name);
    // An empty name asks for the default member. The loop keeps overwriting found, so the last
    // procedure marked isDefault is used.
    if (key.empty()) {
        for (const auto& p : def_.procedures) {
            if (p->isDefault)
                found = p.get();
        }
        if (!found)
            fail(err::NoSuchMember);
        key = found->key;
    }
    const bool put = access == Access::Put || access == Access::PutRef;
    if (put) {
        const Procedure* p = method(key, access == Access::PutRef ? ProcKind::PropertySet : ProcKind::PropertyLet);
        if (p && p->isPublic)
            return rt_.callMethod(*p, this, args.first(args.size() - 1), &args.back());
    } else {
        const Procedure* p = method(key, ProcKind::PropertyGet);
        if (p && p->isPublic)
            return rt_.callMethod(*p, this, args, nullptr);
    }
    // With no public procedure matching, a public field of the same name answers.
    for (size_t i = 0; i < def_.fields.size(); ++i) {
        if (def_.fields[i].name->key != key || !def_.publicFields[i])
            continue;
        Value& f = fields_[i];
        if (!put) {
            if (args.empty())
                return f;
            if (!f.isArray())
                fail(err::TypeMismatch);
            std::vector<int32_t> index;
            for (const Value& a : args)
                index.push_back(toLong(a));
            return f.arr().data[f.arr().offset(index)];
        }
        // A Set of a non-object fails here, before anything is stored.
        Value value = args.back().detached();
        if (access == Access::PutRef && !value.isObject())
            fail(err::ObjectRequired);
        // A lone argument replaces the whole field; with more, the leading arguments index into an
        // array field.
        if (args.size() == 1) {
            f = std::move(value);
            return {};
        }
        if (!f.isArray())
            fail(err::TypeMismatch);
        std::vector<int32_t> index;
        for (size_t a = 0; a + 1 < args.size(); ++a)
            index.push_back(toLong(args[a]));
        f.arr().data[f.arr().offset(index)] = std::move(value);
        return {};
    }
    fail(err::NoSuchMember);
}

std::shared_ptr<ClassInstance> ClassInstance::create(Runtime& rt, const ClassDef& def)
{
    std::unique_ptr<ClassInstance> instance(new ClassInstance(rt, def));
    // The deleter holds only the runtime's lifetime handle, so Class_Terminate is skipped once the
    // runtime is gone.
    return std::shared_ptr<ClassInstance>(instance.release(), [runtime = rt.lifetime()](ClassInstance* p) {
        // Me stays valid inside Class_Terminate: a fresh owner holds the instance while it runs
        // and deletes it afterwards, so the handler runs once.
        std::shared_ptr<ClassInstance> self(p);
        // This lookup is the PropertyGet kind, so a Function, Sub or Property Get named
        // Class_Terminate qualifies, with no isPublic check.
        const Procedure* terminate = p->method(u"class_terminate", ProcKind::PropertyGet);
        if (!terminate || !runtime.lock())
            return;
        try {
            p->rt_.callMethod(*terminate, p, {}, nullptr);
        } catch (...) {  // an error in Class_Terminate ends it, as a deleter cannot report it
        }
    });
}

Value Runtime::callMethod(const Procedure& p, ClassInstance* me, std::span<Value> args, Value* putValue)
{
    // The put value counts as the last parameter, so a Let with one index needs two parameters.
    const size_t given = args.size() + (putValue ? 1 : 0);
    if (given != p.params.size())
        fail(err::WrongArguments);
    Frame callee;
    callee.prepare(p, me);
    for (size_t i = 0; i < p.params.size(); ++i) {
        // Parameters fill slots from 1 upward. The put value is always copied, even when declared
        // ByRef.
        Value* arg = i < args.size() ? &args[i] : putValue;
        if (p.params[i].byRef && arg != putValue)
            callee.slots[i + 1] = arg;
        else
            callee.own[i + 1] = arg->detached();
    }
    // This strong reference keeps the instance alive until the call returns, even if the body
    // drops the script's last reference to it.
    std::shared_ptr<Object> keep = me ? me->shared_from_this() : nullptr;
    return invokeFrame(p, callee);
}

const ClassDef* Runtime::findClass(const std::u16string& key) const
{
    auto it = classes_.find(key);
    return it == classes_.end() ? nullptr : it->second;
}

Value Runtime::newInstance(const NewExpr& e)
{
    // A script may define a class named RegExp, but New RegExp still makes the built-in one.
    if (e.key == u"regexp")
        return Value::object(std::make_shared<RegExp>([this, alive = lifetime()] {
            if (!alive.expired())
                tick();
        }));
    const ClassDef* def = findClass(e.key);
    if (!def)
        throw ScriptException(err::ClassNotDefined, errorText(err::ClassNotDefined) + u": '" + e.name + u"'");
    std::shared_ptr<ClassInstance> instance = ClassInstance::create(*this, *def);
    // If Class_Initialize throws, unwinding releases instance, and its deleter then runs
    // Class_Terminate.
    if (const Procedure* init = instance->method(u"class_initialize", ProcKind::PropertyGet))
        callMethod(*init, instance.get(), {}, nullptr);
    return Value::object(std::move(instance));
}

}  // namespace vbs
