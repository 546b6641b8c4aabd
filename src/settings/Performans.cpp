#include "settings/Performans.h"

#include <string>

#include "core/Render.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

namespace {

constexpr int kFrameRateCap = 150;

struct Row {
    std::string_view key;
    std::string_view content;  ///< field of the content group; its icons add "AcikIkon" / "KapaliIkon"
    std::string_view offOperation, onOperation;
};

// The street-lamp key is "SokakLamba" while its group is SokakLambalari, and the cones' on operation
// is MKonileriAc: the saved keys and the panel's bindings are older than the names around them.
constexpr std::array<Row, Performans::kRows> kToggles = {{
    {keys::TrafikSistemi, "TrafikSistemi", "TrafikSistemiKapat", "TrafikSistemiAc"},
    {keys::Agaclar, "Agaclar", "AgaclarKapat", "AgaclarAc"},
    {keys::Masalar, "Masalar", "MasalariKapat", "MasalariAc"},
    {keys::TrafikTabelalari, "TrafikTabelalari", "TrafikTabelaKapat", "TrafikTabelaAc"},
    {keys::Koniler, "Koniler", "KonileriKapat", "MKonileriAc"},
    {keys::SokakLamba, "SokakLambalari", "SokaklambalariKapat", "SokaklambalariAc"},
    {keys::FPSsayaci, "FPSsayaci", "FPSsayaciKapat", "FPSsayaciAc"},
}};

void SetIfSet(const SceneObject& object, bool active) {
    if (object) object.SetActive(active);
}

}  // namespace

void Performans::Describe(ClassBuilder<Performans>& c) {
    for (int i = 0; i < kRows; ++i) {
        const std::string content(kToggles[i].content);
        c.Field(content, &Performans::Icerik, i);
        c.Field(content + "AcikIkon", &Performans::AcikIkon, i);
        c.Field(content + "KapaliIkon", &Performans::KapaliIkon, i);
    }
    for (int i = 0; i < kRows; ++i) {
        c.Operation(std::string(kToggles[i].offOperation), [i](Performans& p) { p.Switch(i, false); });
        c.Operation(std::string(kToggles[i].onOperation), [i](Performans& p) { p.Switch(i, true); });
    }
}

void Performans::Start() {
    SetTargetFrameRate(kFrameRateCap);
    for (int i = 0; i < kRows; ++i) {
        // Two tests, each reading the key afresh; a value other than 0 or 1 matches neither.
        for (const int32_t value : {0, 1}) {
            if (SavedState::ReadInt(kToggles[i].key) != value) continue;
            SetIfSet(Icerik[i], value == 1);
            SetIfSet(AcikIkon[i], value == 1);
            SetIfSet(KapaliIkon[i], value == 0);
        }
    }
}

void Performans::Switch(int row, bool on) {
    SavedState::WriteInt(kToggles[row].key, on ? 1 : 0);
    SetIfSet(AcikIkon[row], on);
    SetIfSet(KapaliIkon[row], !on);
}

CD_REGISTER_COMPONENT(Performans);

}  // namespace cd
