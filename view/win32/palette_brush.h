// Brushes of the palette's colours for the Win32 side: the page's fill of
// the main window, Choose Section and the dialogs' lists.
#pragma once
#include <windows.h>

#include "view/palette.h"

// A brush of the role's colour in the scheme shown, kept until the colour
// changes; by day the page's is the white stock brush the design fills with.
HBRUSH PaletteBrush(PaletteRole role);

// A dialog's face: by day the system's button face, else the band's.
HBRUSH FaceBrush();

// The dialogs' colours away from the day: fields and lists on the page's
// colour, the dialog, its static texts and buttons on the band's, letters in
// the text's. By day 0: the system's colours, as the design has them.
INT_PTR PaletteDialogColours(UINT message, HDC dc);
