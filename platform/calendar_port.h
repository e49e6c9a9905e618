// What the calendar asks of the platform: the user's local date, and whether
// the user's region is Israel (where the weekly portions are read on
// Israel's calendar).
#pragma once
#include <cstdint>

struct LocalDate {
    int32_t Year;
    int32_t Month;   // 1-12
    int32_t Day;
};

class CalendarPort {
public:
    virtual ~CalendarPort() = default;
    virtual LocalDate Today() = 0;
    virtual bool RegionIsIsrael() = 0;
};
