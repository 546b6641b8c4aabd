// The eleven paints of a car body, shared by the garage's RenkAnaMenu and the driving scenes'
// RenkOyunIci: the body object and one material per colour number, all set in the scene. Painting
// sets the material of the body's own mesh renderer (not of its children); nothing else changes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

struct BoyaRengi {
    std::string_view material;   ///< the material field
    std::string_view operation;  ///< RenkAnaMenu's button operation
};

/// Row c - 1 is colour number c of "renk": 1 white ... 11 black.
inline constexpr std::array<BoyaRengi, 11> kBoyaRenkleri = {{
    {"BeyazMat", "BeyazRenkVer"},
    {"GriMat", "GriRenkVer"},
    {"SariMat", "SariRenkVer"},
    {"TuruncuMat", "TuruncuRenkVer"},
    {"MaviMat", "MaviRenkVer"},
    {"YesilMat", "YesilRenkVer"},
    {"KirmiziMat", "KirmiziRenkVer"},
    {"BordoMat", "BordoRenkVer"},
    {"PembeMat", "PembeRenkVer"},
    {"MorMat", "MorRenkVer"},
    {"SiyahMat", "SiyahRenkVer"},
}};

template <class Self>
class Boya : public Component {
  public:
    static constexpr int32_t kColours = static_cast<int32_t>(kBoyaRenkleri.size());

    SceneObject ArabaKaportasi1;                         ///< the car body, with a mesh renderer
    std::array<Material, kBoyaRenkleri.size()> Renkler;  ///< BeyazMat ... SiyahMat

    static void DescribeFields(ClassBuilder<Self>& c) {
        c.Field("ArabaKaportasi1", static_cast<SceneObject Self::*>(&Boya::ArabaKaportasi1));
        using Materials = std::array<Material, kBoyaRenkleri.size()>;
        for (size_t i = 0; i < kBoyaRenkleri.size(); ++i)
            c.Field(std::string(kBoyaRenkleri[i].material), static_cast<Materials Self::*>(&Boya::Renkler),
                    i);
    }

  protected:
    void Paint(int32_t colour) const { ArabaKaportasi1.renderer().SetMaterial(Renkler[colour - 1]); }

    /// Paints the saved colour; a number outside 1 to 11 (0 when never saved) leaves the body as it is.
    void PaintSaved() const {
        const int32_t colour = SavedState::ReadInt(keys::renk);
        if (colour >= 1 && colour <= kColours) Paint(colour);
    }
};

}  // namespace cd
