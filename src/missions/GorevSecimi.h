// Choosing a city mission, and in the city its set-up: the chosen mission's root, and for a collect
// mission its scoring member enabled on every detection object.
#pragma once

#include "missions/SeviyeSecimi.h"

namespace cd {

struct CityMissionsKind {
    static constexpr std::string_view kNumberKey = keys::gorev;
    static constexpr size_t kDetectionObjects = keys::kCarNumbers.size();
    /// "parkgorev" is left alone: the city clears it when it is created in mission mode.
    static void WriteChoice(int mission);
    static void Activated(int mission, const std::array<SceneObject, kDetectionObjects>& detection);
};
using GorevSecimi = SeviyeSecimi<CityMissionsKind>;

}  // namespace cd
