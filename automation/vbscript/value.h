#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Variant of VBScript: one value of any subtype, cheap to copy (strings, objects and arrays
// are shared; arrays are copied where the language gives them value semantics).
namespace vbs {

class Object;
struct Array;

// The numbers are VarType's.
enum class Type : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,  // only as an argument left out: f(a, , c)
    Boolean = 11,
    Byte = 17,
    Array = 8204,
};

class Value {
public:
    Value() = default;
    static Value null();
    static Value boolean(bool b);
    static Value integer(int16_t v);
    static Value longValue(int32_t v);
    static Value byte(uint8_t v);
    static Value dbl(double v);
    static Value single(double v);    // rounded to a float; error 6 outside its range
    static Value currency(double v);  // rounded to four decimals; error 6 outside its range
    static Value date(double v);
    static Value string(std::u16string s);
    static Value object(std::shared_ptr<Object> o);  // null pointer = Nothing
    static Value array(std::shared_ptr<Array> a);
    static Value missing();
    // The smallest of Integer, Long and Double that holds the number.
    static Value number(double v);
    static Value integral(int64_t v);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNull() const { return type_ == Type::Null; }
    bool isString() const { return type_ == Type::String; }
    bool isObject() const { return type_ == Type::Object; }
    bool isArray() const { return type_ == Type::Array; }
    bool isMissing() const { return type_ == Type::Error; }
    bool isNumeric() const;   // Integer, Long, Single, Double, Currency, Date, Boolean, Byte
    bool isIntegral() const;  // Integer, Long, Boolean, Byte

    bool boolValue() const { return int_ != 0; }
    int32_t intValue() const { return int_; }
    double doubleValue() const { return dbl_; }
    const std::u16string& str() const;
    // A string this value alone holds, to append to in place.
    std::u16string& mutableStr();
    std::shared_ptr<Object> obj() const;
    Array& arr() const;
    std::shared_ptr<Array> arrPtr() const;

    // What the value shares with its copies: same pointer, same string or object.
    const void* identity() const { return ptr_.get(); }
    // Whether no other value shares this one's string, object or array.
    bool alone() const { return ptr_.use_count() == 1; }
    // A copy that shares no array with this value (VBScript copies arrays on assignment).
    Value detached() const;

private:
    Type type_ = Type::Empty;
    int32_t int_ = 0;
    double dbl_ = 0;
    std::shared_ptr<void> ptr_;
};

struct Array {
    Array() = default;
    Array(const Array&) = default;
    Array(Array&&) = default;
    Array& operator=(const Array&) = default;
    Array& operator=(Array&&) = default;
    ~Array();  // without recursion into arrays it holds (release.h)

    std::vector<int32_t> upper;  // upper bound of each dimension; every lower bound is 0
    std::vector<Value> data;     // first index varies slowest
    bool fixed = false;          // declared with its size in Dim: ReDim refuses it
    // Index of an element; error 9 outside the bounds.
    size_t offset(std::span<const int32_t> index) const;
};

enum class Access { Get, Call, Put, PutRef };

// An object scripts reach: the host's objects, Scripting.Dictionary, Err, instances of a Class.
// Member names are matched without regard to case; an empty name is the default member.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    virtual std::u16string typeName() const = 0;
    // Get reads a property or calls a method for its value (x = o.M, o.P(i)), Call calls for no
    // value (o.M a, b), Put and PutRef assign the last argument (o.P = v, o.P(i) = v, Set o.P = v).
    // Arguments the script left out are missing() or absent, so optional parameters take their
    // defaults. The arguments may be changed in place: those the script passed as variables are
    // written back (ByRef). Failures are thrown: failFromHost for the object's own errors,
    // fail(err::NoSuchMember) for an unknown member, fail(err::WrongArguments) for a bad count.
    virtual Value invoke(std::u16string_view name, Access access, std::span<Value> args) = 0;
    // Whether `name` (folded to lower case) is one of the object's members: a script reaches the
    // members of an object added with its members global by their names alone.
    virtual bool hasMember(std::u16string_view) const { return false; }
    // The elements For Each walks; error 451 for an object that is no collection.
    virtual std::vector<Value> elements();
};

// Limits that keep a script's strings and arrays inside memory a desktop has.
inline constexpr size_t kMaxStringLength = size_t(1) << 26;
inline constexpr size_t kMaxArrayElements = size_t(1) << 24;
void checkStringLength(size_t length);

// Coercions with VBScript's errors (13 type mismatch, 94 invalid use of Null, 6 overflow).
double toDouble(const Value& v);
int32_t toLong(const Value& v);  // rounds half to even
int16_t toInteger(const Value& v);
bool toBool(const Value& v);
std::u16string toString(const Value& v);
// As toString, with Null as an empty string (the & operator).
std::u16string toStringOrEmpty(const Value& v);
// Reads a number as VBScript does from a string: blanks around, sign, currency sign, thousands
// separators, decimals, exponent, &H and &O. False when the text is no number.
bool parseNumber(std::u16string_view text, double& out);
// "True" and "False", and their forms as date literals "#TRUE#" and "#FALSE#", in any case.
// False when the text is neither.
bool parseBoolean(std::u16string_view text, bool& out);
std::u16string formatDouble(double v);
// A scalar for an object used where a value is wanted: its default member.
Value scalar(const Value& v);

double roundHalfEven(double v);

// Lower-case form of a name for lookups (ASCII and Latin-1 letters).
std::u16string foldName(std::u16string_view name);
bool sameName(std::u16string_view a, std::u16string_view b);
std::u16string fromAscii(std::string_view s);

}  // namespace vbs
