// The end of a Windows session (log off, shut down) with the reader open:
// Windows asks whether it may end, then says whether it does, and may end
// the process as soon as that message has been answered, without the
// window's destruction, so everything the exit stores is stored then.
#pragma once
#include <windows.h>

// WM_QUERYENDSESSION: the reader never holds a session up.
LRESULT OnQueryEndSession();
// WM_ENDSESSION: when the session ends (wParam TRUE) the placement and every
// setting are written as the exit writes them; a modal dialog open at that
// moment has changed nothing yet, so its unfinished change is dropped. When
// the end was cancelled nothing happens and the reader goes on.
LRESULT OnEndSession(HWND window, WPARAM ending);
