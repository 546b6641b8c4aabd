/*
 * Paints the simulated ads over the game's frame and lets the player close them. Both Interact and
 * Draw start from a fresh AdScreen snapshot of SimulatedAds, so the overlay keeps no state of its
 * own: Interact decides whether an ad takes the input and passes a close on, Draw later paints
 * what is left. A full-screen ad wins over the banner. Hit test and painting share one function
 * for the close button's rectangle, so both calls need the same screen size.
 */
#include "platform/ads/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "engine/UiLayout.h"

namespace cd {

namespace {

/// The networks' texts in the six interface languages, in the order of "DilAyari" 1 to 6.
struct AdTexts {
    const char* ad;
    const char* testAd;
    const char* close;
    const char* rewardIn;  ///< followed by the seconds left
    const char* seconds;
    const char* rewardEarned;
    const char* closeLoses;
};

// A row's position is the language number less one, so the order is fixed; the first row also
// serves when no usable language is saved.
constexpr AdTexts kTexts[] = {
    {"Reklam", "Test reklamı", "Kapat", "Ödüle", "sn", "Ödül kazanıldı", "Şimdi kapatırsan ödül yok"},
    {"Advertisement", "Test ad", "Close", "Reward in", "s", "Reward earned",
     "Close now and you get no reward"},
    {"Werbung", "Testanzeige", "Schließen", "Belohnung in", "s", "Belohnung erhalten",
     "Jetzt schließen: keine Belohnung"},
    {"Pubblicità", "Annuncio di prova", "Chiudi", "Premio tra", "s", "Premio ottenuto",
     "Chiudi ora e perdi il premio"},
    {"Publicité", "Annonce test", "Fermer", "Récompense dans", "s", "Récompense obtenue",
     "Fermer maintenant : pas de récompense"},
    {"Publicidade", "Anúncio de teste", "Fechar", "Recompensa em", "s", "Recompensa obtida",
     "Fechar agora: sem recompensa"},
};

// Language 2 gives row 1; 0, 7 or a negative number gives row 0, so the index stays inside the
// table. Without an installed SavedState the setting is not read at all.
const AdTexts& Texts() {
    const int32_t language = SavedState::Installed() ? SavedState::ReadInt(keys::DilAyari) : 0;
    return kTexts[language >= 1 && language <= 6 ? language - 1 : 0];
}

struct Box {
    ImVec2 min, max;
    bool Contains(ImVec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Sits in the top right corner with the same margin on both sides: at scale 1 on a screen 1920
// wide it spans x 1624 to 1884 and y 36 to 120.
Box CloseButton(glm::vec2 screen) {
    const float s = UiScale(screen);
    const ImVec2 size(260.0f * s, 84.0f * s);
    const float margin = 36.0f * s;
    return {ImVec2(screen.x - margin - size.x, margin), ImVec2(screen.x - margin, margin + size.y)};
}

// `centre` is the middle of the text, measured with the font and size it is drawn with; the huge
// width and zero wrap keep it from being broken into lines.
void Text(ImDrawList& list, const UiFonts& fonts, float pixels, ImVec2 centre, ImU32 colour,
          const char* text) {
    ImFont* font = fonts.For(pixels);
    const ImVec2 size = font->CalcTextSizeA(pixels, 1e9f, 0.0f, text);
    list.AddText(font, pixels, ImVec2(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f), colour, text);
}

void Banner(ImDrawList& list, const UiFonts& fonts, const AdScreen& ad, glm::vec2 screen, const AdTexts& t) {
    const float h = AdOverlay::BannerHeight(screen);
    list.AddRectFilled(ImVec2(0, 0), ImVec2(screen.x, h), IM_COL32(250, 246, 232, 255));
    list.AddLine(ImVec2(0, h), ImVec2(screen.x, h), IM_COL32(200, 190, 160, 255), 2.0f);
    const float pixels = h * 0.42f;
    ImFont* font = fonts.For(pixels);
    const ImVec2 tag = font->CalcTextSizeA(pixels * 0.8f, 1e9f, 0.0f, t.ad);
    const float pad = h * 0.2f;
    // The box leaves half a pad on either side of the label: it starts at 1 pad, the text at 1.5,
    // and it ends at 2 pads plus the text's width.
    list.AddRectFilled(ImVec2(pad, (h - tag.y) * 0.5f - 3), ImVec2(pad * 2 + tag.x, (h + tag.y) * 0.5f + 3),
                       IM_COL32(240, 180, 30, 255), 4.0f);
    list.AddText(font, pixels * 0.8f, ImVec2(pad * 1.5f, (h - tag.y) * 0.5f), IM_COL32(40, 30, 10, 255),
                 t.ad);
    const std::string line = std::string(t.testAd) + "  ·  " + ad.bannerUnit;
    Text(list, fonts, pixels, ImVec2(screen.x * 0.5f, h * 0.5f), IM_COL32(50, 55, 70, 255), line.c_str());
}

void FullScreen(ImDrawList& list, const UiFonts& fonts, const AdScreen& ad, glm::vec2 screen,
                const AdTexts& t) {
    const float s = UiScale(screen);
    const bool video = ad.full == AdScreen::Full::RewardedVideo;
    // Painted first and fully opaque, since later calls land on top and the game must not show
    // through.
    list.AddRectFilled(ImVec2(0, 0), ImVec2(screen.x, screen.y),
                       video ? IM_COL32(8, 10, 16, 255) : IM_COL32(22, 58, 96, 255));
    const ImVec2 centre(screen.x * 0.5f, screen.y * 0.5f);
    if (!video) {
        // A card of an advertiser's own, the unit it came from under it.
        const ImVec2 half(640.0f * s, 300.0f * s);
        list.AddRectFilled(ImVec2(centre.x - half.x, centre.y - half.y),
                           ImVec2(centre.x + half.x, centre.y + half.y), IM_COL32(250, 246, 232, 255),
                           24.0f * s);
        Text(list, fonts, 96.0f * s, ImVec2(centre.x, centre.y - 90.0f * s), IM_COL32(22, 58, 96, 255), t.ad);
        Text(list, fonts, 40.0f * s, ImVec2(centre.x, centre.y + 40.0f * s), IM_COL32(60, 65, 80, 255),
             t.testAd);
        Text(list, fonts, 30.0f * s, ImVec2(centre.x, centre.y + 120.0f * s), IM_COL32(110, 115, 130, 255),
             ad.fullUnit.c_str());
        if (ad.testMode) {
            const ImVec2 at(centre.x + half.x - 150.0f * s, centre.y - half.y + 24.0f * s);
            list.AddRectFilled(at, ImVec2(at.x + 126.0f * s, at.y + 52.0f * s), IM_COL32(200, 40, 40, 255),
                               8.0f * s);
            Text(list, fonts, 32.0f * s, ImVec2(at.x + 63.0f * s, at.y + 26.0f * s),
                 IM_COL32(255, 255, 255, 255), "TEST");
        }
    } else {
        // The video: a countdown to the reward and its progress along the bottom.
        const double total = ad.shownSeconds + ad.videoLeft;
        // The total stays at the video's length while it plays: 12 s shown and 18 s left fill
        // 12/30, or 0.4. Once nothing is left the fraction stays 1, and a total of zero counts as
        // done instead of dividing by zero.
        const float done = total > 0 ? static_cast<float>(ad.shownSeconds / total) : 1.0f;
        char line[96];
        // The seconds are rounded up, so 4.2 s left reads 5 and the count does not reach 0 while
        // time remains.
        if (ad.rewardEarned)
            std::snprintf(line, sizeof line, "%s", t.rewardEarned);
        else
            std::snprintf(line, sizeof line, "%s %d %s", t.rewardIn,
                          static_cast<int>(std::ceil(ad.videoLeft)), t.seconds);
        Text(list, fonts, 50.0f * s, ImVec2(centre.x, centre.y - 200.0f * s), IM_COL32(170, 180, 200, 255),
             t.ad);
        Text(list, fonts, 104.0f * s, centre,
             ad.rewardEarned ? IM_COL32(120, 220, 120, 255) : IM_COL32(255, 210, 60, 255), line);
        if (!ad.rewardEarned)
            Text(list, fonts, 34.0f * s, ImVec2(centre.x, centre.y + 140.0f * s),
                 IM_COL32(150, 155, 170, 255), t.closeLoses);
        const float y = screen.y - 60.0f * s;
        list.AddRectFilled(ImVec2(80.0f * s, y), ImVec2(screen.x - 80.0f * s, y + 14.0f * s),
                           IM_COL32(60, 64, 80, 255), 7.0f * s);
        list.AddRectFilled(ImVec2(80.0f * s, y),
                           ImVec2(80.0f * s + (screen.x - 160.0f * s) * done, y + 14.0f * s),
                           IM_COL32(255, 210, 60, 255), 7.0f * s);
    }
    // Interact checks the same flag, so hitting the place of a button that is not drawn closes
    // nothing.
    if (!ad.closable) return;
    const Box close = CloseButton(screen);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const bool hovered = close.Contains(mouse);
    list.AddRectFilled(close.min, close.max, hovered ? IM_COL32(90, 96, 115, 240) : IM_COL32(50, 54, 68, 230),
                       12.0f * s);
    const std::string label = std::string("× ") + t.close;
    Text(list, fonts, 38.0f * s,
         ImVec2((close.min.x + close.max.x) * 0.5f, (close.min.y + close.max.y) * 0.5f),
         IM_COL32(255, 255, 255, 255), label.c_str());
}

}  // namespace

float AdOverlay::BannerHeight(glm::vec2 screen) {
    // A height of 1080 gives 70.2, rounded to 70; 400 gives 26, raised to 32; 1440 gives 94, cut
    // to 90.
    return std::clamp(std::round(screen.y * 0.065f), 32.0f, 90.0f);
}

bool AdOverlay::Interact(SimulatedAds& ads, glm::vec2 screen, bool back) {
    const AdScreen ad = ads.Screen();
    if (ad.full == AdScreen::Full::None) return false;
    const bool clicked = ImGui::IsMouseReleased(ImGuiMouseButton_Left) &&
                         CloseButton(screen).Contains(ImGui::GetIO().MousePos);
    if (ad.closable && (clicked || back)) ads.CloseFullScreen();
    // True even in the frame that closes the ad, so the click or back key that closed it does not
    // also reach the game.
    return true;
}

void AdOverlay::Draw(const SimulatedAds& ads, glm::vec2 screen, const UiFonts& fonts) const {
    const AdScreen ad = ads.Screen();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const AdTexts& t = Texts();
    if (ad.full != AdScreen::Full::None)
        FullScreen(list, fonts, ad, screen, t);
    else if (ad.banner)
        Banner(list, fonts, ad, screen, t);
}

}  // namespace cd
