/*
 * Tests how settings are read from and written back to the in-memory store that the
 * SettingsEnvironment fixture supplies. Values put into Store before LoadSettings land in
 * AppSettings, while SaveAndQuit, StoreSettings and the Store* helpers write AppSettings back. The
 * tests cover defaults on an empty store and cutting oversized or unterminated strings. They also
 * cover keeping positions to 16 bits, falling back when a lesson or font size is impossible, and
 * writing at shutdown only once and only after LoadSettings has run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "output/article_printing.h"
#include "settings/settings_persistence.h"
#include "settings/settings_values.h"
#include "store/navigation.h"
#include "store/shut_down.h"
#include "tests/fakes/changed_settings.h"
#include "tests/unit/settings_environment.h"

namespace {

// Adds nothing to SettingsEnvironment; each test gets its set-up and tear-down.
class SettingsPersistence : public SettingsEnvironment {};

std::u16string FontName() { return AppSettings.Font.FontName; }
// Reads up to the first zero byte, so it depends on the loaded field being terminated within its
// array, which the cut tests below check.
std::string SearchString() { return reinterpret_cast<const char*>(AppSettings.SearchString); }

// Returns the sentinel "<missing>" for an absent value so a comparison fails visibly instead of
// dereferencing null.
std::u16string StoredString(const MemorySettingsStore& store, const char16_t* name) {
    const MemorySettingsStore::Value* value = store.Find(name);
    if (!value) return u"<missing>";
    // Halving the byte count drops an odd trailing byte; "Ezra SIL" plus its terminator is 18
    // bytes, giving 9 units.
    std::u16string text(value->Data.size() / 2, u'\0');
    std::memcpy(text.data(), value->Data.data(), text.size() * 2);
    // When no zero unit exists, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find(u'\0'));
}

}  // namespace

TEST_F(SettingsPersistence, FreshStoreGivesTheDefaults) {
    LoadSettings();
    SetCurrentArticle(0);

    EXPECT_EQ(AppSettings.Lesson, 1);
    EXPECT_EQ(AppSettings.LastPosition, 0);
    EXPECT_EQ(AppSettings.Font.FontAsciiBase, 1488);
    EXPECT_EQ(AppSettings.Font.FontSize, 0);
    EXPECT_EQ(FontName(), u"");   // the Choose Font dialog comes up on first show
    EXPECT_EQ(SearchString(), "");
    // The default flag word; ShutdownWritesOnlyWhatIsSet expects the same value written back.
    EXPECT_EQ(AppSettings.Flags, 0xD1140040u);
    EXPECT_EQ(AppSettings.Bookmarks, nullptr);
    EXPECT_EQ(AppSettings.BookmarkCount, 0);
    EXPECT_EQ(ReadSurroundingGutter(), 10);
    EXPECT_EQ(Fakes.Shell.GlyphLoads, 1);
}

TEST_F(SettingsPersistence, StoredValuesAreRead) {
    Store.PutString(u"FontName", u"David CLM");
    Store.PutBytes(u"SearchString", {'a', 'b', 'c', 0});
    Store.PutDword(u"FontSize", 14);
    Store.PutDword(u"FontAsciiBase", 224);
    Store.PutDword(u"LastPosition", 12);
    Store.PutDword(u"Flags", 0x80);
    Store.PutDword(u"Lesson", 1705);
    // Bookmarks are little-endian 16-bit values ended by a zero: 7, then 0xA9 + 0x06*256 = 1705,
    // then the terminator, so two bookmarks.
    Store.PutBytes(u"Bookmarks", {7, 0, 0xA9, 0x06, 0, 0});
    // A zero stored under kMakerKey replaces the default gutter of 10 seen in the fresh-store
    // test.
    Store.PutDword(u"SurroundingGutter", 0, kMakerKey);
    LoadSettings();

    EXPECT_EQ(FontName(), u"David CLM");
    EXPECT_EQ(SearchString(), "abc");
    EXPECT_EQ(AppSettings.Font.FontSize, 14);
    EXPECT_EQ(AppSettings.Font.FontAsciiBase, 224);
    EXPECT_EQ(AppSettings.LastPosition, 12);
    EXPECT_EQ(AppSettings.Flags, 0x80u);
    EXPECT_EQ(AppSettings.Lesson, 1705);
    ASSERT_EQ(AppSettings.BookmarkCount, 2);
    EXPECT_EQ(AppSettings.Bookmarks[1], 1705);
    EXPECT_EQ(ReadSurroundingGutter(), 0);
}

TEST_F(SettingsPersistence, PositionsKeepTheirLowSixteenBits) {
    // Only the low 16 bits are kept: 0x10019 gives 25 and 0x12345 gives 0x2345.
    Store.PutDword(u"Lesson", 0x10000 + 25);
    Store.PutDword(u"LastPosition", 0x12345);
    LoadSettings();
    EXPECT_EQ(AppSettings.Lesson, 25);
    EXPECT_EQ(AppSettings.LastPosition, 0x2345);
}

TEST_F(SettingsPersistence, LessonStoredAsTextFollowsTheDecimalRule) {
    // Each character counts as its code minus '0' without a digit check: 2*10 + ('x' - '0') = 20 +
    // 72 = 92.
    Store.PutString(u"Lesson", u"2x");
    LoadSettings();
    EXPECT_EQ(AppSettings.Lesson, 92);
}

TEST_F(SettingsPersistence, LessonThatNamesNoArticleStartsAtTheFirst) {
    // 0x10000 + 2000 keeps its low bits, 2000; like 1706 and 0xFFFF it names no article, so lesson
    // and position reset.
    for (uint32_t stored : {1706u, 0xFFFFu, 0x10000u + 2000u}) {
        // Clearing settings and freeing bookmarks each round keeps one stored value from leaking
        // into the next.
        ClearAppSettings();
        Store.PutDword(u"Lesson", stored);
        Store.PutDword(u"LastPosition", 40);
        LoadSettings();
        SetCurrentArticle(0);
        EXPECT_EQ(AppSettings.Lesson, 1) << stored;
        EXPECT_EQ(AppSettings.LastPosition, 0) << stored;
        FreeBookmarks();
    }
}

TEST_F(SettingsPersistence, LongOrUnterminatedFontNameIsCutTo31Characters) {
    // FontName holds 32 units (64 bytes when written full), so 31 characters plus a terminator is
    // the most kept.
    Store.PutString(u"FontName", std::u16string(40, u'F'));
    LoadSettings();
    EXPECT_EQ(FontName(), std::u16string(31, u'F'));

    ClearAppSettings();
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 35; ++i) bytes.insert(bytes.end(), {'G', 0});
    // 35 'G' units plus one byte make 71 bytes with no terminator; the odd byte is dropped and the
    // rest cut to 31.
    bytes.push_back('H');   // odd size, no terminator
    Store.PutBytes(u"FontName", bytes);
    LoadSettings();
    EXPECT_EQ(FontName(), std::u16string(31, u'G'));
}

TEST_F(SettingsPersistence, LongOrUnterminatedSearchStringIsCutTo33Bytes) {
    // SearchString is a 34-byte field, so 33 bytes plus a terminator remain.
    Store.PutBytes(u"SearchString", std::vector<uint8_t>(50, 'k'));
    LoadSettings();
    EXPECT_EQ(SearchString(), std::string(33, 'k'));
}

TEST_F(SettingsPersistence, ImpossibleFontSizeIsTakenAsNoneChosen) {
    // Read as signed, the stored word is -10; a negative size is taken as no size chosen.
    Store.PutDword(u"FontSize", 0xFFFFFFF6);   // -10
    LoadSettings();
    EXPECT_EQ(AppSettings.Font.FontSize, 0);
    ClearAppSettings();
    Store.PutDword(u"FontSize", 100);   // unusual but possible
    LoadSettings();
    EXPECT_EQ(AppSettings.Font.FontSize, 100);
}

TEST_F(SettingsPersistence, ShutdownWritesOnlyWhatIsSet) {
    LoadSettings();
    SaveAndQuit();

    EXPECT_FALSE(Store.Has(u"SearchString"));
    EXPECT_FALSE(Store.Has(u"FontName"));
    EXPECT_FALSE(Store.Has(u"FontSize"));
    EXPECT_FALSE(Store.Has(u"LastPosition"));   // there is no view
    EXPECT_FALSE(Store.Has(u"Lesson"));
    EXPECT_EQ(Store.Dword(u"FontAsciiBase"), 1488u);
    EXPECT_EQ(Store.Dword(u"Flags"), 0xD1140040u);
    // An empty bookmark list is still written, as its terminator alone.
    EXPECT_EQ(Store.Find(u"Bookmarks")->Data, (std::vector<uint8_t>{0, 0}));
    // The gutter is never written at shutdown, even though it was read with a default of 10.
    EXPECT_FALSE(Store.Has(u"SurroundingGutter", kMakerKey));
}

TEST_F(SettingsPersistence, EmptiedValuesKeepWhatWasStored) {
    Store.PutString(u"FontName", u"Miriam CLM");
    Store.PutBytes(u"SearchString", {'s', 0});
    Store.PutDword(u"FontSize", 16);
    Store.PutDword(u"Lesson", 30);
    LoadSettings();
    AppSettings.Font.FontName[0] = 0;
    AppSettings.SearchString[0] = 0;
    AppSettings.Font.FontSize = 0;
    AppSettings.Lesson = 0;
    SaveAndQuit();

    // The earlier name is left in place: "Miriam CLM" is 10 units plus a terminator, 22 bytes.
    EXPECT_EQ(Store.Find(u"FontName")->Data.size(), 22u);
    EXPECT_EQ(Store.Find(u"SearchString")->Data, (std::vector<uint8_t>{'s', 0}));
    EXPECT_EQ(Store.Dword(u"FontSize"), 16u);
    EXPECT_EQ(Store.Dword(u"Lesson"), 30u);
}

TEST_F(SettingsPersistence, ChangedValuesSurviveARestart) {
    LoadSettings();
    const std::u16string face = u"Frank Ruehl CLM";
    // Fields in order: face, size, ASCII base, flags, lesson, search pattern.
    ApplyChangedSettings({face, 18, 97, 0xD1140840, 1234, "a?b*"});
    // Bookmarks the current lesson, 1234, which IsBookmarked finds again after the restart.
    AddBookmark();
    SaveAndQuit();

    ClearAppSettings();
    LoadSettings();
    EXPECT_EQ(FontName(), face);
    EXPECT_EQ(AppSettings.Font.FontSize, 18);
    EXPECT_EQ(AppSettings.Font.FontAsciiBase, 97);
    EXPECT_EQ(AppSettings.Flags, 0xD1140840u);
    EXPECT_EQ(AppSettings.Lesson, 1234);
    EXPECT_EQ(SearchString(), "a?b*");
    EXPECT_EQ(IsBookmarked(), 1);
}

TEST_F(SettingsPersistence, ShutdownReleasesEverythingAndQuitsWithZero) {
    // One bookmark, 3, so there is a list for shutdown to free.
    Store.PutBytes(u"Bookmarks", {3, 0, 0, 0});
    LoadSettings();
    SaveAndQuit();
    EXPECT_EQ(Fakes.Shell.GlyphDeletes, 1);
    EXPECT_EQ(Fakes.Shell.Quits, std::vector<int32_t>{0});
    EXPECT_EQ(AppSettings.Bookmarks, nullptr);
    EXPECT_EQ(AppSettings.View, nullptr);
}

TEST_F(SettingsPersistence, ShutdownBeforeTheSettingsWereReadWritesNothing) {
    Store.PutBytes(u"Bookmarks", {3, 0, 0, 0});
    Store.PutDword(u"Flags", 0x40);
    // Without a prior LoadSettings, shutdown skips every write but still quits with zero.
    SaveAndQuit();   // out of memory during start-up
    EXPECT_EQ(Store.Writes, 0);
    EXPECT_EQ(Fakes.Shell.Quits, std::vector<int32_t>{0});
}

TEST_F(SettingsPersistence, SecondShutdownDoesNotOverwriteTheFirst) {
    Store.PutBytes(u"Bookmarks", {3, 0, 0, 0});
    LoadSettings();
    SaveAndQuit();
    int writes = Store.Writes;
    // The second call must not rewrite Bookmarks with the already freed, empty list.
    SaveAndQuit();   // an allocation failure after the first
    EXPECT_EQ(Store.Writes, writes);
    EXPECT_EQ(Store.Find(u"Bookmarks")->Data, (std::vector<uint8_t>{3, 0, 0, 0}));
}

TEST_F(SettingsPersistence, UnterminatedFieldsAreWrittenWithinTheirSize) {
    LoadSettings();
    // Filling both arrays leaves no terminator; the written sizes show each write stops at its
    // array's end.
    std::fill(std::begin(AppSettings.SearchString), std::end(AppSettings.SearchString), 'z');
    std::fill(std::begin(AppSettings.Font.FontName), std::end(AppSettings.Font.FontName), u'W');
    SaveAndQuit();
    EXPECT_EQ(Store.Find(u"SearchString")->Data.size(), 34u);
    EXPECT_EQ(Store.Find(u"FontName")->Data.size(), 64u);
}

// What the user sets on purpose is in the store as soon as it is set, so a
// process ended from outside right after it loses nothing; an ended session
// stores the rest (the place in the book) without ending the program.
TEST_F(SettingsPersistence, DeliberateChangesAreStoredAtOnce) {
    int window = 0;
    // Only the address of window is used, as a non-null main window for the bookmark toggles.
    AppSettings.MainWindow = &window;
    Store.PutBytes(u"Bookmarks", {3, 0, 0, 0});
    LoadSettings();

    AppSettings.Lesson = 12;
    ToggleBookmark(IsBookmarked());
    // Lesson 12 is not yet bookmarked, so it is appended after 3: bytes 3,0 then 12,0 then the
    // terminator 0,0.
    EXPECT_EQ(Store.Find(u"Bookmarks")->Data, (std::vector<uint8_t>{3, 0, 12, 0, 0, 0}));
    AppSettings.Lesson = 3;
    // Lesson 3 is bookmarked; answering No to the removal leaves the stored list as it was.
    Fakes.Messages.Answers = {kIdNo};
    ToggleBookmark(IsBookmarked());
    EXPECT_EQ(Store.Find(u"Bookmarks")->Data, (std::vector<uint8_t>{3, 0, 12, 0, 0, 0}));
    Fakes.Messages.Answers = {kIdYes};
    ToggleBookmark(IsBookmarked());
    // Answering Yes removes 3 and stores the shorter list at once.
    EXPECT_EQ(Store.Find(u"Bookmarks")->Data, (std::vector<uint8_t>{12, 0, 0, 0}));

    ApplyChangedSettings({u"Ezra SIL", 20, 1488, 0xD1140840, 12, "abc"});
    // Writes only the face, size and ASCII base.
    StoreFontChoice();
    EXPECT_EQ(StoredString(Store, u"FontName"), u"Ezra SIL");
    EXPECT_EQ(Store.Dword(u"FontSize"), 20u);
    EXPECT_EQ(Store.Dword(u"FontAsciiBase"), 1488u);
    EXPECT_FALSE(Store.Has(u"SearchString")) << "the pattern waits for the exit";
    EXPECT_FALSE(Store.Has(u"Lesson")) << "so does the place in the book";
    StoreFlags();
    EXPECT_EQ(Store.Dword(u"Flags"), 0xD1140840u);
    StorePrintMargins({250, 500, 750, 1000});
    EXPECT_EQ(Store.Dword(u"PrintLeft"), 250u);
    EXPECT_EQ(Store.Dword(u"PrintTop"), 500u);
    EXPECT_EQ(Store.Dword(u"PrintRight"), 750u);
    EXPECT_EQ(Store.Dword(u"PrintBottom"), 1000u);

    // Writes the place in the book and the pattern, quits nothing and leaves the bookmarks
    // allocated.
    StoreSettings();
    EXPECT_EQ(Store.Dword(u"Lesson"), 12u);
    EXPECT_EQ(Store.Find(u"SearchString")->Data, (std::vector<uint8_t>{'a', 'b', 'c', 0}));
    EXPECT_TRUE(Fakes.Shell.Quits.empty()) << "storing is not quitting";
    EXPECT_NE(AppSettings.Bookmarks, nullptr);
}

TEST_F(SettingsPersistence, AFailedWriteChangesNothingTheUserSees) {
    LoadSettings();
    // With every write failing, the in-memory changes still stand, no message is shown and the
    // store stays empty.
    Store.FailWrites = true;
    AppSettings.Lesson = 40;
    ToggleBookmark(IsBookmarked());
    ApplyChangedSettings({u"Ezra SIL", 20, 1488, 0xD1140840, 40, ""});
    StoreFontChoice();
    StoreFlags();
    StoreSettings();

    EXPECT_EQ(IsBookmarked(), 1);
    EXPECT_EQ(FontName(), u"Ezra SIL");
    EXPECT_TRUE(Fakes.Messages.Shown.empty());
    EXPECT_EQ(Store.Values.size(), 0u);
}
