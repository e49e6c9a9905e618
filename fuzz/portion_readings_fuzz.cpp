// Any bytes as the readings record: the reader must refuse what is malformed,
// and from what it takes every Sabbath of a year must get its readings
// without reading outside the table.
#include <cstddef>
#include <cstdint>

#include "portions/hebrew_calendar.h"
#include "portions/portion_readings.h"
#include "portions/weekly_schedule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PortionReadings readings;
    if (!ReadPortionReadings(data, uint32_t(size), &readings)) return 0;
    for (const SabbathReading& sabbath : SabbathsOfHebrewYear(5787, PortionSchedule::Diaspora))
        for (HaftarahCustom custom : {HaftarahCustom::Ashkenazi, HaftarahCustom::Sephardi})
            PortionOfSabbath(readings, sabbath, custom);
    return 0;
}
