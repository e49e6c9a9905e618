/*
 * Paints the page and its rules in the shown scheme, using the white fill and black rectangle by
 * day. PageBackground holds the page's background colour for one scope.
 */
#include "view/page_colours.h"

namespace {
bool ByDay() { return ShownPaletteScheme() == PaletteScheme::Day; }
}  // namespace

void FillPage(TextDevice* dc, const Rect& box) {
    if (ByDay()) dc->FillWhite(box);
    else dc->FillSolid(box, PaletteColour(PaletteRole::Page));
}

void DrawRuleBar(TextDevice* dc, const Rect& box) {
    if (ByDay()) dc->DrawBlackRectangle(box);
    else dc->FillSolid(box, PaletteColour(PaletteRole::Rule));
}

PageBackground::PageBackground(TextDevice* dc) : dc_(dc) {
    // By day, or with no device, nothing is set, so the destructor restores nothing.
    if (!dc_ || ByDay()) return;
    saved_ = dc_->SetBackColour(PaletteColour(PaletteRole::Page));
    set_ = true;
}

PageBackground::~PageBackground() {
    if (set_) dc_->SetBackColour(saved_);
}
