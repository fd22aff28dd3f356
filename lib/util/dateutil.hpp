// Dates as texts, records and Unix seconds. A record is in local time.
#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ombrax::dateutil {

inline constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr std::array<std::string_view, 7> WEEKDAYS{"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};

struct Date {
    int year = 0;
    int month = 0; // from 1
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;

    friend bool operator==(const Date&, const Date&) = default;
};

// Reads "20121221093005" or "Fri Dec 21 09:30:05 +0000 2012". Empty for anything else.
[[nodiscard]] std::optional<Date> stringToTimeObject(std::string_view text);
// With `local` the text is in UTC, and is shifted by the time zone's offset.
[[nodiscard]] std::optional<std::time_t> stringToTime(std::string_view text, bool local = false);
[[nodiscard]] std::optional<Date> stringToDate(std::string_view text, bool local = false);

// As "20121221093005".
[[nodiscard]] std::string dateToString(const Date& date);
[[nodiscard]] std::string timeToString(std::time_t seconds);

// As "12月21日09時30分".
[[nodiscard]] std::string getAbsoluteTime(std::time_t seconds);
// As "5分前", "3時間前" or "2日前".
[[nodiscard]] std::string getRelativeTime(std::time_t seconds, std::time_t now = std::time(nullptr));

} // namespace ombrax::dateutil
