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
#include <string>
#include <unordered_map>
#include <unordered_set>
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

    // A run the engine took as one item: its analysis and glyphs (display
    // order), their advances and offsets. False for a run of several items.
    struct Glyphs {
        SCRIPT_ANALYSIS Analysis{};
        std::vector<WORD> Ids;
        std::vector<int> Advances;
        std::vector<GOFFSET> Offsets;
        int Width = 0;
    };
    bool OneItem(Glyphs* glyphs) const;

private:
    using Item = Glyphs;   // one item of the run
    bool ShapeItem(const wchar_t* units, int count, Item* item, int firstUnit);
    static void GiveClustersTheirWidths(const Item& item, const std::vector<WORD>& clusters, int* widths);

    HDC dc_;
    SCRIPT_CACHE* cache_;   // the font's, kept between runs
    std::vector<Item> items_;
    std::vector<int> logicalWidths_;
    int width_ = 0;
    bool shaped_ = false;
};

// Letters with their marks (and what follows them) shaped one at a time and
// remembered, then drawn many together without shaping again: the book
// repeats the same letters with the same marks line after line, and shaping
// is most of the cost of drawing them under Wine. For one font, selected in
// the device context passed.
class ClusterGlyphs {
public:
    // The width of one cluster (reading order); -1 when the engine cannot
    // shape it as one item.
    int Width(HDC dc, const std::wstring& cluster);
    // Draws clusters given in reading order right to left, the run's left
    // edge at x, its top at y; false (nothing drawn) when one of them cannot
    // be drawn so.
    bool Draw(HDC dc, const std::vector<std::wstring>& clusters, int x, int y);

private:
    const ShapedRun::Glyphs* Find(HDC dc, const std::wstring& cluster);
    std::unordered_map<std::wstring, ShapedRun::Glyphs> known_;
    std::unordered_set<std::wstring> unshapable_;
};

// A run (reading order) measured or drawn from the clusters of the font
// selected in dc, each shaped once and remembered with the font: a letter's
// marks sit within its cluster and Hebrew faces take no kerning across
// clusters, so the run is as shaping it whole gives it. Advances as
// ShapedRun's logical widths. False when a cluster cannot be taken so; the
// run is then to be shaped whole.
bool MeasureByClusters(HDC dc, const wchar_t* units, int count, int* advances, int* width);
bool DrawByClusters(HDC dc, const wchar_t* units, int count, int x, int y);
