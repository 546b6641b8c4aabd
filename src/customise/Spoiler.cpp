/*
 * Names count from 1 while the array counts from 0, so spoiler 3 is Ruzgarlik3 in element 2. A
 * choice is saved before it is shown, and Update shows the saved number again.
 */
#include "customise/Spoiler.h"

#include <functional>
#include <string>

#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

void Spoiler::Describe(ClassBuilder<Spoiler>& c) {
    for (int32_t k = 1; k <= kSpoilers; ++k) {
        c.Field("Ruzgarlik" + std::to_string(k), &Spoiler::Ruzgarlik, k - 1);
        // Captures k by value, since the loop variable is gone when the button calls.
        c.Operation("spoiler" + std::to_string(k),
                    std::function<void(Spoiler&)>([k](Spoiler& spoiler) { spoiler.Choose(k); }));
    }
}

void Spoiler::Update() {
    const int32_t number = SavedState::ReadInt(keys::spoiler);
    if (number >= 1 && number <= kSpoilers) Show(number);
}

void Spoiler::Choose(int32_t number) {
    SavedState::WriteInt(keys::spoiler, number);
    Show(number);
}

void Spoiler::Show(int32_t number) const {
    for (int32_t k = 1; k <= kSpoilers; ++k)
        Ruzgarlik[k - 1].SetActive(k == number);
}

CD_REGISTER_COMPONENT(Spoiler);

}  // namespace cd
