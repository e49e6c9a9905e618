// The calendar port on Windows: the local date, and the user's region from
// the system's location setting. The date can be set for a run by the
// environment variable ORVENDEL_TODAY ("2026-12-11"), as the tests do.
#pragma once
#include "platform/calendar_port.h"

class LocalCalendar : public CalendarPort {
public:
    LocalDate Today() override;
    bool RegionIsIsrael() override;
};
