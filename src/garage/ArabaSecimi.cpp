/*
 * Keeps the car choice in saved integers and mirrors it in scene objects. Describe ties each car's
 * fields and select operation to one index, which addresses the same car in all four arrays and in
 * kCarNumbers. Select writes the choice and moves the mark, while Start reads the keys back and
 * shows the model.
 */
#include "garage/ArabaSecimi.h"

#include <string>

#include "core/SavedState.h"

namespace cd {

namespace {

// The chosen one first, then the others off in garage order.
void ShowOnly(const std::array<SceneObject, ArabaSecimi::kCars>& objects, size_t chosen) {
    objects[chosen].SetActive(true);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i != chosen) objects[i].SetActive(false);
    }
}

}  // namespace

void ArabaSecimi::Describe(ClassBuilder<ArabaSecimi>& c) {
    c.Field("SatinAlmaSesi", &ArabaSecimi::SatinAlmaSesi);
    for (size_t i = 0; i < kCars; ++i) {
        const int car = keys::kCarNumbers[i];
        const std::string number = std::to_string(car);
        // The off-road variant of car 2 names its model and its operation by what it is.
        const std::string model = car == 22 ? std::string("2offroad") : number;
        c.Field("ArabaGolf" + model, &ArabaSecimi::Model, i);
        c.Field("Golf" + number + "SatinAlButon", &ArabaSecimi::SatinAlButon, i);
        c.Field("GolfMapKamerasi" + number, &ArabaSecimi::MapKamerasi, i);
        c.Field("Golf" + number + "Secili", &ArabaSecimi::Secili, i);
        // The lambda copies i, so each operation keeps its own car; index 2, car 22, gives
        // Golf2offroadSec.
        c.Operation("Golf" + model + "Sec",
                    std::function<void(ArabaSecimi&)>([i](ArabaSecimi& s) { s.Select(i); }));
    }
}

void ArabaSecimi::Start() {
    Model[0].SetActive(true);
    {
        SavedState::Batch chosen;
        // Written before the loop below reads the keys, so that at least one car passes its test.
        SavedState::WriteInt(keys::GolfSec(keys::kCarNumbers[0]), 1);
        SavedState::WriteInt(keys::ArabaSatinSecildimi, 1);
        SavedState::WriteInt(keys::ArabaSatinAlindimi, 1);
    }
    for (size_t i = 0; i < kCars; ++i) {
        // With the keys of cars 1 and 3 set, Show runs for car 1, then for car 3, whose model and
        // mark replace the first.
        if (SavedState::ReadInt(keys::GolfSec(keys::kCarNumbers[i])) == 1) Show(i);
    }
    audio_ = gameObject().audio();
}

void ArabaSecimi::Show(size_t car) {
    ShowOnly(Model, car);
    SatinAlButon[car].SetActive(false);
    MapKamerasi[car].SetActive(true);
    Mark(car);
}

void ArabaSecimi::Mark(size_t car) {
    ShowOnly(Secili, car);
}

void ArabaSecimi::Select(size_t car) {
    audio_.PlayOneShot(SatinAlmaSesi, 0.7f);
    {
        SavedState::Batch choice;
        // Clearing the other keys matters because Start lets the last set key win.
        for (size_t i = 0; i < kCars; ++i)
            SavedState::WriteInt(keys::GolfSec(keys::kCarNumbers[i]), i == car ? 1 : 0);
        SavedState::WriteInt(keys::ArabaSatinSecildimi, 1);
    }
    Mark(car);
}

CD_REGISTER_COMPONENT(ArabaSecimi);

}  // namespace cd
