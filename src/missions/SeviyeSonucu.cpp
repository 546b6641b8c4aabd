/*
 * Fills in the completion panel and starts the next level from it. Both the button's visibility
 * and its action go through CurrentLevel and NextLevel, which read the saved keys afresh, so they
 * follow one rule. The completion step writes the unlock key before it calls Goster, so a level it
 * has just unlocked already counts.
 */
#include "missions/SeviyeSonucu.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"
#include "menus/PlayPause.h"
#include "missions/GorevScripti.h"
#include "missions/GorevSecimi.h"
#include "missions/GorevTamamlama.h"
#include "parking/GorevSecPark.h"

namespace cd {

namespace {

/// The level in play and its list: the city missions' or the parking missions'.
struct LevelInPlay {
    bool parking = false;
    int number = 0;  ///< 0 outside a level
};

// The city key is tested first and decides if both keys read 1. With neither at 1, number stays 0
// and NextLevel returns 0.
LevelInPlay CurrentLevel() {
    if (SavedState::ReadInt(keys::GorevSistemi) == 1) return {false, SavedState::ReadInt(keys::gorev)};
    if (SavedState::ReadInt(keys::ParkSistemi) == 1) return {true, SavedState::ReadInt(keys::parkgorev)};
    return {};
}

/// The level after the one in play, while there is one and its list shows it; 0 otherwise.
int NextLevel(const LevelInPlay& level) {
    // After level 30 next is 31, above kLevelCount, so the result is 0 before any lock key is
    // read.
    const int next = level.number + 1;
    if (level.number < 1 || next > keys::kLevelCount) return 0;
    const std::string_view lock = level.parking ? keys::ParkGorevKilit(next) : keys::GorevKilit(next);
    return SavedState::ReadInt(lock) != 0 ? next : 0;
}

}  // namespace

void SeviyeSonucu::Goster(const GorevTamamlamaAlanlari& level) {
    OdulYazisi.SetText("+" + std::to_string(level.ParaOdulu));
    // The clock is looked up on the level's own object, so a null result means a level without
    // one.
    const auto* clock = level.DevredekiGorevObjesi.GetComponent<GorevScripti>();
    SureSatiri.SetActive(clock != nullptr);
    if (clock) {
        char text[32];
        // A win in the frame that takes the timer to -0.01 shows as zero, not as a negative time.
        SureYazisi.SetText(FormatClock(std::max(clock->timer, 0.0f), text));
    }
    SonrakiSeviyeButonu.SetActive(NextLevel(CurrentLevel()) != 0);
}

void SeviyeSonucu::SonrakiSeviye() {
    const LevelInPlay level = CurrentLevel();
    const int next = NextLevel(level);
    if (next == 0) return;
    {
        SavedState::Batch choice;
        if (level.parking)
            ParkingMissionsKind::WriteChoice(next);
        else
            CityMissionsKind::WriteChoice(next);
    }
    ResumePlay();
    Loading.SetActive(true);
    LoadScene(scenes::Sehir);
}

CD_REGISTER_COMPONENT(SeviyeSonucu);

}  // namespace cd
