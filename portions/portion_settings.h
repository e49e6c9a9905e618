// The Weekly Portion dialog's two choices, stored as soon as they change.
#pragma once
#include <cstdint>

#include "portions/portion_readings.h"
#include "portions/weekly_schedule.h"

constexpr const char16_t kValuePortionSchedule[] = u"PortionSchedule";   // REG_DWORD 0 or 1
constexpr const char16_t kValueHaftarahCustom[] = u"HaftarahCustom";     // REG_DWORD 0 or 1

// A missing value (or one that is neither 0 nor 1) follows the user's
// region: Israel's calendar in Israel, else the diaspora's.
PortionSchedule StoredPortionSchedule();
void StorePortionSchedule(PortionSchedule schedule);

// A missing value is the Ashkenazi custom.
HaftarahCustom StoredHaftarahCustom();
void StoreHaftarahCustom(HaftarahCustom custom);
