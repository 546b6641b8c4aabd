// Every text a player reads, in every scene of the scene list (prefabs included, as the scenes use
// them): a translated label with its six texts, each drawn in the interface font without a missing
// letter, on one line inside its box at a landscape, a wide phone and a portrait window.
#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include "engine/ComponentAccess.h"
#include "engine/Runtime.h"
#include "engine/UiLayout.h"
#include "platform/ui/SaveNotice.h"
#include "platform/ui/UiFonts.h"
#include "settings/DilSistemim.h"
#include "settings/TusAdlari.h"
#include "store/StoreTestSupport.h"

namespace cd::test {
namespace {

constexpr const char* kLanguages[] = {"Turkish", "English", "German", "Italian", "French", "Portuguese"};

/// The six texts of a translated label, in the order of the language numbers.
template <class T>
std::vector<std::string> TextsOf(const T& c) {
    return {c.MetinTurkce,    c.MetinIngilizce, c.MetinAlmanca,
            c.MetinItalyanca, c.MetinFransizca, c.MetinPortekizce};
}

std::vector<unsigned> CodePoints(const std::string& text);

/// A text a player reads: it has a letter of the Latin alphabets (numbers, arrows, "‹" and "II"
/// need no translation).
bool HasLetter(const std::string& text) {
    for (unsigned c : CodePoints(text)) {
        if ((c < 0x80 && std::isalpha(static_cast<int>(c))) ||
            (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7))
            return true;
    }
    return false;
}

std::vector<unsigned> CodePoints(const std::string& text) {
    std::vector<unsigned> out;
    for (const char* p = text.c_str(); *p;) {
        unsigned c = 0;
        const int n = ImTextCharFromUtf8(&c, p, nullptr);
        if (n <= 0) break;
        out.push_back(c);
        p += n;
    }
    return out;
}

class TranslationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = OpenQuiet(storeDir_.path());
        SavedState::Install(store_.get());
        runtime_.Install();
        const std::filesystem::path root = CITYDRIVE_SOURCE_DIR;
        std::string error;
        ASSERT_TRUE(runtime_.Open({root / "scenes", root / "assets", CITYDRIVE_GENERATED_DIR}, &error))
            << error;
        ASSERT_TRUE(std::filesystem::exists(UiFonts::kFontFile)) << UiFonts::kFontFile;
        font_ = atlas_.AddFontFromFileTTF(UiFonts::kFontFile, 50.0f, nullptr, UiFonts::GlyphRanges());
        ASSERT_NE(font_, nullptr);
        ASSERT_TRUE(atlas_.Build());
    }
    void TearDown() override {
        runtime_.UnloadScene();
        runtime_.Uninstall();
        SavedState::Install(nullptr);
    }

    struct Label {
        std::string where;               ///< scene and object path
        ObjectNode* node;                ///< the label's object
        std::vector<std::string> texts;  ///< the six texts; empty when the label has no translation
    };

    /// Every label, button and placeholder of a scene with a readable text, active or not.
    std::vector<Label> LabelsOf(const std::string& sceneName) {
        std::string error;
        EXPECT_TRUE(runtime_.LoadSceneNow(sceneName, &error)) << error;
        std::map<ObjectNode*, std::vector<std::string>> translated;
        std::vector<ObjectNode*> nodes;
        std::function<void(ObjectNode*)> walk = [&](ObjectNode* n) {
            nodes.push_back(n);
            for (Component* c : n->components) {
                if (auto* t = dynamic_cast<DilSistemim*>(c))
                    translated[t->uiTextDosyasi.node()] = TextsOf(*t);
                if (auto* t = dynamic_cast<DilSistemim1*>(c))
                    translated[t->uiTextDosyasi.node()] = TextsOf(*t);
            }
            for (ObjectNode* child : n->children)
                walk(child);
        };
        for (ObjectNode* root : runtime_.scene()->roots())
            walk(root);
        std::vector<Label> labels;
        for (ObjectNode* n : nodes) {
            if (!n->widget) continue;
            const UiWidget& w = *n->widget;
            const bool readable = w.type == WidgetType::Label || w.type == WidgetType::Button;
            const std::string& shown = w.type == WidgetType::Input ? w.placeholder : w.text;
            if (!(readable || w.type == WidgetType::Input) || !HasLetter(shown)) continue;
            auto it = translated.find(n);
            labels.push_back({sceneName + ": " + SceneObject(n).path(), n,
                              it == translated.end() ? std::vector<std::string>{} : it->second});
        }
        return labels;
    }

    /// Fails on each letter of `text` that the interface font has no glyph for.
    void ExpectGlyphs(const std::string& text, const std::string& where) const {
        for (unsigned c : CodePoints(text)) {
            EXPECT_NE(font_->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                << where << ": the font has no glyph U+" << std::hex << c << " of \"" << text << "\"";
        }
    }

    ScratchDir storeDir_;
    std::unique_ptr<SqliteStore> store_;
    Runtime runtime_;
    ImFontAtlas atlas_;
    ImFont* font_ = nullptr;
};

TEST_F(TranslationsTest, EveryReadableTextHasSixTextsInTheFontThatFitTheirBoxes) {
    const std::vector<glm::vec2> screens = {{1280, 720}, {2400, 1080}, {720, 1280}};
    int labels = 0;
    for (int position = 0; position < runtime_.sceneList().size(); ++position) {
        for (const Label& label : LabelsOf(runtime_.sceneList().name(position))) {
            ++labels;
            if (label.texts.empty()) {
                ADD_FAILURE() << label.where << " (\"" << label.node->widget->text
                              << "\") has no translated label";
                continue;
            }
            const UiWidget& w = *label.node->widget;
            for (int i = 0; i < 6; ++i) {
                // As shown: a text that names bound keys ("{Gaz1}") names the default ones.
                const std::string text = TuslariYaz(label.texts[i], i + 1);
                EXPECT_FALSE(text.empty()) << label.where << ": no " << kLanguages[i] << " text";
                ExpectGlyphs(text, label.where);
                for (glm::vec2 screen : screens) {
                    // As the painter draws it: at the scaled size, inside the box less its padding.
                    const float scale = UiScale(screen);
                    const float pixels = std::max(6.0f, w.fontSize * scale);
                    const float room = WidgetRect(label.node, screen).size().x - 16.0f * scale;
                    const float width = font_->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str()).x;
                    EXPECT_LE(width, room)
                        << label.where << ": " << kLanguages[i] << " \"" << text
                        << "\" does not fit on one line at " << screen.x << "x" << screen.y;
                }
            }
        }
    }
    EXPECT_GT(labels, 100);  // the walk reached the scenes' labels
}

/// The names of keys and gamepad controls on the bindings window's buttons: six texts each, in the font,
/// on one line of the narrowest of those buttons.
TEST_F(TranslationsTest, KeyNamesHaveSixTextsInTheFontThatFitTheBindingButtons) {
    std::string error;
    ASSERT_TRUE(runtime_.LoadSceneNow("AnaMenu", &error)) << error;
    ObjectNode* button = runtime_.scene()->FindPath("Canvas/TusAtamaPenceresi/Gaz/Tus1");
    ASSERT_NE(button, nullptr);
    const glm::vec2 screen(1280, 720);
    const float scale = UiScale(screen);
    const float pixels = std::max(6.0f, button->widget->fontSize * scale);
    const float room = WidgetRect(button, screen).size().x - 16.0f * scale;
    for (const TusAdi& name : TusAdlari()) {
        for (size_t i = 0; i < 6; ++i) {
            const std::string text(name.texts[i]);
            const std::string where = std::string(name.english) + " in " + kLanguages[i];
            EXPECT_FALSE(text.empty()) << where;
            ExpectGlyphs(text, where);
            EXPECT_LE(font_->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str()).x, room)
                << where << ": " << text;
        }
    }
}

/// The texts the window draws itself, outside the scenes: the notice about the saved progress, in every
/// language, each letter in the font and at most three lines across the narrowest window.
TEST_F(TranslationsTest, TheSaveNoticeHasItsLettersInTheFontAndFitsThreeLines) {
    using Trouble = SqliteStore::Trouble;
    for (const Trouble trouble : {Trouble::Unsaved, Trouble::OtherGame, Trouble::NotKept}) {
        for (int language = 1; language <= 6; ++language) {
            const char* text = SaveNoticeText(trouble, language);
            ASSERT_NE(text, nullptr);
            const std::string where = std::string("save notice in ") + kLanguages[language - 1];
            ExpectGlyphs(text, where);
            for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(720, 1280)}) {
                const SaveNoticeMetrics m = SaveNoticeMetricsFor(screen);
                const float height = font_->CalcTextSizeA(m.pixels, FLT_MAX, m.wrap, text).y;
                EXPECT_LE(height, 3.0f * m.pixels * 1.01f) << where << " at " << screen.x << "x" << screen.y;
            }
        }
    }
}

}  // namespace
}  // namespace cd::test
