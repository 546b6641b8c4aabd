/*
 * Sells cars against a coin balance held in saved state, which Update rereads for the label every
 * frame. Describe fills the name, price and button arrays by one index, so a match in AracAdi also
 * gives the price, the button and the ownership key of that car. Start takes ownership from the
 * GolfSatinAlindimi keys, and BuyItem sets them.
 */
#include "garage/ShopManager.h"

#include "core/Log.h"
#include "core/SavedState.h"

namespace cd {

void ShopManager::Describe(ClassBuilder<ShopManager>& c) {
    c.Field("SatinAlmaSesi", &ShopManager::SatinAlmaSesi);
    c.Field("DahiliParaText", &ShopManager::DahiliParaText);
    c.Field("YetersizParaPaneli", &ShopManager::YetersizParaPaneli);
    for (size_t i = 0; i < kCars; ++i) {
        const std::string car = std::to_string(keys::kCarNumbers[i]);
        c.Field("Arac" + car + "Adi", &ShopManager::AracAdi, i);
        c.Field("Arac" + car + "Fiyati", &ShopManager::AracFiyati, i);
        c.Field("SatinAlButonu" + car, &ShopManager::SatinAlButonu, i);
    }
    c.Operation("BuyItem", &ShopManager::BuyItem);
}

void ShopManager::Start() {
    audio_ = gameObject().audio();
    {
        SavedState::Batch reset;
        // Purchases outlast this reset because ownership is kept under the separate
        // GolfSatinAlindimi keys.
        for (const std::string& name : AracAdi)
            SavedState::WriteInt(name, 0);
    }
    for (size_t i = 0; i < kCars; ++i) {
        if (SavedState::ReadInt(keys::GolfSatinAlindimi(keys::kCarNumbers[i])) == 1)
            SatinAlButonu[i].SetActive(false);
    }
}

void ShopManager::Update() {
    char buffer[32];
    DahiliParaText.SetText(FormatInt(SavedState::ReadInt(keys::DahiliPara), buffer));
}

void ShopManager::BuyItem(const std::string& itemCode) {
    size_t car = 0;
    while (car < kCars && AracAdi[car] != itemCode)
        ++car;
    // Reaching kCars means no code matched; returning here also keeps `car` a valid index below.
    if (car == kCars) return;

    // Strictly less, so an exact balance buys: 500 coins at a price of 500 leave 0.
    if (SavedState::ReadInt(keys::DahiliPara) < AracFiyati[car]) {
        Log("Yetersiz Para");
        YetersizParaPaneli.SetActive(true);
        return;
    }
    {
        // The payment and the ownership are one change: both reach the disk together or neither does.
        SavedState::Batch purchase;
        SavedState::WriteInt(keys::DahiliPara, SavedState::ReadInt(keys::DahiliPara) - AracFiyati[car]);
        SavedState::WriteInt(AracAdi[car], 1);
        SavedState::WriteInt(keys::GolfSatinAlindimi(keys::kCarNumbers[car]), 1);
        SatinAlButonu[car].SetActive(false);
        audio_.PlayOneShot(SatinAlmaSesi, 0.7f);
        SavedState::WriteInt(keys::ArabaSatinAlindimi, 1);
    }
    // Read again after the purchase, so the log gives the balance that remains.
    char buffer[32];
    Log(std::string("Kalan Paranız: ") +
        std::string(FormatInt(SavedState::ReadInt(keys::DahiliPara), buffer)));
}

CD_REGISTER_COMPONENT(ShopManager);

}  // namespace cd
