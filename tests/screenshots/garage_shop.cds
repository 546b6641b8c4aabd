# The shop on car 3's card: its name, kind, price and buy button, the car on the showroom's turntable,
# the coin balance above.
start
click @Canvas/DilSistemi/Diller/Turkce
frames 4 1.0
click @Canvas/AnaMenu1/Butonlar/Market
frames 1
click @Canvas/Market/Sonraki
click @Canvas/Market/Sonraki
click @Canvas/Market/Sonraki
frames 60
