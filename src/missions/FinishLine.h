// A level's finish: the player's car (tag "Araba") or a ball ("Top") entering the trigger volume of
// its object wins the level. The city's finish lines (FinishScript) and the parking bays (ParkFinish)
// are this one class, told apart by their kind so that a scene names each by its own class.
#pragma once

#include <string>

#include "core/ComponentClass.h"
#include "core/Log.h"
#include "missions/GorevTamamlama.h"

namespace cd {

template <class Kind>
class FinishLine : public Component {
  public:
    SceneObject GörevTamamlandi;       ///< the completion panel
    SceneObject DevredekiGorevObjesi;  ///< the running level, hidden on completion
    SceneObject ArabaKontrolCanvasi;   ///< the car's on-screen controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button
    int32_t dahiliPara = 0;            ///< the coin balance read at scene start, then as last written here
    int32_t ParaOdulu = 0;             ///< the level's coin reward
    std::string SonrakiGorevKoduPrefsi = std::string(keys::gorevkilit);  ///< the key completion writes
    int32_t SonrakiGorevAcikKapaliDegeri = 0;                            ///< the value written to it

    static void Describe(ClassBuilder<FinishLine>& c) {
        c.Field("GörevTamamlandi", &FinishLine::GörevTamamlandi);
        c.Field("DevredekiGorevObjesi", &FinishLine::DevredekiGorevObjesi);
        c.Field("ArabaKontrolCanvasi", &FinishLine::ArabaKontrolCanvasi);
        c.Field("PauseMenuButonKaldir", &FinishLine::PauseMenuButonKaldir);
        c.Field("dahiliPara", &FinishLine::dahiliPara);
        c.Field("ParaOdulu", &FinishLine::ParaOdulu);
        c.Field("SonrakiGorevKoduPrefsi", &FinishLine::SonrakiGorevKoduPrefsi);
        c.Field("SonrakiGorevAcikKapaliDegeri", &FinishLine::SonrakiGorevAcikKapaliDegeri);
    }

    void Start() override { dahiliPara = SavedState::ReadInt(keys::DahiliPara); }

    void TriggerEnter(SceneObject other) override {
        if (!other.HasTag("Araba") && !other.HasTag("Top")) return;
        Log("Finish Çizgisine Çarptı");
        GorevTamamla(*this);
    }
};

}  // namespace cd
