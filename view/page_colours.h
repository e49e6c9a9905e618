// The page's colours on a drawing surface, from the palette: by day exactly
// the design's white fill and black rule, in another scheme its page and
// rule colours, and the surface's background colour set to the page so that
// a letter's cell is never painted white at night.
#pragma once
#include "view/text_device.h"

void FillPage(TextDevice* dc, const Rect& box);
void DrawRuleBar(TextDevice* dc, const Rect& box);

// Sets the background colour to the page's for a drawing and puts the old
// one back after; by day nothing is set, as the design draws.
class PageBackground {
public:
    explicit PageBackground(TextDevice* dc);
    ~PageBackground();
    PageBackground(const PageBackground&) = delete;
    PageBackground& operator=(const PageBackground&) = delete;

private:
    TextDevice* dc_;
    Colour saved_ = 0;
    bool set_ = false;
};
