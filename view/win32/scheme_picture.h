// The program's pictures in the colours of the scheme shown. The pictures
// are drawn in the standard colours of a 16-colour (or 2-colour) bitmap; away
// from the day their colour tables are rewritten from the palette, so that a
// line drawing reads as the page's letters do and the toolbar's pictures sit
// on the band.
#pragma once
#include <windows.h>

// A 2-colour line drawing of the program's resources, black on white: null
// by day (the resource is shown as it is), else a new bitmap in the text's
// colour on the page's.
HBITMAP SchemeLineDrawing(int bitmap);

// A dialog's line drawing (its one picture, the template's templateBitmap or,
// on a screen of more dots per inch, bitmap) in the scheme's colours, as
// ShowDialogPicture puts it: the bitmap the dialog deletes, or null.
HBITMAP ShowSchemeDialogPicture(HWND dialog, int templateBitmap, int bitmap);

// The toolbar's strip for night reading: a new bitmap whose black lines are
// the text's colour, grey the rule's and navy the heading's, and whose silver
// face is the system's button face, which the toolbar takes as transparent,
// so that the band shows through. Null when it cannot be made.
HBITMAP NightToolbarStrip(int bitmap);
