// The system scheme of the palette, read from Windows' own colours: what a
// reader who has chosen high contrast has chosen for every window.
#pragma once

// Fills the palette's system scheme from the system's colours now.
void ReadSystemColours();
