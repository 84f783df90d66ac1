#pragma once

#include <stdexcept>
#include <string>

// VBScript's error numbers, their texts, and the exception that carries an error through the
// interpreter until a statement with On Error Resume Next or the caller of the script takes it.
namespace vbs {

namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int ArrayFixed = 10;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int OutOfStack = 28;
inline constexpr int NotDefined = 35;
inline constexpr int InternalError = 51;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int ObjectRequired = 424;
inline constexpr int CannotCreateObject = 429;
inline constexpr int NoSuchMember = 438;
inline constexpr int WrongArguments = 450;
inline constexpr int NotACollection = 451;
inline constexpr int KeyExists = 457;
inline constexpr int Undefined = 500;
inline constexpr int IllegalAssignment = 501;
inline constexpr int ClassNotDefined = 506;
inline constexpr int ElementNotFound = 32811;
// The number a host object's failure reaches the script with (DISP_E_EXCEPTION).
inline constexpr int HostException = -2147352567;

inline constexpr int Syntax = 1002;
inline constexpr int ExpectedColon = 1003;
inline constexpr int ExpectedLParen = 1005;
inline constexpr int ExpectedRParen = 1006;
inline constexpr int ExpectedIdentifier = 1010;
inline constexpr int ExpectedEquals = 1011;
inline constexpr int ExpectedIf = 1012;
inline constexpr int ExpectedTo = 1013;
inline constexpr int ExpectedEnd = 1014;
inline constexpr int ExpectedFunction = 1015;
inline constexpr int ExpectedSub = 1016;
inline constexpr int ExpectedThen = 1017;
inline constexpr int ExpectedWend = 1018;
inline constexpr int ExpectedLoop = 1019;
inline constexpr int ExpectedNext = 1020;
inline constexpr int ExpectedCase = 1021;
inline constexpr int ExpectedSelect = 1022;
inline constexpr int ExpectedExpression = 1023;
inline constexpr int ExpectedStatement = 1024;
inline constexpr int ExpectedEndOfStatement = 1025;
inline constexpr int ExpectedInteger = 1026;
inline constexpr int ExpectedWhileUntil = 1027;
inline constexpr int ExpectedWith = 1029;
inline constexpr int InvalidNumber = 1031;
inline constexpr int InvalidCharacter = 1032;
inline constexpr int UnterminatedString = 1033;
inline constexpr int InvalidExit = 1039;
inline constexpr int NameRedefined = 1041;
inline constexpr int MustBeFirstStatement = 1042;
inline constexpr int ParenthesesOnSub = 1044;
inline constexpr int ExpectedLiteral = 1045;
inline constexpr int ExpectedIn = 1046;
inline constexpr int ExpectedClass = 1047;
inline constexpr int ExpectedProperty = 1050;
inline constexpr int ExpectedLetSetGet = 1049;
}  // namespace err

// VBScript's text for an error number; "Unknown runtime error" for a number it does not know.
std::u16string errorText(int number);

inline constexpr char16_t kRuntimeSource[] = u"Microsoft VBScript runtime error";
inline constexpr char16_t kCompileSource[] = u"Microsoft VBScript compilation error";

struct ScriptError {
    int number = 0;
    std::u16string description;
    std::u16string source;
    int line = 0;          // 1-based; 0 when unknown
    int column = 0;        // 0-based character position in the line, as the Script Control reports it
    std::u16string text;   // the source line, for compile errors
    bool stopped = false;  // ended by the time-out or by the host, not by a fault of the script
};

// Thrown while running; the position is filled in by the statement that was running.
class ScriptException {
public:
    explicit ScriptException(int number);
    ScriptException(int number, std::u16string description, std::u16string source = kRuntimeSource);
    ScriptError error;
    bool positioned = false;
};

[[noreturn]] void fail(int number);
// The error's text followed by the name it concerns: "Illegal assignment: 'x'".
[[noreturn]] void failNamed(int number, const std::u16string& name);
// A host object's failure: the script sees Err.Number -2147352567 with the object's ProgID as
// Err.Source and the host's text as Err.Description.
[[noreturn]] void failFromHost(std::u16string source, std::u16string description);

// Ends a script past any On Error Resume Next: the time-out or the host's interruption.
struct StopScript { };

}  // namespace vbs
