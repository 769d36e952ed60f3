/*
 * Moves a calendar date forward one day at a time and writes it out in words. AdvanceDays changes
 * the three public fields, asking MonthLength on each step where the month ends. Text turns the
 * same fields into a string with OrdinalSuffix, and Draw puts that string on the back surface.
 */
#include "modes/career/WestDateClass.hpp"

#include <array>
#include <limits>

#include "gfx/BackSurface.hpp"

namespace sagerun {

namespace {
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

// A month outside 1..12 keeps the length of the step before.
int TWestDate::MonthLength(int month, int previous) {
    if (month < 1 || month > 12) return previous;
    return kLengths[std::size_t(month - 1)];
}

void TWestDate::AdvanceDays(int days) {
    // Used only while CurrentMonth is outside 1..12: such a month counts as 30 days long, and its
    // end leads to January.
    int length = 30;
    for (int i = 0; i < days; ++i) {
        length = MonthLength(CurrentMonth, length);
        // A day at or past the month's end rolls over: February 28 becomes March 1, and so does a
        // loaded February 40.
        if (CurrentDay < length) {
            ++CurrentDay;
            continue;
        }
        CurrentDay = 1;
        if (CurrentMonth >= 12 || CurrentMonth < 1) {
            CurrentMonth = 1;
            if (CurrentYear < std::numeric_limits<std::int32_t>::max()) ++CurrentYear;
        } else {
            ++CurrentMonth;
        }
    }
}

std::string TWestDate::OrdinalSuffix(int day) {
    switch (day) {
        case 1:
        case 21:
        case 31: return "st";
        case 2:
        case 22: return "nd";
        case 3:
        case 23: return "rd";
        // 11, 12 and 13 land here and get "th"; a day outside 1..31 gets no suffix.
        default: return day >= 4 && day <= 30 ? "th" : "";
    }
}

std::string TWestDate::Text() const {
    const std::string month =
        CurrentMonth >= 1 && CurrentMonth <= 12 ? kMonths[std::size_t(CurrentMonth - 1)] : "";
    return month + " " + std::to_string(CurrentDay) + OrdinalSuffix(CurrentDay) + ", " +
           std::to_string(CurrentYear);
}

void TWestDate::Draw() {
    if (!DXDraw) return;
    BackSurface& canvas = *DXDraw;
    canvas.Font = CanvasFont{"Arial", 10, fsBold, {96, 66, 62, 255}};
    canvas.TextOut(Left, Top, Text());
    canvas.ReleaseCanvas();
}

}  // namespace sagerun
