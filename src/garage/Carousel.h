// A carousel: one entry of a list shown at a time, stepped forward and back with wrap-around, plus
// the close operation of the shop's shortage panel. ArabaGaleri and ArabaGaleriUI are the same
// carousel under two names, so that a scene can hold one of each with its own list and position.
// The position is not saved: every scene start shows the first entry.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ComponentClass.h"

namespace cd {

template <class Self>
class Carousel : public Component {
  public:
    SceneObject YetersizParaPaneli;   ///< the shop's shortage panel
    std::vector<SceneObject> models;  ///< the entries; the scene gives at least one

    static void Describe(ClassBuilder<Self>& c) {
        // The fields are the base's; the builder takes them as members of the registered class.
        c.Field("YetersizParaPaneli", static_cast<SceneObject Self::*>(&Carousel::YetersizParaPaneli));
        c.Field("models", static_cast<std::vector<SceneObject> Self::*>(&Carousel::models));
        c.Operation("SonrakiAraba", &Self::SonrakiAraba);
        c.Operation("OncekiAraba", &Self::OncekiAraba);
        c.Operation("YetersizParaPaneliKapat", &Self::YetersizParaPaneliKapat);
    }

    void Start() override {
        for (const SceneObject& entry : models)
            entry.SetActive(false);
        ShowSelection(true);
    }

    void SonrakiAraba() { Step(+1); }
    void OncekiAraba() { Step(-1); }
    void YetersizParaPaneliKapat() { YetersizParaPaneli.SetActive(false); }

    /// Index of the entry shown.
    int32_t selection() const { return selection_; }

  private:
    // The list's length is read at every step; an empty list has nothing to show and nothing moves.
    void Step(int32_t by) {
        const auto count = static_cast<int32_t>(models.size());
        if (count == 0) return;
        ShowSelection(false);
        selection_ += by;
        if (selection_ >= count) selection_ = 0;
        if (selection_ < 0) selection_ = count - 1;
        ShowSelection(true);
    }
    void ShowSelection(bool shown) const {
        if (selection_ >= 0 && selection_ < static_cast<int32_t>(models.size()))
            models[selection_].SetActive(shown);
    }

    int32_t selection_ = 0;
};

}  // namespace cd
