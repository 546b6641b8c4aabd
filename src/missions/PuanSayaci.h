// The collect-and-count missions: nine scoring component classes made from one template and the row
// of kPuanTablosu that each one is. A scoring component sits, disabled, on each of the car's eight
// detection objects; the city set-up enables the one its mission uses. Each hit by a target of its tag
// is counted, removed and sounded; the hit that reaches the target runs the mission completion step.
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
    std::string_view targetLog;     ///< "" for none
    bool logsScore;                 ///< writes the new score after each hit
    bool missionObjectBeforeScore;  ///< declares DevredekiGorevObjesi before SkorTexti
};

/// The nine members, one per collect mission.
inline constexpr std::array<PuanSatiri, 9> kPuanTablosu = {{
    {"StuntPuan", 3, "PuanObjeleri", 10, 100, "Puan objesine çarptı", "100 puana ulaştı", true, true},
    {"TrafikCarpmaScripti", 7, "Trafik Arabalar", 1, 3, "Görev Objesine Çarptı", "Hedefe Ulaştı", false,
     false},
    {"SandalyeCarpScript", 9, "Sandalye", 1, 50, "Görev Objesine Çarptı", "Hedefe Ulaştı", false, false},
    {"KumCarp", 10, "Kum", 1, 5, "Görev Objesine Çarptı", "Hedefe Ulaştı", false, false},
    {"KonilereCarp", 11, "Koni", 1, 20, "Görev Objesine Çarptı", "Hedefe Ulaştı", false, false},
    {"UcakAltindanGec", 12, "Ucak", 1, 3, "Puan objesine çarptı", "", false, false},
    {"KutuCarp", 18, "Kutu", 1, 7, "Görev Objesine Çarptı", "Hedefe Ulaştı", false, false},
    {"TrafikTableCarp", 20, "TrafikTable", 1, 5, "Görev Objesine Çarptı", "Hedefe Ulaştı", false, false},
    {"ParkLambaCarp", 25, "ParkLambasi", 1, 10, "Görev Objesine Çarptı", "Hedefe Ulaştı", false, false},
}};

template <size_t Row>
class PuanSayaci : public Component {
  public:
    static constexpr const PuanSatiri& kSatir = kPuanTablosu[Row];

    TextLabel PuanText;                ///< shows the score
    int32_t puan = 0;                  ///< this level's score; never saved
    SoundClip topladiginda;            ///< played for every counted hit
    SceneObject GörevTamamlandi;       ///< the completion panel
    SceneObject SkorTexti;             ///< the score display, shown when the component starts
    SceneObject DevredekiGorevObjesi;  ///< the mission in play, hidden on completion
    SceneObject ArabaKontrolCanvasi;   ///< the car's touch controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button
    int32_t dahiliPara = 0;            ///< the coin balance read when the component started
    int32_t ParaOdulu = 0;             ///< the mission's coin reward
    std::string SonrakiGorevKoduPrefsi = std::string(keys::gorevkilit);  ///< the key completion writes
    int32_t SonrakiGorevAcikKapaliDegeri = 0;                            ///< the value written to it

    static void Describe(ClassBuilder<PuanSayaci>& c) {
        c.Field("PuanText", &PuanSayaci::PuanText);
        c.Field("puan", &PuanSayaci::puan);
        c.Field("topladiginda", &PuanSayaci::topladiginda);
        c.Field("GörevTamamlandi", &PuanSayaci::GörevTamamlandi);
        if (kSatir.missionObjectBeforeScore) {
            c.Field("DevredekiGorevObjesi", &PuanSayaci::DevredekiGorevObjesi);
            c.Field("SkorTexti", &PuanSayaci::SkorTexti);
        } else {
            c.Field("SkorTexti", &PuanSayaci::SkorTexti);
            c.Field("DevredekiGorevObjesi", &PuanSayaci::DevredekiGorevObjesi);
        }
        c.Field("ArabaKontrolCanvasi", &PuanSayaci::ArabaKontrolCanvasi);
        c.Field("PauseMenuButonKaldir", &PuanSayaci::PauseMenuButonKaldir);
        c.Field("dahiliPara", &PuanSayaci::dahiliPara);
        c.Field("ParaOdulu", &PuanSayaci::ParaOdulu);
        c.Field("SonrakiGorevKoduPrefsi", &PuanSayaci::SonrakiGorevKoduPrefsi);
        c.Field("SonrakiGorevAcikKapaliDegeri", &PuanSayaci::SonrakiGorevAcikKapaliDegeri);
    }

    void Start() override {
        dahiliPara = SavedState::ReadInt(keys::DahiliPara);
        SkorTexti.SetActive(true);
    }

    void Update() override {
        char buffer[32];
        PuanText.SetText(FormatInt(puan, buffer));
    }

    void TriggerEnter(SceneObject other) override {
        if (!other.HasTag(kSatir.targetTag)) return;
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
        GorevTamamla(*this);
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
