// The mission completion step, the one way every kind of level is won: the finish line, the nine
// scoring missions, the speed target and the parking bay each hold these eight fields as one member
// and run the step on it.
#pragma once

#include <string>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"
#include "core/SceneObject.h"

namespace cd {

struct GorevTamamlamaAlanlari {
    SceneObject GorevTamamlandi;       ///< the completion panel (the scenes' "GörevTamamlandi")
    SceneObject DevredekiGorevObjesi;  ///< the running level, hidden on completion
    SceneObject ArabaKontrolCanvasi;   ///< the car's on-screen controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button
    int32_t dahiliPara = 0;  ///< the coin balance read when the level started, then as completion wrote it
    int32_t ParaOdulu = 0;   ///< the level's coin reward
    std::string SonrakiGorevKoduPrefsi = std::string(keys::gorevkilit);  ///< the key completion writes
    int32_t SonrakiGorevAcikKapaliDegeri = 0;                            ///< the value written to it
    /// Our key that marks the level won in its list, "gorevkazanildi<n>" or "parkgorevkazanildi<n>"
    /// (core/SavedKeys.h); written 1 on completion. "" writes none.
    std::string KazanildiAnahtari;

    /// Registers the eight fields of a class's member `group` under the names the scenes use.
    template <class T>
    static void Describe(ClassBuilder<T>& c, GorevTamamlamaAlanlari T::*group) {
        c.Field("GörevTamamlandi", group, &GorevTamamlamaAlanlari::GorevTamamlandi);
        c.Field("DevredekiGorevObjesi", group, &GorevTamamlamaAlanlari::DevredekiGorevObjesi);
        c.Field("ArabaKontrolCanvasi", group, &GorevTamamlamaAlanlari::ArabaKontrolCanvasi);
        c.Field("PauseMenuButonKaldir", group, &GorevTamamlamaAlanlari::PauseMenuButonKaldir);
        c.Field("dahiliPara", group, &GorevTamamlamaAlanlari::dahiliPara);
        c.Field("ParaOdulu", group, &GorevTamamlamaAlanlari::ParaOdulu);
        c.Field("SonrakiGorevKoduPrefsi", group, &GorevTamamlamaAlanlari::SonrakiGorevKoduPrefsi);
        c.Field("SonrakiGorevAcikKapaliDegeri", group, &GorevTamamlamaAlanlari::SonrakiGorevAcikKapaliDegeri);
        c.Field("KazanildiAnahtari", group, &GorevTamamlamaAlanlari::KazanildiAnahtari);
    }

    /// When the level starts: the balance that completion adds the reward to.
    void ReadBalance();
};

/// Shows the completion panel, hides the running mission, the car's controls and the pause button,
/// writes the next level's key and the level's won mark, and adds the reward to the balance as it
/// stands, so coins earned during the level (a rewarded video from the pause panel) are kept. The
/// panel's SeviyeSonucu, if it has one, is told what was won. There is no guard: a level that
/// completes again pays again.
void GorevTamamla(GorevTamamlamaAlanlari& level);

}  // namespace cd
