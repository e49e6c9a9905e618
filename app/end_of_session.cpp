/*
 * Answers the session's end messages; when the session ends, the placement and settings are
 * stored.
 */
#include "app/end_of_session.h"

#include "settings/win32/window_placement.h"
#include "store/shut_down.h"

LRESULT OnQueryEndSession() { return TRUE; }

LRESULT OnEndSession(HWND window, WPARAM ending) {
    if (!ending) return 0;
    SaveWindowPlacement(window);
    StoreSettings();
    return 0;
}
