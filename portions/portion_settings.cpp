/*
 * Reads and writes the portion schedule and haftarah custom as stored DWORD values. A schedule
 * value that is missing or not 0/1 falls back to the platform calendar's region.
 */
#include "portions/portion_settings.h"

#include "platform/calendar_port.h"
#include "platform/ports.h"
#include "settings/settings_values.h"

namespace {
// Neither 0 nor 1, so a missing value falls through to the region check.
constexpr uint32_t kMissing = 0xFFFFFFFF;
}  // namespace

PortionSchedule StoredPortionSchedule() {
    const uint32_t stored = ReadDword(kValuePortionSchedule, kMissing);
    if (stored <= 1) return PortionSchedule(stored);
    // Without a calendar port, the diaspora schedule is used.
    return Ports.Calendar && Ports.Calendar->RegionIsIsrael() ? PortionSchedule::Israel : PortionSchedule::Diaspora;
}

void StorePortionSchedule(PortionSchedule schedule) { WriteDword(kValuePortionSchedule, uint32_t(schedule)); }

HaftarahCustom StoredHaftarahCustom() {
    // Only a stored 1 means Sephardi. A missing value or any other number is Ashkenazi.
    return ReadDword(kValueHaftarahCustom, 0) == 1 ? HaftarahCustom::Sephardi : HaftarahCustom::Ashkenazi;
}

void StoreHaftarahCustom(HaftarahCustom custom) { WriteDword(kValueHaftarahCustom, uint32_t(custom)); }
