#pragma once
// The career's calendar on the map: a day, a month and a year that move on
// after every won level. No leap years. Every value a save may bring is
// taken as it is; the arithmetic never overflows.

#include <cstdint>
#include <string>

#include "gfx/StageObject.hpp"

namespace sagerun {

class TWestDate : public TStageObject {
   public:
    std::int32_t CurrentDay = 1;
    std::int32_t CurrentMonth = 1;
    std::int32_t CurrentYear = 1800;
    int Left = 0, Top = 0;

    // Moves the date on by `days` days (at most a few thousand years'
    // worth are walked; the year stops at its largest value).
    void AdvanceDays(int days);
    // "March 3rd, 1859".
    std::string Text() const;
    void Draw();

    static int MonthLength(int month, int previous);
    static std::string OrdinalSuffix(int day);
};

}  // namespace sagerun
