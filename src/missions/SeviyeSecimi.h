// Choosing a level from a list (city missions, parking missions): thirty select operations, one per
// list entry, each recording the play mode and the level's number and loading the city. The same class
// sits in the city with the level roots, and when the city starts it activates the chosen one. The two
// lists are this one class, told apart by their kind: the keys a choice writes, the number key read
// back, and what else the city switches on for the chosen level.
#pragma once

#include <array>
#include <string>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneNames.h"
#include "core/Scenes.h"

namespace cd {

template <class Kind>
class SeviyeSecimi : public Component {
  public:
    SceneObject Loading;  ///< the loading overlay, shown just before the city loads
    /// Gorev1 ... Gorev30 in the city scene: the root object of level n is Gorev[n - 1].
    std::array<SceneObject, keys::kLevelCount> Gorev;
    /// TespitObjesi1 ... in the city scene (city missions only): the detection objects that carry the
    /// scoring components, one per car.
    std::array<SceneObject, Kind::kDetectionObjects> TespitObjesi;

    /// Registers the fields and Gorev1Sec ... Gorev30Sec, one operation per list entry.
    static void Describe(ClassBuilder<SeviyeSecimi>& c) {
        c.Field("Loading", &SeviyeSecimi::Loading);
        for (int n = 1; n <= keys::kLevelCount; ++n)
            c.Field("Gorev" + std::to_string(n), &SeviyeSecimi::Gorev, n - 1);
        for (size_t i = 0; i < Kind::kDetectionObjects; ++i)
            c.Field("TespitObjesi" + std::to_string(i + 1), &SeviyeSecimi::TespitObjesi, i);
        for (int n = 1; n <= keys::kLevelCount; ++n)
            c.Operation("Gorev" + std::to_string(n) + "Sec", [n](SeviyeSecimi& g) { g.Sec(n); });
    }

    /// In the city: activates the chosen level's root, the number key read afresh for each level.
    void Start() override {
        for (int n = 1; n <= keys::kLevelCount; ++n) {
            if (SavedState::ReadInt(Kind::kNumberKey) != n) continue;
            Gorev[n - 1].SetActive(true);
            Kind::Activated(n, TespitObjesi);
        }
    }

  private:
    /// Gorev<n>Sec: does not read the lock key, so it works for every entry the list shows.
    void Sec(int level) {
        {
            SavedState::Batch choice;
            Kind::WriteChoice(level);
        }
        Loading.SetActive(true);
        LoadScene(scenes::Sehir);
    }
};

}  // namespace cd
