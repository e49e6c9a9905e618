#include "view/win32/shaped_text.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "platform/win32/system_function.h"
#include "view/mark_codes.h"

namespace {

// The engine's cache of a font's tables and glyph widths, kept for the few
// fonts in use: loading them anew for every run was most of the cost of
// shaping a line under Wine. A cache belongs to one font at one resolution;
// so do the font's clusters shaped so far.
struct FontCache {
    LOGFONTW Font{};
    int PixelsPerInch = 0;
    SCRIPT_CACHE Cache = nullptr;
    unsigned LastUse = 0;
    std::unique_ptr<ClusterGlyphs> Clusters;
};
constexpr int kCachedFonts = 8;
FontCache Caches[kCachedFonts];
unsigned Uses = 0;

bool SameFont(const LOGFONTW& a, const LOGFONTW& b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision && a.lfQuality == b.lfQuality &&
           a.lfPitchAndFamily == b.lfPitchAndFamily && std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// The caches of the font selected in dc; the one unused longest makes room.
// A run holds its caches only while it lives, far less than eight fonts' use.
FontCache* CachesFor(HDC dc) {
    LOGFONTW font{};
    HGDIOBJ selected = GetCurrentObject(dc, OBJ_FONT);
    if (!selected || !GetObjectW(selected, sizeof font, &font)) return nullptr;
    const int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    FontCache* oldest = &Caches[0];
    for (FontCache& cached : Caches) {
        if (cached.LastUse != 0 && cached.PixelsPerInch == pixelsPerInch && SameFont(cached.Font, font)) {
            cached.LastUse = ++Uses;
            return &cached;
        }
        if (cached.LastUse < oldest->LastUse) oldest = &cached;
    }
    if (oldest->Cache) OnFirstUse::ScriptFreeCache(&oldest->Cache);
    *oldest = FontCache{font, pixelsPerInch, nullptr, ++Uses, std::make_unique<ClusterGlyphs>()};
    return oldest;
}

SCRIPT_CACHE* CacheFor(HDC dc) {
    FontCache* caches = CachesFor(dc);
    return caches ? &caches->Cache : nullptr;
}

// A run's clusters, each a letter (or sign) with the marks after it.
std::vector<std::wstring> ClustersOf(const wchar_t* units, int count) {
    std::vector<std::wstring> clusters;
    for (int i = 0; i < count;) {
        int next = i + 1;
        while (next < count && IsCombiningMark(char16_t(units[next]))) ++next;
        clusters.emplace_back(units + i, units + next);
        i = next;
    }
    return clusters;
}

}  // namespace

ShapedRun::ShapedRun(HDC dc, const wchar_t* units, int count) : dc_(dc), cache_(CacheFor(dc)) {
    if (count <= 0 || !cache_) return;
    logicalWidths_.assign(size_t(count), 0);
    SCRIPT_CONTROL control{};
    SCRIPT_STATE state{};
    state.uBidiLevel = 1;   // the run is right to left throughout
    const int maxItems = count + 1;   // the engine wants room for two at least
    std::vector<SCRIPT_ITEM> found(size_t(maxItems) + 1);
    int itemCount = 0;
    if (FAILED(OnFirstUse::ScriptItemize(units, count, maxItems, &control, &state, found.data(),
                                         &itemCount)))
        return;
    for (int i = 0; i < itemCount; ++i) {
        Item item;
        item.Analysis = found[size_t(i)].a;
        const int first = found[size_t(i)].iCharPos;
        const int end = found[size_t(i) + 1].iCharPos;
        if (!ShapeItem(units + first, end - first, &item, first)) return;
        width_ += item.Width;
        items_.push_back(std::move(item));
    }
    shaped_ = true;
}

bool ShapedRun::ShapeItem(const wchar_t* units, int count, Item* item, int firstUnit) {
    std::vector<WORD> clusters(static_cast<size_t>(count));
    std::vector<SCRIPT_VISATTR> attributes;
    int glyphCount = 0;
    HRESULT result = E_OUTOFMEMORY;
    for (int room = count * 3 / 2 + 16; result == E_OUTOFMEMORY && room < count * 8 + 64; room *= 2) {
        item->Ids.resize(size_t(room));
        attributes.resize(size_t(room));
        result = OnFirstUse::ScriptShape(dc_, cache_, units, count, room, &item->Analysis,
                                         item->Ids.data(), clusters.data(), attributes.data(),
                                         &glyphCount);
        if (result == USP_E_SCRIPT_NOT_IN_FONT) {
            // The font lacks the script's tables: its plain glyphs, unshaped.
            item->Analysis.eScript = SCRIPT_UNDEFINED;
            result = E_OUTOFMEMORY;
        }
    }
    if (FAILED(result)) return false;
    item->Ids.resize(size_t(glyphCount));
    item->Advances.resize(size_t(glyphCount));
    item->Offsets.resize(size_t(glyphCount));
    ABC extent{};
    if (FAILED(OnFirstUse::ScriptPlace(dc_, cache_, item->Ids.data(), glyphCount, attributes.data(),
                                       &item->Analysis, item->Advances.data(), item->Offsets.data(),
                                       &extent)))
        return false;
    for (int advance : item->Advances) item->Width += advance;
    GiveClustersTheirWidths(*item, clusters, &logicalWidths_[size_t(firstUnit)]);
    return true;
}

// Each cluster's advance on its first unit, none on the others. The cluster
// map names a glyph of each unit's cluster: the lowest of the cluster's glyph
// indices in a left-to-right item, the highest in a right-to-left one, whose
// glyphs stand in display order (the first unit's glyphs at the right).
void ShapedRun::GiveClustersTheirWidths(const Item& item, const std::vector<WORD>& clusters, int* widths) {
    std::vector<int> starts(clusters.begin(), clusters.end());
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    const int glyphCount = int(item.Ids.size());
    auto clusterWidth = [&](int named) {
        const auto at = std::lower_bound(starts.begin(), starts.end(), named);
        int first, end;
        if (item.Analysis.fRTL) {
            first = at == starts.begin() ? 0 : *(at - 1) + 1;
            end = named + 1;
        } else {
            first = named;
            end = at + 1 == starts.end() ? glyphCount : *(at + 1);
        }
        int width = 0;
        for (int g = std::max(first, 0); g < std::min(end, glyphCount); ++g) width += item.Advances[size_t(g)];
        return width;
    };
    for (size_t i = 0; i < clusters.size(); ++i)
        widths[i] = i == 0 || clusters[i] != clusters[i - 1] ? clusterWidth(clusters[i]) : 0;
}

void ShapedRun::Draw(int x, int y) {
    if (!shaped_ || items_.empty()) return;
    std::vector<BYTE> levels;
    for (const Item& item : items_) levels.push_back(BYTE(item.Analysis.s.uBidiLevel));
    std::vector<int> visualToLogical(items_.size());
    if (FAILED(OnFirstUse::ScriptLayout(int(items_.size()), levels.data(), visualToLogical.data(), nullptr)))
        return;
    const UINT alignment = SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (int logical : visualToLogical) {
        Item& item = items_[size_t(logical)];
        OnFirstUse::ScriptTextOut(dc_, cache_, x, y, 0, nullptr, &item.Analysis, item.Ids.data(),
                                  int(item.Ids.size()), item.Advances.data(), item.Offsets.data());
        x += item.Width;
    }
    if (alignment != GDI_ERROR) SetTextAlign(dc_, alignment);
}

bool ShapedRun::OneItem(Glyphs* glyphs) const {
    if (!shaped_ || items_.size() != 1) return false;
    *glyphs = items_.front();
    return true;
}

const ShapedRun::Glyphs* ClusterGlyphs::Find(HDC dc, const std::wstring& cluster) {
    const auto known = known_.find(cluster);
    if (known != known_.end()) return &known->second;
    if (unshapable_.count(cluster)) return nullptr;
    ShapedRun::Glyphs glyphs;
    if (!ShapedRun(dc, cluster.data(), int(cluster.size())).OneItem(&glyphs)) {
        unshapable_.insert(cluster);
        return nullptr;
    }
    return &known_.emplace(cluster, std::move(glyphs)).first->second;
}

int ClusterGlyphs::Width(HDC dc, const std::wstring& cluster) {
    const ShapedRun::Glyphs* glyphs = Find(dc, cluster);
    return glyphs ? glyphs->Width : -1;
}

bool ClusterGlyphs::Draw(HDC dc, const std::vector<std::wstring>& clusters, int x, int y) {
    // Each cluster's glyphs are in display order; the run's leftmost cluster
    // is the last read.
    ShapedRun::Glyphs run;
    bool first = true;
    for (auto cluster = clusters.rbegin(); cluster != clusters.rend(); ++cluster) {
        const ShapedRun::Glyphs* glyphs = Find(dc, *cluster);
        if (!glyphs || !glyphs->Analysis.fRTL) return false;
        if (first) run.Analysis = glyphs->Analysis;
        first = false;
        run.Ids.insert(run.Ids.end(), glyphs->Ids.begin(), glyphs->Ids.end());
        run.Advances.insert(run.Advances.end(), glyphs->Advances.begin(), glyphs->Advances.end());
        run.Offsets.insert(run.Offsets.end(), glyphs->Offsets.begin(), glyphs->Offsets.end());
    }
    if (run.Ids.empty()) return true;
    SCRIPT_CACHE* cache = CacheFor(dc);
    if (!cache) return false;
    const UINT alignment = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const HRESULT drawn = OnFirstUse::ScriptTextOut(dc, cache, x, y, 0, nullptr, &run.Analysis, run.Ids.data(),
                                                    int(run.Ids.size()), run.Advances.data(), run.Offsets.data());
    if (alignment != GDI_ERROR) SetTextAlign(dc, alignment);
    return SUCCEEDED(drawn);
}

bool MeasureByClusters(HDC dc, const wchar_t* units, int count, int* advances, int* width) {
    FontCache* caches = CachesFor(dc);
    if (!caches) return false;
    *width = 0;
    int at = 0;
    for (const std::wstring& cluster : ClustersOf(units, count)) {
        const int clusterWidth = caches->Clusters->Width(dc, cluster);
        if (clusterWidth < 0) return false;
        if (advances) {
            advances[at] = clusterWidth;
            std::fill(advances + at + 1, advances + at + int(cluster.size()), 0);
        }
        at += int(cluster.size());
        *width += clusterWidth;
    }
    return true;
}

bool DrawByClusters(HDC dc, const wchar_t* units, int count, int x, int y) {
    FontCache* caches = CachesFor(dc);
    return caches && caches->Clusters->Draw(dc, ClustersOf(units, count), x, y);
}
