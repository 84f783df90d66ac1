// Long chains of objects and arrays are let go of without the stack growing with their length.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Runs `body` in a child process: a stack that overflows ends the child alone, and the memory the
// chains held stays out of the later tests, which measure the process's growth.
template <typename F>
void inChildProcess(F body)
{
    EXPECT_EXIT(
        {
            body();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Each chain is dropped by the script (Set head = Nothing); the first also by the end of the
// script, and every Class_Terminate of it runs, once.
TEST(VbsRelease, ChainsOfAnyLengthAreLetGo)
{
    struct Chain {
        const char* name;
        const char* build;  // makes `head`, the first of 300,000 links
    };
    const Chain chains[] = {
        {"instances whose field holds the next",
         "Dim ended\nClass Link\n Public NextLink\n Sub Class_Terminate\n  ended = ended + 1\n End Sub\n"
         "End Class\nSet head = Nothing\nFor i = 1 To 300000\n Set l = New Link\n Set l.NextLink = head\n"
         " Set head = l\nNext\nSet l = Nothing\n"},
        {"dictionaries holding the next",
         "Set head = Nothing\nFor i = 1 To 300000\n Set d = CreateObject(\"Scripting.Dictionary\")\n"
         " d.Add \"next\", head\n Set head = d\nNext\nSet d = Nothing\n"},
        {"instances whose field holds an array holding the next",
         "Class Link\n Public Rest\nEnd Class\nSet head = Nothing\nFor i = 1 To 300000\n Set l = New Link\n"
         " l.Rest = Array(i, head)\n Set head = l\nNext\nSet l = Nothing\n"},
    };
    inChildProcess([&] {
        for (const Chain& c : chains) {
            const vbstest::Outcome dropped =
                vbstest::runScript(std::string(c.build) + "Set head = Nothing\nOut.Print \"dropped\", ended");
            EXPECT_FALSE(dropped.error.has_value()) << c.name;
            EXPECT_EQ(dropped.out, &c == chains ? "dropped300000|" : "dropped|") << c.name;
        }
        const vbstest::Outcome atEnd = vbstest::runScript(std::string(chains[0].build) + "Out.Print \"kept\"");
        EXPECT_FALSE(atEnd.error.has_value());
        EXPECT_EQ(atEnd.out, "kept|");
    });
}

// Arrays nested 300,000 deep: copied (as an assignment copies) and let go of.
TEST(VbsRelease, ArraysOfArraysOfAnyDepth)
{
    inChildProcess([] {
        vbs::Value head;
        for (int i = 0; i < 300000; ++i) {
            auto link = std::make_shared<vbs::Array>();
            link->upper.push_back(0);
            link->data.push_back(std::move(head));
            head = vbs::Value::array(std::move(link));
        }
        vbs::Value copy = head.detached();
        EXPECT_NE(copy.identity(), head.identity());
        EXPECT_NE(copy.arr().data[0].identity(), head.arr().data[0].identity());
        head = vbs::Value();
        copy = vbs::Value();
        EXPECT_TRUE(copy.isEmpty());
    });
}

}  // namespace
