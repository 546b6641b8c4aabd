# The garage's paint panel in English, the car on the turntable painted purple with its button.
start
click @Canvas/DilSistemi/Diller/Ingilizce
frames 4 1.0
click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
click @Canvas/ModifiyePaneli/RenkModifiyesi/Renkler/Mor
frames 30
