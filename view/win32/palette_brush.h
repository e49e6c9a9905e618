// Brushes of the palette's colours for the Win32 side: the page's fill of
// the main window, Choose Section and the dialogs' lists.
#pragma once
#include <windows.h>

#include "view/palette.h"

// A brush of the role's colour in the scheme shown, kept until the colour
// changes; by day the page's is the white stock brush the design fills with.
HBRUSH PaletteBrush(PaletteRole role);
