/*
 * Drives the main menu as a set of panels switched on and off by button operations, plus the saved
 * keys that tell a driving scene which mode to run. Start resets those keys, so it must run before
 * a button is pressed. Buttons that lead to driving go through CarGuard, which reads the two car
 * keys and then either calls a private action or shows the refusal panel. The actions load a scene
 * behind the loading overlay or open a mission list. The larger panel changes go through Set,
 * which works from a table of panels and wanted states.
 */
#include "menus/AnaMenu.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"

namespace cd {

// The strings are the names scenes use for these members, so renaming a member in C++ must leave
// its string as it is.
void AnaMenu::Describe(ClassBuilder<AnaMenu>& c) {
    c.Field("YetersizParaPanel", &AnaMenu::YetersizParaPanel);
    c.Field("ArabaSecmedin", &AnaMenu::ArabaSecmedin);
    c.Field("AnaMenu1", &AnaMenu::AnaMenu1);
    c.Field("GarajAC", &AnaMenu::GarajAC);
    c.Field("GorevlerMenu", &AnaMenu::GorevlerMenu);
    c.Field("AyarlarMenu", &AnaMenu::AyarlarMenu);
    c.Field("Hakkinda", &AnaMenu::Hakkinda);
    c.Field("CikisOnayi", &AnaMenu::CikisOnayi);
    c.Field("Market", &AnaMenu::Market);
    c.Field("Loading", &AnaMenu::Loading);
    c.Field("ParkModuMenu", &AnaMenu::ParkModuMenu);
    c.Field("GrafikAyari", &AnaMenu::GrafikAyari);
    c.Field("PerformansAyari", &AnaMenu::PerformansAyari);
    c.Field("KontrolAyari", &AnaMenu::KontrolAyari);
    c.Field("DilAyari", &AnaMenu::DilAyari);
    c.Field("GarajAcMenu", &AnaMenu::GarajAcMenu);
    c.Field("ModifiyePaneli", &AnaMenu::ModifiyePaneli);
    c.Field("ArabaSecimMenusu", &AnaMenu::ArabaSecimMenusu);
    c.Field("RenkModifiyesi", &AnaMenu::RenkModifiyesi);
    c.Field("PlakaModifiyesi", &AnaMenu::PlakaModifiyesi);
    c.Field("SpoilerModifiyesi", &AnaMenu::SpoilerModifiyesi);
    c.Field("ArabaUIAc1", &AnaMenu::ArabaUIAc1);
    c.Field("ArabaUIAc2", &AnaMenu::ArabaUIAc2);
    c.Field("ArabaUIAc22", &AnaMenu::ArabaUIAc22);
    c.Field("ArabaUIAc3", &AnaMenu::ArabaUIAc3);
    c.Field("ArabaUIAc4", &AnaMenu::ArabaUIAc4);
    c.Field("ArabaUIAc5", &AnaMenu::ArabaUIAc5);
    c.Field("ArabaUIAc6", &AnaMenu::ArabaUIAc6);
    c.Field("ArabaUIAc7", &AnaMenu::ArabaUIAc7);

    // The actions behind CarGuard (DriveInCity, DriveInTestArea, OpenCityList, OpenParkingList)
    // are not registered here, so a button reaches them only through the guarded operations.
    c.Operation("Basla", &AnaMenu::Basla);
    c.Operation("TestAlanii", &AnaMenu::TestAlanii);
    c.Operation("GoreveMenusuAc", &AnaMenu::GoreveMenusuAc);
    c.Operation("ParkModuMenusunuAc", &AnaMenu::ParkModuMenusunuAc);
    c.Operation("ArabaSecmedinPanelButon", &AnaMenu::ArabaSecmedinPanelButon);
    c.Operation("MarketiAc", &AnaMenu::MarketiAc);
    c.Operation("ArabaSecimPaneli", &AnaMenu::ArabaSecimPaneli);
    c.Operation("ModifiyeAC", &AnaMenu::ModifiyeAC);
    c.Operation("GarajiAC", &AnaMenu::GarajiAC);
    c.Operation("AyarlarAc", &AnaMenu::AyarlarAc);
    c.Operation("HakkindaAc", &AnaMenu::HakkindaAc);
    c.Operation("HakkindaKapat", &AnaMenu::HakkindaKapat);
    c.Operation("Grafik", &AnaMenu::Grafik);
    c.Operation("Performans", &AnaMenu::Performans);
    c.Operation("Kontrol", &AnaMenu::Kontrol);
    c.Operation("Dil", &AnaMenu::Dil);
    c.Operation("Geri", &AnaMenu::Geri);
    c.Operation("ModifiyeRenk", &AnaMenu::ModifiyeRenk);
    c.Operation("ModifiyePlaka", &AnaMenu::ModifiyePlaka);
    c.Operation("ModifiyeSpoiler", &AnaMenu::ModifiyeSpoiler);
    c.Operation("CikisSor", &AnaMenu::CikisSor);
    c.Operation("CikisVazgec", &AnaMenu::CikisVazgec);
    c.Operation("Cikis", &AnaMenu::Cikis);
    c.Operation("TeskFace", &AnaMenu::TeskFace);
    c.Operation("TeskInstagramm", &AnaMenu::TeskInstagramm);
}

void AnaMenu::Start() {
    // Every visit to the menu makes car 1 a selected car and marks a car as owned and selected, so
    // the car guard passes; only a key that something else set to 0 makes it refuse.
    SavedState::Batch visit;
    SavedState::WriteInt(keys::GolfSec(1), 1);
    SavedState::WriteInt(keys::ArabaSatinSecildimi, 1);
    SavedState::WriteInt(keys::ArabaSatinAlindimi, 1);
    // PauseMenu's way back to the menu clears the two mode keys but leaves "gorev" set, so this is
    // where the mission number goes back to 0.
    SavedState::WriteInt(keys::GorevSistemi, 0);
    SavedState::WriteInt(keys::ParkSistemi, 0);
    SavedState::WriteInt(keys::gorev, 0);
}

// ---- Guarded buttons ----------------------------------------------------------------------------

void AnaMenu::CarGuard(void (AnaMenu::*action)()) {
    // Exactly 1 in both keys lets the action run, and exactly 0 in either one refuses. With owned
    // 1 and selected 0, only the second test fires; with both 0, the second and third both fire,
    // and activating the panel twice changes nothing. Code that writes these keys must keep to 0
    // and 1, since another value matches none of the tests on that key. The actions used here
    // leave both keys alone, so a press that ran its action is not refused further down.
    if (SavedState::ReadInt(keys::ArabaSatinAlindimi) == 1 &&
        SavedState::ReadInt(keys::ArabaSatinSecildimi) == 1) {
        (this->*action)();
    }
    if (SavedState::ReadInt(keys::ArabaSatinSecildimi) == 0) {
        ArabaSecmedin.SetActive(true);
        Log("Araba Satın Alınmadı");
    }
    if (SavedState::ReadInt(keys::ArabaSatinAlindimi) == 0) {
        ArabaSecmedin.SetActive(true);
        Log("Araba secilmedi");
    }
}

// Start has already written the same zeros; repeating them here means free drive does not depend
// on what was written since the menu opened.
void AnaMenu::ClearPlayMode() {
    SavedState::Batch mode;
    SavedState::WriteInt(keys::GorevSistemi, 0);
    SavedState::WriteInt(keys::ParkSistemi, 0);
    SavedState::WriteInt(keys::gorev, 0);
}

// The overlay goes on before the load is requested. The load takes effect only after the button's
// operation has returned, so this scene is still there to show it.
void AnaMenu::ShowLoadingAndLoad(std::string_view scene) {
    Loading.SetActive(true);
    LoadScene(scene);
}

// The mode keys are written before the guard, so they stay written even when it refuses.
void AnaMenu::Basla() {
    ClearPlayMode();
    // The action is passed as a member pointer, so nothing is loaded unless the guard calls it.
    CarGuard(&AnaMenu::DriveInCity);
}

void AnaMenu::TestAlanii() {
    ClearPlayMode();
    CarGuard(&AnaMenu::DriveInTestArea);
}

// The two list buttons write no mode key: they only open a list, and the keys stay as they were.
void AnaMenu::GoreveMenusuAc() {
    CarGuard(&AnaMenu::OpenCityList);
}
void AnaMenu::ParkModuMenusunuAc() {
    CarGuard(&AnaMenu::OpenParkingList);
}

void AnaMenu::DriveInCity() {
    ShowLoadingAndLoad(scenes::Sehir);
}
void AnaMenu::DriveInTestArea() {
    ShowLoadingAndLoad(scenes::TestAlani);
}

// Panels outside these six, such as ArabaSecimMenusu or ModifiyePaneli, keep their state.
void AnaMenu::OpenCityList() {
    Set({{&AnaMenu::GarajAC, false},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::GorevlerMenu, true},
         {&AnaMenu::Market, false},
         {&AnaMenu::ParkModuMenu, false}});
}

// Names the same six panels as OpenCityList, so opening one list closes the other.
void AnaMenu::OpenParkingList() {
    Set({{&AnaMenu::GarajAC, false},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ParkModuMenu, true},
         {&AnaMenu::Market, false}});
}

// ---- Panel switches -----------------------------------------------------------------------------

void AnaMenu::Set(std::initializer_list<Switch> switches) {
    // Each entry holds a pointer to a member, resolved on this object, so the tables need no panel
    // instance. If a panel were listed twice, the later entry would win.
    for (const Switch& s : switches)
        (this->*s.panel).SetActive(s.on);
}

// Besides Geri, this is the only switch that hides YetersizParaPanel, so the shop opens without an
// old shortage notice.
void AnaMenu::MarketiAc() {
    Set({{&AnaMenu::Market, true},
         {&AnaMenu::GarajAC, false},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ArabaSecimMenusu, false},
         {&AnaMenu::ModifiyePaneli, false},
         {&AnaMenu::GarajAcMenu, false},
         {&AnaMenu::YetersizParaPanel, false},
         {&AnaMenu::ParkModuMenu, false}});
}

// This switch, ModifiyeAC, GarajiAC and AyarlarAc name the same nine panels and turn on exactly
// one. A new panel of this level has to be added to all four lists, and to Geri, or it stays open
// behind the others.
void AnaMenu::ArabaSecimPaneli() {
    Set({{&AnaMenu::GarajAC, false},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ArabaSecimMenusu, true},
         {&AnaMenu::ModifiyePaneli, false},
         {&AnaMenu::GarajAcMenu, false},
         {&AnaMenu::Market, false},
         {&AnaMenu::ParkModuMenu, false}});
}

void AnaMenu::ModifiyeAC() {
    Set({{&AnaMenu::GarajAC, false},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ArabaSecimMenusu, false},
         {&AnaMenu::ModifiyePaneli, true},
         {&AnaMenu::GarajAcMenu, false},
         {&AnaMenu::Market, false},
         {&AnaMenu::ParkModuMenu, false}});
}

// Turns on GarajAcMenu; GarajAC is a different panel despite the similar name, and is turned off.
void AnaMenu::GarajiAC() {
    Set({{&AnaMenu::GarajAC, false},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ArabaSecimMenusu, false},
         {&AnaMenu::ModifiyePaneli, false},
         {&AnaMenu::GarajAcMenu, true},
         {&AnaMenu::Market, false},
         {&AnaMenu::ParkModuMenu, false}});
}

// Leaves the four settings sub-panels alone, so the one chosen last is still the active one.
void AnaMenu::AyarlarAc() {
    Set({{&AnaMenu::GarajAC, false},
         {&AnaMenu::AyarlarMenu, true},
         {&AnaMenu::AnaMenu1, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ArabaSecimMenusu, false},
         {&AnaMenu::ModifiyePaneli, false},
         {&AnaMenu::GarajAcMenu, false},
         {&AnaMenu::Market, false},
         {&AnaMenu::ParkModuMenu, false}});
}

// The only switch that hides the eight per-car panels.
void AnaMenu::Geri() {
    // Returns to the main panel in one step from wherever the player is. Hakkinda, CikisOnayi and
    // ArabaSecmedin are not in the list because each has its own closing operation.
    Set({{&AnaMenu::AnaMenu1, true},
         {&AnaMenu::AyarlarMenu, false},
         {&AnaMenu::GarajAC, false},
         {&AnaMenu::GorevlerMenu, false},
         {&AnaMenu::ArabaSecimMenusu, false},
         {&AnaMenu::ModifiyePaneli, false},
         {&AnaMenu::GarajAcMenu, false},
         {&AnaMenu::Market, false},
         {&AnaMenu::YetersizParaPanel, false},
         {&AnaMenu::ParkModuMenu, false},
         {&AnaMenu::ArabaUIAc1, false},
         {&AnaMenu::ArabaUIAc2, false},
         {&AnaMenu::ArabaUIAc22, false},
         {&AnaMenu::ArabaUIAc3, false},
         {&AnaMenu::ArabaUIAc4, false},
         {&AnaMenu::ArabaUIAc5, false},
         {&AnaMenu::ArabaUIAc6, false},
         {&AnaMenu::ArabaUIAc7, false}});
}

// The settings and customisation sub-panels switch only among themselves.
void AnaMenu::Grafik() {
    Set({{&AnaMenu::GrafikAyari, true},
         {&AnaMenu::PerformansAyari, false},
         {&AnaMenu::KontrolAyari, false},
         {&AnaMenu::DilAyari, false}});
}

void AnaMenu::Performans() {
    Set({{&AnaMenu::GrafikAyari, false},
         {&AnaMenu::PerformansAyari, true},
         {&AnaMenu::KontrolAyari, false},
         {&AnaMenu::DilAyari, false}});
}

void AnaMenu::Kontrol() {
    Set({{&AnaMenu::GrafikAyari, false},
         {&AnaMenu::PerformansAyari, false},
         {&AnaMenu::KontrolAyari, true},
         {&AnaMenu::DilAyari, false}});
}

void AnaMenu::Dil() {
    Set({{&AnaMenu::GrafikAyari, false},
         {&AnaMenu::PerformansAyari, false},
         {&AnaMenu::KontrolAyari, false},
         {&AnaMenu::DilAyari, true}});
}

// These three choose only the sub-panel; ModifiyePaneli itself is turned on by ModifiyeAC.
void AnaMenu::ModifiyeRenk() {
    Set({{&AnaMenu::RenkModifiyesi, true},
         {&AnaMenu::PlakaModifiyesi, false},
         {&AnaMenu::SpoilerModifiyesi, false}});
}

void AnaMenu::ModifiyePlaka() {
    Set({{&AnaMenu::RenkModifiyesi, false},
         {&AnaMenu::PlakaModifiyesi, true},
         {&AnaMenu::SpoilerModifiyesi, false}});
}

void AnaMenu::ModifiyeSpoiler() {
    Set({{&AnaMenu::RenkModifiyesi, false},
         {&AnaMenu::PlakaModifiyesi, false},
         {&AnaMenu::SpoilerModifiyesi, true}});
}

// Changes no other panel, so closing it again leaves the menu as it was before.
void AnaMenu::HakkindaAc() {
    Hakkinda.SetActive(true);
}
void AnaMenu::HakkindaKapat() {
    Hakkinda.SetActive(false);
}
// Only hides the notice. The car keys do not change, so the same guarded button would refuse
// again.
void AnaMenu::ArabaSecmedinPanelButon() {
    ArabaSecmedin.SetActive(false);
}

// ---- Leaving the game ---------------------------------------------------------------------------

void AnaMenu::CikisSor() {
    CikisOnayi.SetActive(true);
}
void AnaMenu::CikisVazgec() {
    CikisOnayi.SetActive(false);
}
// Quits at once and asks nothing itself; the question is CikisSor's panel.
void AnaMenu::Cikis() {
    QuitApplication();
}
// The link comes from the configuration, so it can change without touching this code.
void AnaMenu::TeskFace() {
    OpenLink(ConfigValue("social.first"));
}
void AnaMenu::TeskInstagramm() {
    OpenLink(ConfigValue("social.second"));
}

CD_REGISTER_COMPONENT(AnaMenu);

}  // namespace cd
