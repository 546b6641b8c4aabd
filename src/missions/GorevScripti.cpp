#include "missions/GorevScripti.h"

#include "core/Log.h"
#include "core/Time.h"
#include "core/Vehicle.h"

namespace cd {

void GorevScripti::Describe(ClassBuilder<GorevScripti>& c) {
    c.Field("timer", &GorevScripti::timer);
    c.Field("Engel", &GorevScripti::Engel);
    c.Field("Kamera", &GorevScripti::Kamera);
    c.Field("GorevSuresi", &GorevScripti::GorevSuresi);
    c.Field("geriSayacObje", &GorevScripti::geriSayacObje);
    c.Field("GorevSistemiKomple", &GorevScripti::GorevSistemiKomple);
    c.Field("ArabaKontrolCanvasi", &GorevScripti::ArabaKontrolCanvasi);
    c.Field("PauseMenuButonKaldir", &GorevScripti::PauseMenuButonKaldir);
    c.Field("SureBittiCanvas", &GorevScripti::SureBittiCanvas);
    c.Field("Araba", &GorevScripti::Araba);
    BaslangicPozu::Describe(c, &GorevScripti::Poz);
}

void GorevScripti::SetVehicleCamera(bool enabled) {
    if (VehicleCamera* camera = Kamera.GetComponent<VehicleCamera>()) camera->SetEnabled(enabled);
}

void GorevScripti::Start() {
    Poz.Uygula(Araba);
    SetVehicleCamera(false);
    geriSayacObje.SetActive(true);
    StartRoutine(LoseTime(), "LoseTime");
    // A pause left over from an earlier scene ends here.
    SetTimeScale(1.0f);
}

void GorevScripti::Update() {
    // The label shows the value before this frame's subtraction.
    char buffer[32];
    GorevSuresi.SetText(FormatClock(timer, buffer));
    timer -= DeltaTime();
    // Exactly 0 is not yet out of time. Once out, the step repeats every frame for as long as the
    // clock runs; the scene stops it by hiding the object that holds it.
    if (timer < 0) {
        GorevSistemiKomple.SetActive(false);
        ArabaKontrolCanvasi.SetActive(false);
        PauseMenuButonKaldir.SetActive(false);
        SureBittiCanvas.SetActive(true);
    }
}

Routine GorevScripti::LoseTime() {
    // The first pass ends the opening countdown; every later one keeps the countdown and obstacle
    // hidden and the vehicle camera on.
    for (;;) {
        co_await WaitSeconds(3);
        geriSayacObje.SetActive(false);
        Engel.SetActive(false);
        SetVehicleCamera(true);
    }
}

CD_REGISTER_COMPONENT(GorevScripti);

}  // namespace cd
