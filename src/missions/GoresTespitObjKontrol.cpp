/*
 * Switches the eight detection objects together when the scene starts. Start compares the two
 * saved play-mode keys with 0 and 1 and passes each match to SetAll, so the last matching test
 * decides; if neither key holds 0 or 1, the objects stay as the scene set them.
 */
#include "missions/GoresTespitObjKontrol.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void GoresTespitObjKontrol::Describe(ClassBuilder<GoresTespitObjKontrol>& c) {
    c.Field("GorevTespitObje1", &GoresTespitObjKontrol::GorevTespitObje1);
    c.Field("GorevTespitObje2", &GoresTespitObjKontrol::GorevTespitObje2);
    c.Field("GorevTespitObje22", &GoresTespitObjKontrol::GorevTespitObje22);
    c.Field("GorevTespitObje3", &GoresTespitObjKontrol::GorevTespitObje3);
    c.Field("GorevTespitObje4", &GoresTespitObjKontrol::GorevTespitObje4);
    c.Field("GorevTespitObje5", &GoresTespitObjKontrol::GorevTespitObje5);
    c.Field("GorevTespitObje6", &GoresTespitObjKontrol::GorevTespitObje6);
    c.Field("GorevTespitObje7", &GoresTespitObjKontrol::GorevTespitObje7);
}

void GoresTespitObjKontrol::SetAll(bool active) {
    for (const SceneObject* o :
         {&GorevTespitObje1, &GorevTespitObje2, &GorevTespitObje22, &GorevTespitObje3, &GorevTespitObje4,
          &GorevTespitObje5, &GorevTespitObje6, &GorevTespitObje7}) {
        o->SetActive(active);
    }
}

void GoresTespitObjKontrol::Start() {
    // The off tests must run before the on tests. In a city mission GorevSistemi is 1 and
    // ParkSistemi 0, so the second test turns the objects off and the third turns them back on.
    if (SavedState::ReadInt(keys::GorevSistemi) == 0) SetAll(false);
    if (SavedState::ReadInt(keys::ParkSistemi) == 0) SetAll(false);
    if (SavedState::ReadInt(keys::GorevSistemi) == 1) SetAll(true);
    if (SavedState::ReadInt(keys::ParkSistemi) == 1) SetAll(true);
}

CD_REGISTER_COMPONENT(GoresTespitObjKontrol);

}  // namespace cd
