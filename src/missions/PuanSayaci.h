// The collect-and-count missions: nine scoring component classes made from one template and the row
// of kPuanTablosu that each one is. A scoring component sits, disabled, on each of the car's eight
// detection objects; the city set-up enables the one its mission uses. Each hit by a target of its tag
// is counted, removed and sounded; the hit that reaches the target runs the mission completion step,
// after which (or after the time-out) the member counts nothing more.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Audio.h"
#include "core/ComponentClass.h"
#include "core/Log.h"
#include "missions/GorevTamamlama.h"

namespace cd {

struct PuanSatiri {
    std::string_view className;
    int32_t mission;             ///< the city mission that enables this member
    std::string_view targetTag;  ///< compared exactly ("Trafik Arabalar" holds a space)
    int32_t step;                ///< points per hit
    int32_t target;              ///< completes at puan >= target
    std::string_view hitLog;
    std::string_view targetLog;  ///< "" for none
    bool logsScore;              ///< writes the new score after each hit
};

/// The nine members, one per collect mission.
inline constexpr std::array<PuanSatiri, 9> kPuanTablosu = {{
    {"StuntPuan", 3, "PuanObjeleri", 10, 100, "Puan objesine çarptı", "100 puana ulaştı", true},
    {"TrafikCarpmaScripti", 7, "Trafik Arabalar", 1, 3, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
    {"SandalyeCarpScript", 9, "Sandalye", 1, 50, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
    {"KumCarp", 10, "Kum", 1, 5, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
    {"KonilereCarp", 11, "Koni", 1, 20, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
    {"UcakAltindanGec", 12, "Ucak", 1, 3, "Puan objesine çarptı", "", false},
    {"KutuCarp", 18, "Kutu", 1, 7, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
    {"TrafikTableCarp", 20, "TrafikTable", 1, 5, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
    {"ParkLambaCarp", 25, "ParkLambasi", 1, 10, "Görev Objesine Çarptı", "Hedefe Ulaştı", false},
}};

template <size_t Row>
class PuanSayaci : public Component {
  public:
    static constexpr const PuanSatiri& kSatir = kPuanTablosu[Row];

    TextLabel PuanText;                ///< shows the score
    int32_t puan = 0;                  ///< this level's score; never saved
    SoundClip topladiginda;            ///< played for every counted hit
    SceneObject SkorTexti;             ///< the score display, shown when the component starts
    GorevTamamlamaAlanlari Tamamlama;  ///< the completion panel, the objects it hides, the reward

    static void Describe(ClassBuilder<PuanSayaci>& c) {
        c.Field("PuanText", &PuanSayaci::PuanText);
        c.Field("puan", &PuanSayaci::puan);
        c.Field("topladiginda", &PuanSayaci::topladiginda);
        c.Field("SkorTexti", &PuanSayaci::SkorTexti);
        GorevTamamlamaAlanlari::Describe(c, &PuanSayaci::Tamamlama);
    }

    void Start() override {
        Tamamlama.ReadBalance();
        SkorTexti.SetActive(true);
    }

    void Update() override {
        char buffer[32];
        PuanText.SetText(FormatInt(puan, buffer));
    }

    void TriggerEnter(SceneObject other) override {
        if (LevelOver() || !other.HasTag(kSatir.targetTag)) return;
        Log(kSatir.hitLog);
        puan += kSatir.step;
        Destroy(other);
        gameObject().audio().PlayOneShot(topladiginda, 0.7f);
        if (kSatir.logsScore) {
            char buffer[32];
            Log(FormatInt(puan, buffer));
        }
        if (puan < kSatir.target) return;
        if (!kSatir.targetLog.empty()) Log(kSatir.targetLog);
        Log("Finish sistemi devreye girdi");
        GorevTamamla(Tamamlama);
    }

  private:
    /// The member sits on the car, not in its mission, so it outlives the level: once the mission
    /// object is hidden (won by the completion step, or timed out by the clock) nothing counts, and
    /// the city's own traffic, tagged like the mission's cars, cannot pay the reward again.
    bool LevelOver() const {
        return Tamamlama.DevredekiGorevObjesi && !Tamamlama.DevredekiGorevObjesi.activeInHierarchy();
    }
};

using StuntPuan = PuanSayaci<0>;
using TrafikCarpmaScripti = PuanSayaci<1>;
using SandalyeCarpScript = PuanSayaci<2>;
using KumCarp = PuanSayaci<3>;
using KonilereCarp = PuanSayaci<4>;
using UcakAltindanGec = PuanSayaci<5>;
using KutuCarp = PuanSayaci<6>;
using TrafikTableCarp = PuanSayaci<7>;
using ParkLambaCarp = PuanSayaci<8>;

}  // namespace cd
