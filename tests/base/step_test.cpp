/*
 * Exercises the coroutine steps, timers and futures that belong to an Owner. A Counter runs its
 * steps on a VirtualScheduler, whose time passes only through RunFor, so each test picks the exact
 * moment to look at the counts. The tests cover wake order, stopping, the end of an owner and
 * replies that come after it.
 */
#include "platform/base/future.h"
#include "platform/base/step.h"
#include "support/printers.h"

namespace zarn {
namespace {

using namespace std::chrono_literals;

class Counter : public Owner {
public:
    using Owner::Owner;

    // The held pointer lives in the suspended coroutine, so its use count shows whether the step
    // still exists.
    Step Count(int times, std::shared_ptr<int> held = {})
    {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(1);
            ++count;
        }
        held.reset();
    }

    Step CountThenMark(int times)
    {
        co_await Count(times);
        marked = true;
    }

    Step EndHalfway()
    {
        co_await Seconds(1);
        End();
        count = 1;
        co_await EndOfFrame();
        count = 2;
    }

    int count = 0;
    bool marked = false;
};

struct Steps : testing::Test {
    // Declared before the counter, which is built on it and must be destroyed first.
    VirtualScheduler clock{QDateTime()};
    Counter counter{clock};
};

TEST_F(Steps, WakeWhenDueAndInTheOrderPosted)
{
    std::vector<int> order;
    counter.After(2, [&] { order.push_back(3); });
    counter.After(1, [&] { order.push_back(1); });
    counter.After(1, [&] { order.push_back(2); });
    // The returned Step is dropped at once, and the work still goes on.
    counter.CountThenMark(2);

    // One millisecond short of the second wake: the callbacks due at 1 s have run in posting
    // order, and Count has counted once.
    clock.RunFor(1999ms);
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(counter.marked);

    clock.RunFor(1ms);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(counter.marked);
}

TEST_F(Steps, StoppingOneStopsTheStepThatItAwaits)
{
    Step step = counter.CountThenMark(5);
    clock.RunFor(2s);
    step.Stop();
    clock.RunFor(10s);
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(counter.marked);
    EXPECT_FALSE(step.IsRunning());
}

TEST_F(Steps, EndWithTheirOwnerAndReleaseWhatTheyHold)
{
    auto held = std::make_shared<int>();
    auto child = std::make_unique<Counter>(&counter);
    child->Count(5, held);
    // One reference is here and the other in the step, which has not reached its first second.
    ASSERT_EQ(held.use_count(), 2);

    counter.End();
    EXPECT_EQ(held.use_count(), 1);
    clock.RunFor(10s);
    EXPECT_EQ(child->count, 0);
}

TEST_F(Steps, OneThatEndsItsOwnerRunsOnlyToItsNextWait)
{
    counter.EndHalfway();
    clock.RunFor(10s);
    // The assignment right after End still happens, but the step does not resume from EndOfFrame,
    // so count stays at 1.
    EXPECT_EQ(counter.count, 1);
}

TEST_F(Steps, AReplyReachesOnlyOwnersThatAreStillThere)
{
    const Future<int> reply;
    auto gone = std::make_unique<Counter>(clock);
    reply.Then(gone.get(), [](int) { FAIL() << "the owner is gone"; });
    const Future<int> doubled = reply.Then(&counter, [](int value) { return value * 2; });
    gone.reset();

    reply.Resolve(21);
    // The first answer stands: the result is 21 * 2 = 42, not 100.
    reply.Resolve(50);
    ASSERT_TRUE(doubled.Peek());
    EXPECT_EQ(*doubled.Peek(), 42);
}

} // namespace
} // namespace zarn
