// Brushes of the palette's colours for the Win32 side: the page's fill of
// the main window, Choose Section and the dialogs' lists.
#pragma once
#include <windows.h>

#include "view/palette.h"

// A brush of the role's colour in the scheme shown, kept until the colour
// changes; by day the page's is the white stock brush the design fills with.
HBRUSH PaletteBrush(PaletteRole role);

// A dialog's face: at night the band's, else the system's button face.
HBRUSH FaceBrush();

// The dialogs' colours at night: fields and lists on the page's colour, the
// dialog, its static texts and buttons on the band's, letters in the text's.
// Otherwise 0: the system's colours, as the design has them by day and as
// the reader has chosen them in high contrast.
INT_PTR PaletteDialogColours(UINT message, HDC dc);
