# The prices of docs/economy.md, charged by ShopManager and shown on the shop's cards; the first
# start's coins buy no car, four won levels buy the cheapest.
set int ilkacilis 1
set int ilkekran 1
start
scene AnaMenu
expect field ShopManager.Arac1Fiyati 15000
expect label @Canvas/Market/Kartlar/Kart1/Fiyat "15000"
expect field ShopManager.Arac2Fiyati 19800
expect label @Canvas/Market/Kartlar/Kart2/Fiyat "19800"
expect field ShopManager.Arac22Fiyati 28000
expect label @Canvas/Market/Kartlar/Kart22/Fiyat "28000"
expect field ShopManager.Arac3Fiyati 42000
expect label @Canvas/Market/Kartlar/Kart3/Fiyat "42000"
expect field ShopManager.Arac4Fiyati 23000
expect label @Canvas/Market/Kartlar/Kart4/Fiyat "23000"
expect field ShopManager.Arac5Fiyati 32000
expect label @Canvas/Market/Kartlar/Kart5/Fiyat "32000"
expect field ShopManager.Arac6Fiyati 36000
expect label @Canvas/Market/Kartlar/Kart6/Fiyat "36000"
expect field ShopManager.Arac7Fiyati 50000
expect label @Canvas/Market/Kartlar/Kart7/Fiyat "50000"

# 18000 coins: every car to buy is out of reach.
set int DahiliPara 18000
mark
press ShopManager.BuyItem ShopManager.Arac{2,22,3,4,5,6,7}Adi
expect logcount "Yetersiz Para" 7
# City and parking missions 1 and 2 won: the saloon.
set int DahiliPara 19840
press ShopManager.BuyItem ShopManager.Arac2Adi
expect int GOLF2SatinAlindimi 1
