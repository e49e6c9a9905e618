/*
 * Moves AppSettings to and from the settings store. LoadSettings reads each value once, turning
 * out-of-range ones into none or the default, then loads glyph bitmaps and bookmarks and sets
 * SettingsLoaded last. WriteSettings writes at shutdown. StoreFontChoice, StoreFlags and
 * StoreMarks write single changes at once, and only after SettingsLoaded is set. Empty or zero
 * font, search and article fields are not written, so the stored ones are kept.
 */
#include "settings/settings_persistence.h"

#include <vector>

#include "platform/allocation.h"
#include "platform/ports.h"
#include "platform/record_source.h"
#include "settings/app_settings.h"
#include "settings/bookmarks.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"

namespace {

// Characters the name may have, leaving the field's last element for the NUL.
constexpr int kFontNameLength = sizeof AppSettings.Font.FontName / sizeof(char16_t) - 1;

void LoadFontName() {
    char16_t* stored = ReadString(kValueFontName);
    if (!stored) return;
    // An empty stored name keeps the current face; longer names are cut to kFontNameLength.
    if (stored[0]) {
        int length = 0;
        while (length < kFontNameLength && stored[length]) {
            AppSettings.Font.FontName[length] = stored[length];
            ++length;
        }
        AppSettings.Font.FontName[length] = 0;
    }
    PlainFree(stored);
}

void WriteFontValues() {
    // Forces the NUL in case a dialog filled the whole field.
    AppSettings.Font.FontName[kFontNameLength] = 0;
    if (AppSettings.Font.FontName[0]) WriteString(kValueFontName, AppSettings.Font.FontName);
    if (AppSettings.Font.FontSize) WriteDword(kValueFontSize, uint32_t(AppSettings.Font.FontSize));
    if (AppSettings.Font.FontAsciiBase)
        WriteDword(kValueFontAsciiBase, uint32_t(AppSettings.Font.FontAsciiBase));
}

}  // namespace

void LoadSettings() {
    LoadFontName();
    ReadByteString(kValueSearchString, AppSettings.SearchString, kSearchStringSize);

    int32_t fontSize = int32_t(ReadDword(kValueFontSize, 0));
    // A negative size, including a huge stored number cast to int, or one above kMaxFontSize
    // becomes 0; 1200 reads as 0.
    AppSettings.Font.FontSize = (fontSize >= 0 && fontSize <= kMaxFontSize) ? fontSize : 0;
    AppSettings.Font.FontAsciiBase = int32_t(ReadDword(kValueFontAsciiBase, uint32_t(kDefaultFontAsciiBase)));
    // Only the low 16 bits of the two positions are meaningful.
    AppSettings.LastPosition = uint16_t(ReadDword(kValueLastPosition, 0));
    AppSettings.Flags = ReadDword(kValueFlags, kDefaultFlags);
    AppSettings.Lesson = uint16_t(ReadDword(kValueLesson, 0));
    // A number that names no article is taken as none stored, so start-up
    // shows the first article instead of failing at every start.
    if (AppSettings.Lesson > kArticleCount) {
        AppSettings.Lesson = 0;
        AppSettings.LastPosition = 0;
    }

    AppSettings.Marks = ReadMarksSetting();

    if (Ports.Shell) Ports.Shell->LoadGlyphBitmaps();
    LoadBookmarks();
    // Set last, so nothing is written unless every value above was read.
    AppSettings.SettingsLoaded = true;
}

int32_t ReadSurroundingGutter() {
    return int32_t(ReadDwordFrom(kMakerKey, kValueSurroundingGutter, uint32_t(kDefaultSurroundingGutter)));
}

void WriteSettings(const uint32_t* lastPosition) {
    // The fields are filled by dialogs; make sure each ends inside its field.
    AppSettings.SearchString[kSearchStringSize - 1] = 0;

    if (AppSettings.SearchString[0]) WriteByteString(kValueSearchString, AppSettings.SearchString);
    WriteFontValues();
    if (lastPosition) WriteDword(kValueLastPosition, *lastPosition);
    WriteDword(kValueFlags, AppSettings.Flags);
    // Lesson 0 means none, so the stored article is kept.
    if (AppSettings.Lesson) WriteDword(kValueLesson, AppSettings.Lesson);
}

void StoreFontChoice() {
    if (AppSettings.SettingsLoaded) WriteFontValues();
}

void StoreFlags() {
    if (AppSettings.SettingsLoaded) WriteDword(kValueFlags, AppSettings.Flags);
}

uint32_t ReadMarksSetting() {
    uint32_t type = 0;
    std::vector<uint8_t> data;
    // Read as raw data so the type can be checked; a missing store port or a failed read gives the
    // default.
    if (!Ports.Store || !Ports.Store->Read(kProgramKey, kValueMarks, &type, &data)) return kDefaultMarks;
    if (type != kValueDword || data.size() != 4) return kDefaultMarks;
    // Little-endian from the stored bytes: 02 00 00 00 gives 2.
    const uint32_t value = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                           uint32_t(data[3]) << 24;
    // Any value above 2, such as 5, falls back to the default.
    return value <= kDefaultMarks ? value : kDefaultMarks;
}

void StoreMarks() {
    if (AppSettings.SettingsLoaded) WriteDword(kValueMarks, AppSettings.Marks);
}
