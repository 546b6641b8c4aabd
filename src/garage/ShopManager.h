// The car shop: shows the coin balance, hides the buy button of every owned car, and sells a car for
// coins through BuyItem(itemCode), which each buy button calls with its car's item code. A purchase
// records ownership only; choosing the car to drive is ArabaSecimi's.
#pragma once

#include <array>
#include <string>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"

namespace cd {

class ShopManager : public Component {
  public:
    static constexpr size_t kCars = keys::kCarNumbers.size();

    SoundClip SatinAlmaSesi;         ///< played on a purchase
    TextLabel DahiliParaText;        ///< the coin balance, refreshed every frame
    SceneObject YetersizParaPaneli;  ///< shown when the coins do not suffice
    /// Per car, in garage order (1, 2, 22, 3 ... 7): Arac<n>Adi, Arac<n>Fiyati, SatinAlButonu<n>.
    /// An item code is also a saved key, reset to 0 at every shop start: it must differ from every other
    /// key of the game, or the start would erase that key.
    std::array<std::string, kCars> AracAdi;
    std::array<int32_t, kCars> AracFiyati{};
    std::array<SceneObject, kCars> SatinAlButonu;

    static void Describe(ClassBuilder<ShopManager>& c);

    void Start() override;
    void Update() override;

    /// Sells the first car, in garage order, whose item code equals `itemCode` exactly; an unknown
    /// code does nothing. It does not test ownership: the hidden buy button is the only guard.
    void BuyItem(const std::string& itemCode);

  private:
    AudioPlayer audio_;
};

}  // namespace cd
