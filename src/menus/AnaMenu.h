// The main menu: resets the play-mode keys each time the menu opens, starts free drive in the city or
// the test area, opens the mission and parking lists, switches between the menu's panels, quits and
// opens the maker's two social pages. A panel switch only activates one panel and deactivates a fixed
// list of others; panels a switch does not name keep their state.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/ComponentClass.h"

namespace cd {

class AnaMenu : public Component {
  public:
    SceneObject YetersizParaPanel;  ///< coins do not suffice (shown by the shop)
    SceneObject ArabaSecmedin;      ///< shown when a guarded button finds no owned or no selected car
    SceneObject AnaMenu1;           ///< the main panel with the main buttons
    SceneObject GarajAC;
    SceneObject GorevlerMenu;  ///< the mission list
    SceneObject AyarlarMenu;
    SceneObject Hakkinda;
    SceneObject CikisOnayi;  ///< asks before the game quits
    SceneObject Market;
    SceneObject Loading;       ///< shown just before a scene load
    SceneObject ParkModuMenu;  ///< the parking mission list
    SceneObject GrafikAyari;
    SceneObject PerformansAyari;
    SceneObject KontrolAyari;
    SceneObject DilAyari;  ///< the language sub-panel, not the saved key of the same text
    SceneObject GarajAcMenu;
    SceneObject ModifiyePaneli;
    SceneObject ArabaSecimMenusu;
    SceneObject RenkModifiyesi;
    SceneObject PlakaModifiyesi;
    SceneObject SpoilerModifiyesi;
    SceneObject ArabaUIAc1, ArabaUIAc2, ArabaUIAc22, ArabaUIAc3, ArabaUIAc4, ArabaUIAc5, ArabaUIAc6,
        ArabaUIAc7;

    static void Describe(ClassBuilder<AnaMenu>& c);

    void Start() override;

    // Guarded by the owned-car and selected-car keys.
    void Basla();
    void TestAlanii();
    void GoreveMenusuAc();
    void ParkModuMenusunuAc();

    // Panel switches.
    void MarketiAc();
    void ArabaSecimPaneli();
    void ModifiyeAC();
    void GarajiAC();
    void AyarlarAc();
    void Geri();
    void Grafik();
    void Performans();
    void Kontrol();
    void Dil();
    void ModifiyeRenk();
    void ModifiyePlaka();
    void ModifiyeSpoiler();
    void HakkindaAc();
    void HakkindaKapat();
    void ArabaSecmedinPanelButon();

    /// Asks before quitting (the Çıkış button, Escape on the main panel); Cikis quits.
    void CikisSor();
    void CikisVazgec();
    void Cikis();
    void TeskFace();
    void TeskInstagramm();

  private:
    struct Switch {
        SceneObject AnaMenu::*panel;
        bool on;
    };
    /// Sets the panels in the order given.
    void Set(std::initializer_list<Switch> switches);
    /// Runs `action` when a car is owned and selected; otherwise shows ArabaSecmedin. The three tests
    /// are independent and read the keys afresh, so both refusals can fire in one press.
    void CarGuard(void (AnaMenu::*action)());
    /// Free drive: neither kind of mission, no mission number.
    void ClearPlayMode();
    void ShowLoadingAndLoad(std::string_view scene);
    void DriveInCity();
    void DriveInTestArea();
    void OpenCityList();
    void OpenParkingList();
};

}  // namespace cd
