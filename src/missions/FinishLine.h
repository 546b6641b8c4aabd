// A level's finish: the player's car (tag "Araba") or a ball ("Top") entering the trigger volume of
// its object wins the level. The city's finish lines (FinishScript) and the parking bays (ParkFinish)
// are this one class, told apart by their kind so that a scene names each by its own class.
#pragma once

#include "core/ComponentClass.h"
#include "core/Log.h"
#include "missions/GorevTamamlama.h"

namespace cd {

template <class Kind>
class FinishLine : public Component {
  public:
    GorevTamamlamaAlanlari Tamamlama;  ///< the eight completion fields, the class's only ones

    static void Describe(ClassBuilder<FinishLine>& c) {
        GorevTamamlamaAlanlari::Describe(c, &FinishLine::Tamamlama);
    }

    void Start() override { Tamamlama.ReadBalance(); }

    void TriggerEnter(SceneObject other) override {
        if (!other.HasTag("Araba") && !other.HasTag("Top")) return;
        Log("Finish Çizgisine Çarptı");
        GorevTamamla(Tamamlama);
    }
};

}  // namespace cd
