/*
 * Turns the saved quality number into a row of one table that holds the renderer level, the far
 * clip and the mark. Create looks the row up, shows it and then sets the camera; a button goes
 * through Choose, which saves first and leaves the camera alone.
 */
#include "settings/Grafik.h"

#include <array>

#include "core/Render.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

namespace {

struct Preset {
    int32_t saved;  ///< the value of "kalite"
    int qualityLevel;
    float farClip;  ///< metres
    // A pointer to member, so that one constant table serves whichever instance ShowPreset runs
    // on.
    SceneObject Grafik::*mark;
};

// Medium is quality level 3, not 2 or 4: the middle of the renderer's six levels looks too plain.
constexpr std::array<Preset, 3> kPresets = {{
    {1, 0, 100.0f, &Grafik::DusukKaliteSecili},
    {2, 3, 200.0f, &Grafik::OrtaKaliteSecili},
    {3, 5, 700.0f, &Grafik::YuksekKaliteSecili},
}};

const Preset* FindPreset(int32_t saved) {
    for (const Preset& p : kPresets) {
        if (p.saved == saved) return &p;
    }
    return nullptr;
}

}  // namespace

void Grafik::Describe(ClassBuilder<Grafik>& c) {
    c.Field("DusukKaliteSecili", &Grafik::DusukKaliteSecili);
    c.Field("OrtaKaliteSecili", &Grafik::OrtaKaliteSecili);
    c.Field("YuksekKaliteSecili", &Grafik::YuksekKaliteSecili);
    c.Field("Kamera", &Grafik::Kamera);
    c.Operation("Dusuk", &Grafik::Dusuk);
    c.Operation("Orta", &Grafik::Orta);
    c.Operation("Yuksek", &Grafik::Yuksek);
}

void Grafik::Create() {
    const Preset* preset = FindPreset(SavedState::ReadInt(keys::kalite));
    if (!preset) return;
    ShowPreset(preset->saved);
    if (Kamera) Kamera.camera().SetFarClip(preset->farClip);
}

void Grafik::Choose(int32_t preset) {
    SavedState::WriteInt(keys::kalite, preset);
    ShowPreset(preset);
}

void Grafik::ShowPreset(int32_t saved) {
    // The number must be in kPresets: Create has already found it there, and the buttons pass only
    // 1, 2 or 3.
    const Preset& chosen = *FindPreset(saved);
    SetQualityLevel(chosen.qualityLevel);
    for (const Preset& p : kPresets) {
        const SceneObject& mark = this->*p.mark;
        // Compares row addresses, so one mark goes on and the other two go off.
        if (mark) mark.SetActive(&p == &chosen);
    }
}

CD_REGISTER_COMPONENT(Grafik);

}  // namespace cd
