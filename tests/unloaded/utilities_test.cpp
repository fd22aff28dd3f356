/*
 * Checks the date helpers and the ActionScript-like arrays on plain values, without a game. The
 * table test changes one list step by step, so its later results depend on the earlier calls.
 */
#include "lib/flash/as3array.hpp"
#include "lib/flash/as3null.hpp"
#include "lib/util/dateutil.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace ombrax {
namespace {

using namespace dateutil;
using as3table::Value;

TEST(DateUtil, ReadsBothFormsAndShiftsFromUtc) {
    // In this notation "JST-9" means nine hours ahead of UTC. tzset() makes the C library take up
    // the change.
    setenv("TZ", "JST-9", 1);
    tzset();
    for (const char* text : {"20121221203005", "Fri Dec 21 20:30:05 +0000 2012"}) {
        EXPECT_EQ(stringToTimeObject(text), (Date{2012, 12, 21, 20, 30, 5}));
        // With true the text is read as UTC, otherwise as local time, which is why the next line
        // gets the same text back. Shifted, 20:30:05 becomes 05:30:05 on the following day.
        EXPECT_EQ(stringToTime(text, true), 1356121805);
        EXPECT_EQ(timeToString(*stringToTime(text)), "20121221203005");
        EXPECT_EQ(dateToString(*stringToDate(text, true)), "20121222053005");
    }
    EXPECT_EQ(getAbsoluteTime(1356121805), "12月22日05時30分");
    for (const char* text : {"", "2012", "2012122120300x", "Fri Foo 21 20:30:05 +0000 2012"})
        EXPECT_FALSE(stringToDate(text)) << text;
    // The zone belongs to the whole process and would otherwise reach later tests.
    unsetenv("TZ");
    tzset();
}

TEST(DateUtil, TellsHowLongAgo) {
    // Ages are rounded down and never fall below one minute: 119 seconds are 1 minute, 3599 are
    // 59, and a time 5 seconds ahead also gives 1.
    const std::pair<int, const char*> cases[] = {{-5, "1分前"},     {119, "1分前"},    {120, "2分前"},
                                                 {3599, "59分前"},  {3600, "1時間前"}, {86399, "23時間前"},
                                                 {172799, "1日前"}, {172800, "2日前"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(getRelativeTime(1'000'000 - ago, 1'000'000), text);
}

TEST(As3Array, StoresAbsentAndFalseAsTheMarker) {
    As3Array list({1.5, "a"});
    // False and absent are both stored as the null marker, while 0 stays a number.
    for (const Value& value : {Value(false), Value(), Value(0)}) list.push(value);
    EXPECT_EQ(list.toString(), "1.5 , a , null , null , 0 , ");
    EXPECT_TRUE(as3null::isNull(list[2]));
    // pop() takes the 0 from the end and shift() the 1.5 from the front, which leaves "a" and two
    // markers.
    EXPECT_FALSE(as3null::isNull(list.pop()));
    EXPECT_EQ(list.shift(), 1.5);
    EXPECT_THAT(list.dump(), testing::ElementsAre("a", "null", "null"));
    EXPECT_TRUE(As3Array().pop().is_null());
}

TEST(As3Table, SearchesCutsAndJoins) {
    using namespace as3table;
    Value list{1, 2, 3, 2};
    EXPECT_EQ(indexOf(list, 2), 1);
    EXPECT_EQ(indexOf(list, 1, 1), -1);
    EXPECT_EQ(lastIndexOf(list, 2), 3);
    // The search runs backwards from index 2, so it misses the 2 at index 3 and finds the one at
    // index 1.
    EXPECT_EQ(lastIndexOf(list, 2, 2), 1);
    EXPECT_EQ(slice(list, 1, -1), Value({2, 3}));
    EXPECT_EQ(slice(list, 9, 1), Value::array());
    // An array among the arguments is spread into the result, and list itself stays as it was for
    // the calls below.
    EXPECT_EQ(concat_as3(list, {Value{4, 5}, 6}), Value({1, 2, 3, 2, 4, 5, 6}));

    // Starts two from the end and removes the two elements there, though nine are asked for. The
    // list becomes 1, 2, 7, 8, 9, hence the lengths 7 and 9 that follow.
    EXPECT_EQ(splice(list, -2, 9, {7, 8, 9}), Value({3, 2}));
    EXPECT_EQ(unshift(list, {-1, 0}), 7U);
    EXPECT_EQ(push(list, {10, 11}), 9U);
    reverse(list);
    EXPECT_EQ(list, Value({11, 10, 9, 8, 7, 2, 1, 0, -1}));

    Value text = "no list";
    EXPECT_THAT([&] { pop(text); },
                testing::ThrowsMessage<std::invalid_argument>("Error: table.pop must be called on a table"));
}

} // namespace
} // namespace ombrax
