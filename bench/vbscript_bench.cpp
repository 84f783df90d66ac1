// The VBScript interpreter on the loops scripts spend their time in: integer arithmetic in a For
// loop, a long string built piece by piece with &, and calls to a host object's method; the
// string built-ins on a text of 4,000,000 letters made to defeat a plain search; and Split on a
// text whose pieces would take more memory than a script may; an array grown one element at a time.
#include "automation/vbscript/interpreter.h"
#include "automation/vbscript/value.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

namespace {

void runOrAbort(vbs::Interpreter& in, std::u16string_view code)
{
    if (in.addCode(code))
        std::abort();
}

// A For loop of 1,000,000 iterations adding integers.
void ForLoopAddingIntegers(benchmark::State& state)
{
    for (auto _ : state) {
        vbs::Interpreter in;
        runOrAbort(in, u"Dim s, i\ns = 0\nFor i = 1 To 1000000\n  s = s + i\nNext\n");
    }
}
BENCHMARK(ForLoopAddingIntegers)->Unit(benchmark::kMillisecond);

// The same loop inside a Sub, where the variables are locals.
void ForLoopInSub(benchmark::State& state)
{
    vbs::Interpreter in;
    runOrAbort(in, u"Sub Main()\n  Dim s, i\n  For i = 1 To 1000000\n    s = s + i\n  Next\nEnd Sub\n");
    for (auto _ : state) {
        if (in.run(u"Main"))
            std::abort();
    }
}
BENCHMARK(ForLoopInSub)->Unit(benchmark::kMillisecond);

// A string of 100,000 pieces built with &.
void StringBuiltWithConcatenation(benchmark::State& state)
{
    for (auto _ : state) {
        vbs::Interpreter in;
        runOrAbort(in, u"Dim s, i\nFor i = 1 To 100000\n  s = s & \"piece \" & i & vbCrLf\nNext\n");
    }
}
BENCHMARK(StringBuiltWithConcatenation)->Unit(benchmark::kMillisecond);

// InStr, InStrRev and Replace on 4,000,000 letters "a" looking for 2,000 "a" and a "b": a search
// that compares letter by letter from each place would make 8,000,000,000 comparisons.
void StringSearchOnALongText(benchmark::State& state)
{
    vbs::Interpreter in;
    runOrAbort(in, u"Dim s, w\ns = String(4000000, \"a\")\nw = String(2000, \"a\") & \"b\"\n");
    for (auto _ : state) {
        vbs::Value v;
        if (in.eval(u"InStr(s, w) + InStrRev(s, w) + InStr(1, s, w, 1) + Len(Replace(s, w, \"x\"))", v))
            std::abort();
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(StringSearchOnALongText)->Unit(benchmark::kMillisecond);

// Split of 67,108,863 letters into 16,777,216 pieces of three: the pieces would take some 1.7 GB,
// past the 512 MB a script may grow by, so the Split stops with "Out of memory" before it makes
// them. The counter is the process's peak memory: the text itself takes 128 MB and Split's copy
// of it as much again (run alone for the figure to be its own).
void SplitPastTheMemoryLimit(benchmark::State& state)
{
    vbs::Interpreter in;
    runOrAbort(in, u"Dim s\ns = Replace(Space(16777215), \" \", \"abc \") & \"abc\"\n");
    for (auto _ : state) {
        vbs::Value v;
        const auto e = in.eval(u"UBound(Split(s))", v);
        if (!e || e->number != 7)
            state.SkipWithError("the Split did not stop with Out of memory");
    }
    struct rusage use { };
    ::getrusage(RUSAGE_SELF, &use);
    state.counters["peak MB"] = static_cast<double>(use.ru_maxrss) / 1024;
}
BENCHMARK(SplitPastTheMemoryLimit)->Unit(benchmark::kMillisecond);

// Split of a text of 1,000,000 words into its words.
void SplitIntoWords(benchmark::State& state)
{
    vbs::Interpreter in;
    runOrAbort(in, u"Dim s\ns = Replace(Space(1000000), \" \", \"verbum \")\n");
    for (auto _ : state) {
        vbs::Value v;
        if (in.eval(u"UBound(Split(s))", v) || v.intValue() != 1000000)
            std::abort();
    }
}
BENCHMARK(SplitIntoWords)->Unit(benchmark::kMillisecond);

// A host object standing for the text engine: one method taking a reference.
class Engine : public vbs::Object {
public:
    std::u16string typeName() const override { return u"IQuorelTesto"; }
    vbs::Value invoke(std::u16string_view name, vbs::Access, std::span<vbs::Value> args) override
    {
        if (!vbs::sameName(name, u"FormattaRiferimento") || args.empty())
            vbs::fail(vbs::err::NoSuchMember);
        return vbs::Value::string(vbs::toString(args[0]) + u" 3:16");
    }
};

// 100,000 calls of a host object's method.
void HostCalls(benchmark::State& state)
{
    vbs::Interpreter in;
    in.addObject(u"QuorelTesto", std::make_shared<Engine>());
    runOrAbort(
        in,
        u"Sub Main()\n  For i = 1 To 100000\n    r = QuorelTesto.FormattaRiferimento(\"Gv\", 43)\n  Next\nEnd Sub\n");
    for (auto _ : state) {
        if (in.run(u"Main"))
            std::abort();
    }
}
BENCHMARK(HostCalls)->Unit(benchmark::kMillisecond);

// An array grown by one element at a time with ReDim Preserve, of numbers and of strings: 10,000,
// 31,102 (one element per verse of the Bible) and 100,000 appends.
void ReDimPreserveGrowth(benchmark::State& state, const char16_t* element)
{
    const std::u16string code = u"Dim a(), i\nFor i = 0 To " + vbs::toString(vbs::Value::number(state.range(0) - 1)) +
        u"\n  ReDim Preserve a(i)\n  a(i) = " + element + u"\nNext\n";
    for (auto _ : state) {
        vbs::Interpreter in;
        runOrAbort(in, code);
    }
}
BENCHMARK_CAPTURE(ReDimPreserveGrowth, Numbers, u"i")
    ->Arg(10000)
    ->Arg(31102)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReDimPreserveGrowth, Strings, u"\"verse \" & i")
    ->Arg(10000)
    ->Arg(31102)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
