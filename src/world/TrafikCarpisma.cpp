#include "world/TrafikCarpisma.h"

#include "core/Log.h"

namespace cd {

namespace {

constexpr float kImpactVolume = 0.7f;

}  // namespace

void TrafikCarpisma::CollisionBegin(SceneObject other) {
    if (other.HasTag("Player")) {
        Log("Oyuncu arabası vurdu");
        StopFollower();
        audio_.PlayOneShot(impact, kImpactVolume);
    }
    if (other.HasTag("Trafik Arabalar")) {
        Log("Trafikte araba çarpıştı");
        StopFollower();
        audio_.PlayOneShot(impact, kImpactVolume);
    }
}

void TrafikCarpisma::StopFollower() const {
    // The follower is found by its class name, so this component needs nothing of its class.
    if (Component* follower = obje.GetComponentByClass("PedestrianController")) follower->SetEnabled(false);
}

CD_REGISTER_COMPONENT(TrafikCarpisma);

}  // namespace cd
