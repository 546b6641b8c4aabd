# The garage's five views: each operation leaves exactly its own view live, and the garage's buttons
# move between them.
set int ilkacilis 1
set int ilkekran 1
start
scene AnaMenu
expect active ModifiyeKamerasi.AnaKamera true
expect active ModifiyeKamerasi.{Renk,Plaka,Spoiler,ArabaSecimi} false

press ModifiyeKamerasi.Renk111
press ModifiyeKamerasi.Plaka111
expect active ModifiyeKamerasi.Plaka true
expect active ModifiyeKamerasi.{AnaKamera,Renk,Spoiler,ArabaSecimi} false
press ModifiyeKamerasi.Spoiler111
expect active ModifiyeKamerasi.Spoiler true
expect active ModifiyeKamerasi.{AnaKamera,Renk,Plaka,ArabaSecimi} false
press ModifiyeKamerasi.ArabaSecimi111
expect active ModifiyeKamerasi.ArabaSecimi true
expect active ModifiyeKamerasi.{AnaKamera,Renk,Plaka,Spoiler} false
press ModifiyeKamerasi.AnaKamera111
press ModifiyeKamerasi.AnaKamera111
expect active ModifiyeKamerasi.AnaKamera true
expect active ModifiyeKamerasi.{Renk,Plaka,Spoiler,ArabaSecimi} false

# The buttons: the showroom looks at its turntable, the customisation tabs at the car, back to the main view.
click @Canvas/AnaMenu1/Butonlar/Market
expect active ModifiyeKamerasi.ArabaSecimi true
click @Canvas/Market/Geri
expect active ModifiyeKamerasi.AnaKamera true
expect visible @Canvas/AnaMenu1 true
click @Canvas/AnaMenu1/Butonlar/Garaj
click @Canvas/GarajAcMenu/Butonlar/Modifiye
expect active ModifiyeKamerasi.Renk true
expect visible @Canvas/ModifiyePaneli/RenkModifiyesi true
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
expect active ModifiyeKamerasi.Plaka true
expect active ModifiyeKamerasi.{AnaKamera,Renk,Spoiler,ArabaSecimi} false
click @Canvas/ModifiyePaneli/Sekmeler/Spoiler
expect active ModifiyeKamerasi.Spoiler true
click @Canvas/ModifiyePaneli/Geri
expect active ModifiyeKamerasi.AnaKamera true
expect visible @Canvas/GarajAcMenu true
click @Canvas/GarajAcMenu/Butonlar/ArabaSec
expect active ModifiyeKamerasi.ArabaSecimi true
expect visible @Canvas/ArabaSecimMenusu true
click @Canvas/ArabaSecimMenusu/Geri
expect active ModifiyeKamerasi.AnaKamera true
expect visible @Canvas/GarajAcMenu true
