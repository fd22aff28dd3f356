/*
 * Converts between date texts, Date records and Unix seconds. Texts are first cut into a record by
 * fixed positions, then mktime turns the record into seconds, and localtime_r leads back from
 * seconds to a record. The writing functions all take their fields from such a record, except the
 * relative time, which needs only the difference of two times.
 */
#include "lib/util/dateutil.hpp"

#include "lib/util/stringutil.hpp"
#include "platform/ascii.hpp"

namespace ombrax::dateutil {
namespace {

constexpr std::time_t MINUTE = 60;
constexpr std::time_t HOUR = 60 * MINUTE;
constexpr std::time_t DAY = 24 * HOUR;
constexpr int FIRST_YEAR = 1900; // of std::tm
constexpr std::size_t DIGITS_FORM = 14;
// The length of "Fri Dec 21 09:30:05 2012", the named form without an offset.
constexpr std::size_t SHORTEST_NAMED_FORM = 24;

Date dateOf(std::time_t seconds) {
    std::tm time{};
    localtime_r(&seconds, &time);
    return {time.tm_year + FIRST_YEAR, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::string twoDigits(int value) {
    return zeroPrefix(value, 2);
}

} // namespace

std::optional<Date> stringToTimeObject(std::string_view text) {
    bool isSound = true;
    // Reads one field and clears isSound if it isn't a number. Trimming admits a day padded with a
    // space, such as " 5".
    const auto number = [&](std::size_t start, std::size_t length) {
        const auto value = platform::parseNumber<unsigned>(platform::trimmed(text.substr(start, length)));
        isSound = isSound && value;
        return static_cast<int>(value.value_or(0));
    };

    Date date;
    // A first character from 1 to 3 tells the digits from a text that starts with a weekday.
    if (text.size() >= DIGITS_FORM && text[0] >= '1' && text[0] <= '3') {
        date = {number(0, 4), number(4, 2), number(6, 2), number(8, 2), number(10, 2), number(12, 2)};
    } else if (text.size() >= SHORTEST_NAMED_FORM) {
        // An unknown name makes find return the end, which gives month 13 and fails the range
        // check below.
        const auto month = static_cast<int>(std::ranges::find(MONTHS, text.substr(4, 3)) - MONTHS.begin()) + 1;
        // The year is counted from the end, so it is found with or without an offset before it.
        date = {number(text.size() - 4, 4), month, number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    }
    // If neither form matched, the month is still 0 and the result is empty. Day and time ranges
    // aren't checked here.
    return isSound && date.month >= 1 && date.month <= std::ssize(MONTHS) ? std::optional(date) : std::nullopt;
}

std::optional<std::time_t> stringToTime(std::string_view text, bool local) {
    const auto date = stringToTimeObject(text);
    if (!date) return std::nullopt;
    std::tm time{.tm_sec = date->sec,
                 .tm_min = date->min,
                 .tm_hour = date->hour,
                 .tm_mday = date->day,
                 .tm_mon = date->month - 1,
                 .tm_year = date->year - FIRST_YEAR,
                 .tm_isdst = -1};
    // Reads the fields as local time, with -1 leaving daylight saving to the library, and fills in
    // tm_gmtoff for the next line.
    const std::time_t seconds = std::mktime(&time);
    // Nine hours east of UTC, a UTC text of 09:30 was read as 00:30 UTC, and adding 32400 seconds
    // restores 09:30.
    return local ? seconds + time.tm_gmtoff : seconds;
}

std::optional<Date> stringToDate(std::string_view text, bool local) {
    const auto seconds = stringToTime(text, local);
    return seconds ? std::optional(dateOf(*seconds)) : std::nullopt;
}

std::string dateToString(const Date& date) {
    std::string text = std::to_string(date.year);
    for (const int field : {date.month, date.day, date.hour, date.min, date.sec}) text += twoDigits(field);
    return text;
}

std::string timeToString(std::time_t seconds) {
    return dateToString(dateOf(seconds));
}

std::string getAbsoluteTime(std::time_t seconds) {
    const Date date = dateOf(seconds);
    return twoDigits(date.month) + "月" + twoDigits(date.day) + "日" + twoDigits(date.hour) + "時" +
           twoDigits(date.min) + "分";
}

std::string getRelativeTime(std::time_t seconds, std::time_t now) {
    // Anything under a minute, or in the future, counts as one minute. The divisions below round
    // down, so 7199 seconds give 1 hour.
    const std::time_t ago = std::max(now - seconds, MINUTE);
    if (ago < HOUR) return std::to_string(ago / MINUTE) + "分前";
    if (ago < DAY) return std::to_string(ago / HOUR) + "時間前";
    return std::to_string(ago / DAY) + "日前";
}

} // namespace ombrax::dateutil
