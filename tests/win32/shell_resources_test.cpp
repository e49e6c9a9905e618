// The program's own resources, read from orvendel.exe as a data file: the menus
// a user reads, the shortcuts that work, and the pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"

namespace {

// Looks for orvendel.exe in the test program's own directory. If the path had no separator,
// find_last_of gives npos, and adding one makes it 0, so the result would be the bare file name.
std::wstring ProgramPath() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring directory(path, length);
    return directory.substr(0, directory.find_last_of(L"\\/") + 1) + L"orvendel.exe";
}

class ShellResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading the executable as a data file lets the tests read its resources without running
        // any of its code. Each test gets a fresh handle, which TearDown frees.
        module_ = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "orvendel.exe beside the test program";
    }
    void TearDown() override {
        if (module_) FreeLibrary(module_);
    }
    // The resource's bytes as the resource compiler stored them.
    std::vector<uint8_t> Raw(int identifier, LPCWSTR type) {
        // Returns an empty vector when the resource is absent, so callers must check the size
        // before reading any bytes.
        HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(identifier), type);
        if (!found) return {};
        const uint8_t* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(module_, found)));
        return std::vector<uint8_t>(bytes, bytes + SizeofResource(module_, found));
    }
    HMODULE module_ = nullptr;
};

// One menu entry as the tests compare it. Equality needs both the text and the command to match,
// so a moved shortcut or a changed identifier fails alike.
struct Item {
    std::wstring Text;   // empty for a separator
    UINT Command;        // 0 for a separator
    bool operator==(const Item& other) const {
        return Text == other.Text && Command == other.Command;
    }
};

// Reads the entries in menu order, so the expected lists must follow the resource's order. An
// entry that opens a submenu reports -1 from GetMenuItemID and is also stored as 0, just as a
// separator is. Text longer than 127 characters would be cut short.
std::vector<Item> Items(HMENU menu) {
    std::vector<Item> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
        items.push_back({text, GetMenuItemID(menu, i) == UINT(-1) ? 0 : GetMenuItemID(menu, i)});
    }
    return items;
}

// Lets gtest print an Item in failure messages. The 0x08 that right-aligns a shortcut prints as
// '|', and every other character is narrowed to a char, so only ASCII text shows as itself.
void PrintTo(const Item& item, std::ostream* out) {
    *out << "{";
    for (wchar_t c : item.Text) *out << (c == 8 ? '|' : char(c));
    *out << ", " << item.Command << "}";
}

// The menu bar's popup at position, its title and its items.
void ExpectMenu(HMODULE module, int position, const std::wstring& title,
                const std::vector<Item>& items) {
    // Loads the menu anew for each call and destroys it at the end, so no test sees another test's
    // menu. The bar must hold exactly three popups.
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    wchar_t text[32] = {};
    GetMenuStringW(menu, position, text, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), title);
    EXPECT_EQ(Items(GetSubMenu(menu, position)), items);
    DestroyMenu(menu);
}

// The right-aligned shortcut follows the character 0x08.
TEST_F(ShellResources, FileMenuShowsEachCommandWithItsShortcut) {
    ExpectMenu(module_, 0, L"&File",
               {
                   {L"&About", 40004},
                   {L"Check For &Updates", 129},
                   {L"&Choose Article\bCtrl+D", 119},
                   {L"", 0},
                   {L"F&ont\bCtrl+F", 40006},
                   {L"Re&verse", 122},
                   {L"", 0},
                   {L"&Copy\bCtrl+C", 40007},
                   {L"Copy &Verse\bCtrl+Shift+C", 40012},
                   {L"&Word Study\u2026\bCtrl+Shift+W", 40015},
                   {L"&Append to ClipBoard\bCtrl+E", 40009},
                   {L"&Print\bCtrl+P", 40008},
                   {L"E&xit\bCtrl+Q", 40005},
               });
}

TEST_F(ShellResources, ViewMenuShowsTheMarksWithTheirShortcuts) {
    ExpectMenu(module_, 1, L"&View",
               {
                   {L"Vowel &Points\bCtrl+Shift+P", 40013},
                   {L"&Accents\bCtrl+Shift+A", 40014},
                   {L"", 0},
                   {L"&Night Reading\bCtrl+Shift+N", 40017},
               });
}

TEST_F(ShellResources, GoMenuShowsEachCommandWithItsShortcut) {
    ExpectMenu(module_, 2, L"&Go",
               {
                   {L"&Index\bCtrl+D", 119},
                   {L"Go to &Verse\u2026\bCtrl+G", 40010},
                   {L"This Week's &Portion\u2026\bCtrl+T", 40016},
                   {L"&Bookmark", 123},
                   {L"&Previous Article", 110},
                   {L"&Next Article", 109},
                   {L"", 0},
                   {L"&Search\bAlt+F3", 116},
                   {L"Search A&gain\bF3", 117},
                   {L"Find &All\u2026\bCtrl+L", 40011},
               });
}

// Every shortcut a menu shows is one the accelerators carry out, Ctrl+Q
// included: it sends Exit.
TEST_F(ShellResources, AcceleratorsSendTheCommandsTheMenusName) {
    // CopyAcceleratorTableW copies at most 32 entries and returns how many it copied. The table
    // must therefore stay within 32 entries for the count check to be meaningful.
    HACCEL table = LoadAcceleratorsW(module_, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    ASSERT_NE(table, nullptr);
    ACCEL entries[32];
    int count = CopyAcceleratorTableW(table, entries, 32);
    struct Key {
        BYTE Modifier;
        WORD Key;
        WORD Command;
    };
    // Compared entry by entry, so this list must keep the resource's order. Ctrl+W and Alt+F3 both
    // send 116, Ctrl+A and F3 both send 117, and Ctrl+D sends 119, the command that the File and
    // Go menus each show.
    const Key expected[] = {
        {FCONTROL, 'F', 40006}, {FALT, VK_F3, 116},    {0, VK_F3, 117},
        {FCONTROL, 'P', 40008}, {FCONTROL, 'C', 40007}, {FCONTROL | FSHIFT, 'C', 40012},
        {FCONTROL | FSHIFT, 'W', 40015}, {FCONTROL, 'G', 40010}, {FCONTROL, 'E', 40009},
        {FCONTROL, 'D', 119},   {FCONTROL, 'Q', 40005}, {FCONTROL, 'N', 109},
        {FCONTROL, 'W', 116},   {FCONTROL, 'A', 117},   {FCONTROL, 'L', 40011},
        {FCONTROL, 'T', 40016},
        {FCONTROL | FSHIFT, 'P', 40013}, {FCONTROL | FSHIFT, 'A', 40014},
        {FCONTROL | FSHIFT, 'N', 40017},
    };
    ASSERT_EQ(count, int(std::size(expected)));
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        // The flag that ends the table is not part of an entry's meaning.
        EXPECT_EQ(entries[i].fVirt & ~0x80, FVIRTKEY | FNOINVERT | expected[i].Modifier);
        EXPECT_EQ(entries[i].key, expected[i].Key);
        EXPECT_EQ(entries[i].cmd, expected[i].Command);
    }
    DestroyAcceleratorTable(table);
}

TEST_F(ShellResources, ToolbarStripHoldsSixSixteenColourPictures) {
    // A bitmap resource begins directly with its BITMAPINFOHEADER, with no file header in front,
    // so the header can be copied from offset 0.
    std::vector<uint8_t> bitmap = Raw(IDB_TOOLBAR, RT_BITMAP);
    ASSERT_GE(bitmap.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER header;
    memcpy(&header, bitmap.data(), sizeof(header));
    // A strip 96 pixels wide and 16 high holds six 16-by-16 pictures side by side. Four bits per
    // pixel gives the sixteen colours.
    EXPECT_EQ(header.biWidth, 96);
    EXPECT_EQ(header.biHeight, 16);
    EXPECT_EQ(header.biBitCount, 4);
}

TEST_F(ShellResources, IconComesInBothSizesWithSixteenColours) {
    std::vector<uint8_t> group = Raw(IDI_ORVENDEL, RT_GROUP_ICON);
    ASSERT_GE(group.size(), 6u);
    // The group header is six bytes, and its last two hold the little-endian image count.
    int count = group[4] | group[5] << 8;
    ASSERT_EQ(count, 2);
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        // Each directory entry is 14 bytes, laid out as width, height, colour count, reserved, a
        // two-byte plane count and then a two-byte bit count at offsets 6 and 7.
        const uint8_t* entry = group.data() + 6 + 14 * i;   // GRPICONDIRENTRY
        sizes.push_back(entry[0]);
        EXPECT_EQ(entry[2], 16) << "colours";
        EXPECT_EQ(entry[6] | entry[7] << 8, 4) << "bits per pixel";
    }
    // The 32-pixel image must come first and the 16-pixel image second. Loading at 16 by 16 then
    // checks that the small size can actually be loaded.
    EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
    HICON icon = static_cast<HICON>(
        LoadImageW(module_, MAKEINTRESOURCEW(IDI_ORVENDEL), IMAGE_ICON, 16, 16, 0));
    EXPECT_NE(icon, nullptr);
    if (icon) DestroyIcon(icon);
}

// The glyphs as the user sees them, top row first: '#' black, '.' white.
std::vector<std::string> GlyphRows(HBITMAP bitmap) {
    BITMAP info;
    GetObjectW(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 9);
    EXPECT_EQ(info.bmHeight, 9);
    EXPECT_EQ(info.bmBitsPixel, 1) << "a monochrome bitmap";
    // A negative height asks GetDIBits for top-down rows, so row 0 of the result is the top of the
    // glyph. Requesting 32 bits per pixel gives one uint32_t per pixel.
    BITMAPINFO request = {};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = 9;
    request.bmiHeader.biHeight = -9;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels(81);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, 9, pixels.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    std::vector<std::string> rows(9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) rows[y] += (pixels[y * 9 + x] & 0xFFFFFF) == 0 ? '#' : '.';
    return rows;
}

TEST_F(ShellResources, IndexGlyphsArePixelForPixel) {
    const std::vector<std::string> plus = {
        "#########", "#.......#", "#...#...#", "#...#...#", "#.#####.#",
        "#...#...#", "#...#...#", "#.......#", "#########"};
    const std::vector<std::string> minus = {
        "#########", "#.......#", "#.......#", "#.......#", "#.#####.#",
        "#.......#", "#.......#", "#.......#", "#########"};
    const std::vector<std::string> page = {
        ".#####...", ".#...##..", ".#.#.###.", ".#.....#.", ".#.###.#.",
        ".#.....#.", ".#.###.#.", ".#.....#.", ".#######."};
    const std::pair<int, const std::vector<std::string>*> glyphs[] = {
        {IDB_GLYPH_PLUS, &plus}, {IDB_GLYPH_MINUS, &minus}, {IDB_GLYPH_PAGE, &page}};
    // SCOPED_TRACE names the identifier of a failing glyph. An ASSERT that fails inside the loop
    // ends the whole test, so the glyphs after it are not checked.
    for (const auto& [identifier, rows] : glyphs) {
        SCOPED_TRACE(identifier);
        HBITMAP bitmap = LoadBitmapW(module_, MAKEINTRESOURCEW(identifier));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(GlyphRows(bitmap), *rows);
        DeleteObject(bitmap);
    }
}

}  // namespace
