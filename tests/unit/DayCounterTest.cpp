/*
 * Runs UpdateDayCounter and ResetDayCounterWhenDue over sequences of start dates. The store is an
 * in-memory registry and the system is a fake, both installed through the platform setters. After
 * each start the test checks the stored datecount, dateday and date. The hooks are installed and
 * cleared around every sequence, so each one starts from an empty store. Separate tests check that
 * a repeated date writes nothing and check the stamp format.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fakes/FakeSystem.h"
#include "fakes/InMemoryRegistry.h"
#include "shell/DayCounter.h"
#include "shell/SettingsStore.h"

namespace selvane {
namespace {

// One start: the date, then what the counter shows after it and whether the periodic page was due.
struct Start {
    platform::Date date;
    // The stored datecount after this start, with any reset already applied.
    int countAfter;
    // The stored dateday after this start; in every row it is the day of the month.
    int dayAfter;
    // Whether ResetDayCounterWhenDue reported that the page was due.
    bool pageDue;
};

struct Sequence {
    const char* name;
    int seededCount;  // 0: nothing stored before the first start
    // Zero here also means the key is never written.
    int seededDay;
    // A null pointer means no date is stored before the first start.
    const char* seededDate;
    std::vector<Start> starts;
};

// Example: a count of 28 from day 1 meets the 5th, so 4 days are added to reach 32. The page is
// due and the count resets to 1, and the next day raises it to 2. From 30 on day 1, the 6th gives
// 35, which is reset to 1 with no page. The threshold rows bracket this: 31 to 33 open the page,
// 34 resets silently.
const Sequence kSequences[] = {
    {"first start ever sets the counter to 1", 0, 0, nullptr, {{{2026, 12, 3}, 1, 3, false}}},
    {"3rd then 10th adds 7", 0, 0, nullptr, {{{2026, 12, 3}, 1, 3, false}, {{2026, 12, 10}, 8, 10, false}}},
    {"28th then 2nd of the next month adds nothing", 5, 28, "261128", {{{2026, 12, 2}, 5, 2, false}}},
    {"a second start on the same date changes nothing", 5, 9, "261209", {{{2026, 12, 9}, 5, 9, false}}},
    {"28 raised to 32 opens the page once, then 1",
     28,
     1,
     "261201",
     {{{2026, 12, 5}, 1, 5, true}, {{2026, 12, 6}, 2, 6, false}}},
    {"30 raised to 35 is reset to 1 and opens nothing", 30, 1, "261201", {{{2026, 12, 6}, 1, 6, false}}},
    // Each threshold from both sides: 30 stays, 31 and 33 open the page, 34 is reset without it.
    {"a rise to 30 keeps it and opens nothing", 29, 1, "261201", {{{2026, 12, 2}, 30, 2, false}}},
    {"31 by a rise of one opens the page", 30, 1, "261201", {{{2026, 12, 2}, 1, 2, true}}},
    {"a rise to 33 still opens the page", 29, 1, "261201", {{{2026, 12, 5}, 1, 5, true}}},
    {"a jump to 34 is reset to 1 and opens nothing", 30, 1, "261201", {{{2026, 12, 5}, 1, 5, false}}},
    {"a missing dateday adds nothing", 12, 0, "261201", {{{2026, 12, 20}, 12, 20, false}}},
};

TEST(DayCounter, DateSequences) {
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        testing::InMemoryRegistry registry;
        testing::FakeSystem system;
        platform::SetRegistry(&registry);
        platform::SetSystem(&system);
        // Only non-zero or non-null seeds are written, so a zero leaves the key absent rather than
        // storing 0.
        if (sequence.seededCount) RegWriteInteger(kProductKey, "datecount", sequence.seededCount);
        if (sequence.seededDay) RegWriteInteger(kProductKey, "dateday", sequence.seededDay);
        if (sequence.seededDate) RegWriteString(kProductKey, "date", sequence.seededDate);
        for (const Start& start : sequence.starts) {
            // UpdateDayCounter must return the same stamp that it stores under "date".
            EXPECT_EQ(UpdateDayCounter(start.date), DateStamp(start.date));
            // This runs after the update, so it judges the count just raised.
            EXPECT_EQ(ResetDayCounterWhenDue(), start.pageDue);
            EXPECT_EQ(RegReadInteger(kProductKey, "datecount"), start.countAfter);
            EXPECT_EQ(RegReadInteger(kProductKey, "dateday"), start.dayAfter);
            EXPECT_EQ(RegReadString(kProductKey, "date"), DateStamp(start.date));
        }
        // The registry and system are locals destroyed at the end of each iteration, so the global
        // pointers are cleared before that happens.
        platform::SetRegistry(nullptr);
        platform::SetSystem(nullptr);
    }
}

TEST(DayCounter, SameDateWritesNothing) {
    testing::InMemoryRegistry registry;
    testing::FakeSystem system;
    platform::SetRegistry(&registry);
    platform::SetSystem(&system);
    UpdateDayCounter({2026, 12, 9});
    // Clearing the write log after the first start leaves only the second start's writes to
    // inspect.
    registry.writes.clear();
    UpdateDayCounter({2026, 12, 9});
    EXPECT_TRUE(registry.writes.empty());
    platform::SetRegistry(nullptr);
    platform::SetSystem(nullptr);
}

// The year keeps only its last two digits (2026 gives 26, 2000 gives 00), and month and day are
// zero-padded to two digits.
TEST(DayCounter, StampIsTwoDigitYearMonthDay) {
    EXPECT_EQ(DateStamp({2026, 12, 5}), "261205");
    EXPECT_EQ(DateStamp({2000, 1, 31}), "000131");
}

}  // namespace
}  // namespace selvane
