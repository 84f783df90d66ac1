// The time-out and the host's interruption end a script at a statement boundary, past any
// On Error Resume Next, and leave the interpreter usable.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

TEST(VbsTimeout, EndsEndlessLoopsWhenTheHostSaysEnd)
{
    const char* loops[] = {
        "Do\nLoop",
        "On Error Resume Next\nDo\n x = 1 / 0\nLoop",
        "While True: Wend",
        "For i = 1 To 2 Step 0: Next",
        "Sub R()\n Do: Loop\nEnd Sub\nR",
    };
    for (const char* source : loops) {
        int asked = 0;
        vbs::Host host;
        host.timeoutReached = [&] { return ++asked < 2; };  // Continue once, then End
        vbs::Interpreter in(host);
        in.setTimeout(std::chrono::milliseconds(30));
        const auto e = in.addCode(vbstest::utf16(source));
        ASSERT_TRUE(e.has_value()) << source;
        EXPECT_TRUE(e->stopped) << source;
        EXPECT_EQ(asked, 2) << source;
        vbs::Value v;
        EXPECT_FALSE(in.eval(u"1 + 1", v).has_value()) << "usable again after " << source;
    }
}

// A host object whose one member takes a while, as a long built-in does.
class Slow : public vbs::Object {
public:
    std::u16string typeName() const override { return u"Slow"; }
    vbs::Value invoke(std::u16string_view, vbs::Access, std::span<vbs::Value>) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return {};
    }
};

// The clock is read at every statement: slow statements end at the time-out, not hundreds later.
TEST(VbsTimeout, SlowStatementsEndAtTheTimeOut)
{
    vbs::Interpreter in;
    in.addObject(u"Slow", std::make_shared<Slow>());
    in.setTimeout(std::chrono::milliseconds(30));
    const auto e = in.addCode(u"Do\n n = n + 1\n Slow.Wait\nLoop");
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->stopped);
    vbs::Value n;
    ASSERT_FALSE(in.eval(u"n", n).has_value());
    EXPECT_LT(n.intValue(), 50);
}

// A script whose memory keeps growing ends with "Out of memory". No time-out is set: the cap alone
// stops it.
TEST(VbsTimeout, GrowingMemoryEndsWithOutOfMemory)
{
    vbs::Interpreter in;
    in.setMemoryLimit(size_t(64) << 20);
    const auto e =
        in.addCode(u"Set d = CreateObject(\"Scripting.Dictionary\")\nDo\n d.Add n, Space(100000)\n n = n + 1\nLoop");
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(e->stopped);
    EXPECT_EQ(e->number, 7);
    vbs::Value n;
    ASSERT_FALSE(in.eval(u"n", n).has_value());
    EXPECT_LT(n.intValue(), 2000);  // some 64 MB of text
}

// RegExp's Execute and Replace look at the clock and at the memory cap before each match, as the
// interpreter does before each statement: a call that finds matches without end over a long text
// stops inside, and what it would have given is never assigned.
TEST(VbsTimeout, RegExpStopsBetweenMatches)
{
    struct Caso {
        const char* pattern;
        int length;
        const char* call;
        bool memory;  // stopped by the memory cap, else by the time-out
    };
    const Caso casi[] = {
        // Every match reads the rest of the text: some 45,000,000,000 steps in all.
        {"a(?=a*$)", 300000, "Set m = r.Execute(s)", false},
        {"a(?=a*$)", 300000, "m = r.Replace(s, \"b\")", false},
        // Ten million matches, and fifty million letters in their place.
        {"a", 10000000, "Set m = r.Execute(s)", true},
        {"a", 10000000, "m = r.Replace(s, \"bbbbb\")", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.call);
        vbs::Interpreter in;
        in.setMemoryLimit(size_t(32) << 20);
        ASSERT_FALSE(
            in.addCode(vbstest::utf16("Set r = New RegExp\nr.Global = True\nr.Pattern = \"" + std::string(c.pattern) +
                                      "\"\ns = String(" + std::to_string(c.length) + ", \"a\")")));
        in.setTimeout(std::chrono::milliseconds(c.memory ? 0 : 100));
        const auto e = in.addCode(vbstest::utf16(c.call));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->stopped, !c.memory);
        EXPECT_EQ(e->number, c.memory ? 7 : 0);
        in.setTimeout(std::chrono::milliseconds(0));
        vbs::Value empty;
        ASSERT_FALSE(in.eval(u"IsEmpty(m)", empty).has_value());
        EXPECT_TRUE(empty.boolValue());
    }
}

TEST(VbsTimeout, InterruptFromAnotherThread)
{
    vbs::Interpreter in;
    ASSERT_FALSE(in.addCode(u"Sub Spin()\n Do\n  n = n + 1\n Loop\nEnd Sub\n").has_value());
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        in.interrupt();
        done = true;
    });
    const auto e = in.run(u"Spin");
    stopper.join();
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->stopped);
    EXPECT_TRUE(done);
}

TEST(VbsTimeout, ShortScriptsAreNotStopped)
{
    vbs::Host host;
    host.timeoutReached = [] { return false; };
    vbs::Interpreter in(host);
    in.setTimeout(std::chrono::milliseconds(60000));
    EXPECT_FALSE(in.addCode(u"For i = 1 To 100000: s = s + i: Next").has_value());
}

}  // namespace
