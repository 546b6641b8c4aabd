# The car shop of the garage: the coin label, the buy buttons of owned cars, and BuyItem with enough
# coins, one coin short, an unknown item code, two equal item codes and a repeated purchase.
start
click @Canvas/DilSistemi/Diller/Turkce
expect scene AnaMenu

# First run: 18000 coins and car 1 owned; the shop's start hid its button and zeroed the name keys.
frames 1
expect label ShopManager.DahiliParaText "18000"
expect active ShopManager.SatinAlButonu1 false
expect active ShopManager.SatinAlButonu{2,22,3,4,5,6,7} true
expect int {Serce,Atmaca,AtmacaArazi,Simsek,Kervan,Pelikan,Boga,Kartal} 0

# The label follows the balance written anywhere, on the next frame, in plain digits.
set int DahiliPara -250
frames 1
expect label ShopManager.DahiliParaText "-250"

# Exactly enough coins, through the real button of the shop's card for car 2: balance 0.
click @Canvas/AnaMenu1/Butonlar/Market
frames 1
click @Canvas/Market/Sonraki
expect visible @Canvas/Market/Kartlar/Kart2/SatinAl true
set int DahiliPara ShopManager.Arac2Fiyati
mark
click @Canvas/Market/Kartlar/Kart2/SatinAl
expect int DahiliPara 0
expect int GOLF2SatinAlindimi 1
expect int Atmaca 1
expect int ArabaSatinAlindimi 1
expect active ShopManager.SatinAlButonu2 false
expect played "satin_alma" 1
expect log "Kalan Paranız: 0"
expect int GOLF{22,3,4,5,6,7}SatinAlindimi 0
frames 1
expect label ShopManager.DahiliParaText "0"

# One coin short: the shortage panel and its log line; nothing is written, nothing sounds.
set int DahiliPara ShopManager.Arac3Fiyati - 1
mark
press ShopManager.BuyItem ShopManager.Arac3Adi
expect log "Yetersiz Para"
expect visible ShopManager.YetersizParaPaneli true
expect int DahiliPara ShopManager.Arac3Fiyati - 1
expect int GOLF3SatinAlindimi 0
expect int Simsek 0
expect active ShopManager.SatinAlButonu3 true
expect played "satin_alma" 0
expect nolog "Kalan Paranız"
# Asking again logs again; the panel's button closes it.
press ShopManager.BuyItem ShopManager.Arac3Adi
expect logcount "Yetersiz Para" 2
click @Canvas/YetersizParaPanel/Tamam
expect active ShopManager.YetersizParaPaneli false

# An unknown item code, and one that differs only in case, change nothing and log nothing.
set int DahiliPara 100000
mark
press ShopManager.BuyItem "Yok"
press ShopManager.BuyItem "serce"
press ShopManager.BuyItem ""
expect int DahiliPara 100000
expect nolog "Yetersiz Para"
expect nolog "Kalan Paranız"
expect played "satin_alma" 0
expect active ShopManager.YetersizParaPaneli false

# Two item code fields with the same text: the car earlier in garage order is the one sold.
set field ShopManager.Arac4Adi ShopManager.Arac3Adi
press ShopManager.BuyItem ShopManager.Arac3Adi
expect int GOLF3SatinAlindimi 1
expect int GOLF4SatinAlindimi 0
expect int DahiliPara 100000 - ShopManager.Arac3Fiyati
expect active ShopManager.SatinAlButonu3 false
expect active ShopManager.SatinAlButonu4 true

# A purchase leaving 3000 coins says so; a button still shown for an owned car charges again.
set int DahiliPara ShopManager.Arac5Fiyati + 3000
mark
press ShopManager.BuyItem ShopManager.Arac5Adi
expect log "Kalan Paranız: 3000"
set int DahiliPara ShopManager.Arac5Fiyati + 3000
set active ShopManager.SatinAlButonu5 true
# From car 2's card to car 5's: 22, 3, 4, 5.
click @Canvas/Market/Sonraki
click @Canvas/Market/Sonraki
click @Canvas/Market/Sonraki
click @Canvas/Market/Sonraki
expect visible @Canvas/Market/Kartlar/Kart5/SatinAl true
click @Canvas/Market/Kartlar/Kart5/SatinAl
expect int DahiliPara 3000
expect logcount "Kalan Paranız: 3000" 2
expect played "satin_alma" 2
expect active ShopManager.SatinAlButonu5 false

# The shop starting again: name keys back to 0, coins and ownership kept, owned cars' buttons hidden;
# an ownership key holding 2 is not ownership.
set int GOLF6SatinAlindimi 2
scene AnaMenu
expect int {Serce,Atmaca,AtmacaArazi,Simsek,Kervan,Pelikan,Boga,Kartal} 0
expect int DahiliPara 3000
expect int GOLF{1,2,3,5}SatinAlindimi 1
expect active ShopManager.SatinAlButonu{1,2,3,5} false
expect active ShopManager.SatinAlButonu{22,4,6,7} true
