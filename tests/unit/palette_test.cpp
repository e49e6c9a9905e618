// The palette: night reading's colours are chosen for reading (7:1 and more
// between each text and its background) and by day every colour is the
// design's; a whole article drawn at night, a verse marked and a hit shown,
// asks the palette for every colour it paints; no colour is written outside
// the palette.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "settings/app_settings.h"
#include "store/record_loader.h"
#include "tests/fakes/article_bytes.h"
#include "tests/fakes/fake_text_device.h"
#include "tests/unit/built_book_records.h"
#include "view/article_view.h"
#include "view/letter_codes.h"
#include "view/palette.h"

namespace {
struct Pair {
    const char* Name;
    PaletteRole Fore;
    PaletteRole Back;
};
// Each text and the background it is read on.
constexpr Pair kReadPairs[] = {
    {"text on page", PaletteRole::Text, PaletteRole::Page},
    {"heading on page", PaletteRole::Heading, PaletteRole::Page},
    {"text on the mark's band", PaletteRole::MarkText, PaletteRole::VerseMark},
    {"hit on its highlight", PaletteRole::HitText, PaletteRole::HitBack},
    {"location title on its box", PaletteRole::LocationText, PaletteRole::LocationBack},
    {"text on a list heading", PaletteRole::Text, PaletteRole::ListHeading},
    {"text on the band", PaletteRole::Text, PaletteRole::Band},
    {"wrong answer on the band", PaletteRole::WrongText, PaletteRole::Band},
    {"link on the band", PaletteRole::Link, PaletteRole::Band},
};
}  // namespace

TEST(Palette, NightReadsAtSevenToOneAndDayIsTheDesigns) {
    for (const Pair& pair : kReadPairs) {
        const double ratio = ContrastRatio(SchemeColour(PaletteScheme::Night, pair.Fore),
                                           SchemeColour(PaletteScheme::Night, pair.Back));
        std::printf("night %-28s %5.2f:1\n", pair.Name, ratio);
        EXPECT_GE(ratio, 7.0) << pair.Name;
    }
    // The hit and the mark stand apart from each other and from the page.
    const auto night = [](PaletteRole role) { return SchemeColour(PaletteScheme::Night, role); };
    for (PaletteRole band : {PaletteRole::HitBack, PaletteRole::VerseMark}) {
        EXPECT_NE(night(band), night(PaletteRole::Page));
        EXPECT_GE(ContrastRatio(night(PaletteRole::Text), night(band)), 7.0);
    }
    EXPECT_NE(night(PaletteRole::HitBack), night(PaletteRole::VerseMark));
    EXPECT_NE(night(PaletteRole::HitText), night(PaletteRole::Text));
    std::printf("night hit against mark %.2f:1, hit against page %.2f:1, mark against page %.2f:1\n",
                ContrastRatio(night(PaletteRole::HitBack), night(PaletteRole::VerseMark)),
                ContrastRatio(night(PaletteRole::HitBack), night(PaletteRole::Page)),
                ContrastRatio(night(PaletteRole::VerseMark), night(PaletteRole::Page)));
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_EQ(SchemeColour(PaletteScheme::Day, PaletteRole::Page), kWhite);
    EXPECT_EQ(SchemeColour(PaletteScheme::Day, PaletteRole::Text), kBlack);
    EXPECT_EQ(SchemeColour(PaletteScheme::Day, PaletteRole::Heading), kBlue);
    EXPECT_EQ(SchemeColour(PaletteScheme::Day, PaletteRole::HitBack), kYellow);
    EXPECT_EQ(SchemeColour(PaletteScheme::Day, PaletteRole::VerseMark), kVerseMarkColour);
    {
        const ScopedDayPalette printing;
        EXPECT_EQ(PaletteColour(PaletteRole::Page), kWhite);
    }
}

// Colours are written in the palette alone: a colour made from numbers
// anywhere else in the program's sources is one the palette does not know.
TEST(Palette, NoColourIsWrittenOutsideThePalette) {
    const std::filesystem::path root(ORVENDEL_SOURCE_DIR);
    const std::regex literal(R"((MakeColour|RGB)\s*\(\s*\d)");
    std::set<std::string> found;
    for (const char* folder : {"app", "platform", "settings", "view", "store", "toc", "search", "output", "dialogs",
                               "verses", "study", "portions"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name == "palette.h" || name == "palette.cpp") continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const std::string source = text.str();
            if (std::regex_search(source, literal)) found.insert(std::filesystem::relative(entry.path(), root).string());
        }
    }
    EXPECT_TRUE(found.empty()) << "colours written outside the palette in " << found.size() << " files, first "
                               << (found.empty() ? "" : *found.begin());
}

namespace {
class NightArticle : public BuiltBookTest {
protected:
    void TearDown() override {
        ShowPaletteScheme(PaletteScheme::Day);
        if (view_) DestroyArticleView(view_, kReleaseView);
        BuiltBookTest::TearDown();
    }
    FakeTextDevice device_;
    ArticleView* view_ = nullptr;
};
}  // namespace

// Genesis 1 at night, and in a high-contrast scheme of the system's, with a
// verse marked and a hit: every colour painted is the scheme's, none the
// day's white or black; the system's marked lines take the selection's
// letters.
TEST_F(NightArticle, EveryColourOfAWholeArticleComesFromTheSchemeShown) {
    const FontSpec font = TestFontSpec(u"Ezra SIL", 12);
    const Rect area{0, 0, 600, 20000};
    view_ = CreateArticleView(&device_, &area, &font, 16);
    uint32_t length = 0;
    uint8_t* bytes = LoadRecord(1, nullptr, &length);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(LayoutSizedArticle(view_, bytes, length + kRecordTerminators, kReleasePrevious), kLayoutDone);
    view_->MarkStart = 200;
    view_->MarkEnd = 400;
    view_->MatchStart = 600;
    view_->MatchEnd = 604;
    // A system scheme as high contrast gives it: a navy window with yellow
    // letters, a cyan selection with black ones, a green link.
    const Colour navy = MakeColour(16, 32, 80), yellow = MakeColour(255, 255, 0), cyan = MakeColour(0, 255, 255),
                 green = MakeColour(0, 200, 0), face = MakeColour(8, 8, 8);
    Colour system[kPaletteRoleCount];
    for (size_t role = 0; role < kPaletteRoleCount; ++role) system[role] = yellow;
    for (PaletteRole role : {PaletteRole::Page, PaletteRole::HitText, PaletteRole::LocationBack,
                             PaletteRole::LocationMiddle, PaletteRole::ListHeading})
        system[size_t(role)] = navy;
    system[size_t(PaletteRole::VerseMark)] = cyan;
    system[size_t(PaletteRole::MarkText)] = kBlack;
    system[size_t(PaletteRole::HitBack)] = green;
    system[size_t(PaletteRole::Link)] = green;
    system[size_t(PaletteRole::Band)] = face;
    SetSystemPalette(system);
    for (PaletteScheme scheme : {PaletteScheme::Night, PaletteScheme::System}) {
        SCOPED_TRACE(scheme == PaletteScheme::Night ? "night" : "system");
        ShowPaletteScheme(scheme);
        device_.ClearRecording();
        DrawArticleView(view_, kErase);
        std::set<Colour> shown;
        for (size_t role = 0; role < kPaletteRoleCount; ++role) shown.insert(SchemeColour(scheme, PaletteRole(role)));
        ASSERT_GT(device_.Runs.size(), 20u);
        EXPECT_TRUE(device_.WhiteFills.empty());
        EXPECT_TRUE(device_.BlackRectangles.empty());
        std::set<Colour> texts, backs, onMark;
        for (const DrawnRun& run : device_.Runs) {
            EXPECT_TRUE(shown.count(run.TextColour)) << std::hex << run.TextColour;
            EXPECT_TRUE(shown.count(run.BackColour)) << std::hex << run.BackColour;
            texts.insert(run.TextColour);
            backs.insert(run.BackColour);
            if (run.BackColour == SchemeColour(scheme, PaletteRole::VerseMark)) onMark.insert(run.TextColour);
        }
        for (const ColouredRect& fill : device_.SolidFills) EXPECT_TRUE(shown.count(fill.Paint)) << std::hex << fill.Paint;
        // The text and the hit; the page and the mark's band.
        EXPECT_TRUE(texts.count(SchemeColour(scheme, PaletteRole::Text)));
        EXPECT_TRUE(texts.count(SchemeColour(scheme, PaletteRole::HitText)));
        EXPECT_TRUE(backs.count(SchemeColour(scheme, PaletteRole::VerseMark)));
        EXPECT_TRUE(backs.count(SchemeColour(scheme, PaletteRole::Page)));
        EXPECT_EQ(onMark, std::set<Colour>{SchemeColour(scheme, PaletteRole::MarkText)});
    }
}
