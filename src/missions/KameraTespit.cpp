/*
 * Turns the show camera on when a tagged object enters the trigger and off when one leaves. Other
 * objects stop at the tag test and change nothing.
 */
#include "missions/KameraTespit.h"

#include "core/Log.h"

namespace cd {

void KameraTespit::TriggerEnter(SceneObject other) {
    if (!other.HasTag("KameraTespit")) return;
    Log("Araç kamerası kapatıldı, görüntü gösteri kamerasına geçti");
    GorevKamerasi.SetActive(true);
}

void KameraTespit::TriggerExit(SceneObject other) {
    if (!other.HasTag("KameraTespit")) return;
    Log("Gösteri kamerası kapatıldı, görüntü araç kamerasına döndü");
    GorevKamerasi.SetActive(false);
}

CD_REGISTER_COMPONENT(KameraTespit);

}  // namespace cd
