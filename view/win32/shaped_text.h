// Runs of pointed Hebrew through the platform's shaping engine (Uniscribe):
// the face's own glyph composition and mark positioning, which plain
// ExtTextOutW does not apply. Measured under Wine 8: plain drawing puts the
// marks half a letter off in the Culmus faces, against the letter's edge in
// Ezra SIL and Noto, and a shin's dot on the wrong head; shaped, every face
// tried places them as a reference shaping engine does.
#pragma once
#include <windows.h>
#include <usp10.h>

#include <cstdint>
#include <vector>

// One run shaped in the font selected in a device context.
class ShapedRun {
public:
    // Shapes units (reading order) as right-to-left text; an empty run when
    // the engine cannot be had or fails.
    ShapedRun(HDC dc, const wchar_t* units, int count);
    ShapedRun(const ShapedRun&) = delete;
    ShapedRun& operator=(const ShapedRun&) = delete;

    bool Shaped() const { return shaped_; }
    int Width() const { return width_; }
    // Each unit's share of the width, in reading order: a cluster's whole
    // advance on its first unit, none on the others.
    const std::vector<int>& LogicalWidths() const { return logicalWidths_; }
    // Draws the run with its left edge at x, top at y.
    void Draw(int x, int y);

private:
    struct Item {
        SCRIPT_ANALYSIS Analysis;
        std::vector<WORD> Glyphs;
        std::vector<int> Advances;
        std::vector<GOFFSET> Offsets;
        int Width = 0;
    };
    bool ShapeItem(const wchar_t* units, int count, Item* item, int firstUnit);
    static void GiveClustersTheirWidths(const Item& item, const std::vector<WORD>& clusters, int* widths);

    HDC dc_;
    SCRIPT_CACHE* cache_;   // the font's, kept between runs
    std::vector<Item> items_;
    std::vector<int> logicalWidths_;
    int width_ = 0;
    bool shaped_ = false;
};
