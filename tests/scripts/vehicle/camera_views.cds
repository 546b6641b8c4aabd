# The driving camera's four views: V and the overlay's Kamera button move to the next, after the
# top-down view comes the near chase again, and the choice is kept for the next drive.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
click @Canvas/AnaMenu1/Butonlar/TestAlani
expect scene TestAlani
frames 2
expect field @AracKamerasi//VehicleCamera.view 0
key "V" down
frames 3
key "V" up
frames 1
expect field @AracKamerasi//VehicleCamera.view 1
expect int KameraGorunumu 1
click @SurusArayuzu/KameraButonu
frames 1
expect field @AracKamerasi//VehicleCamera.view 2
expect int KameraGorunumu 2
click @SurusArayuzu/KameraButonu
frames 1
expect int KameraGorunumu 3
key "V" down
frames 1
key "V" up
frames 1
expect int KameraGorunumu 0

# Where each view puts the camera, for the car standing at (0, 0.6, 0) facing north (+z).
place @Arabalar/ArabaGolf1 0 0.6 0 0 0 0
frames 60
expect position @AracKamerasi 0 2.8 -6 0.4
press @AracKamerasi//VehicleCamera.NextView
frames 1
expect position @AracKamerasi 0 4.2 -10 0.4
press @AracKamerasi//VehicleCamera.NextView
frames 1
expect position @AracKamerasi 0 1.65 1.1 0.3
press @AracKamerasi//VehicleCamera.NextView
frames 1
expect position @AracKamerasi 0 18.6 0 0.3

# A new drive starts in the saved view.
press @AracKamerasi//VehicleCamera.NextView
press @AracKamerasi//VehicleCamera.NextView
frames 1
expect int KameraGorunumu 1
restart
frames 1
click @Canvas/AnaMenu1/Butonlar/TestAlani
frames 1
expect field @AracKamerasi//VehicleCamera.view 1
