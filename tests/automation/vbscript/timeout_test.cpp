// The time-out and the host's interruption end a script at a statement boundary, past any
// On Error Resume Next, and leave the interpreter usable.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

#include <atomic>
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
