# The level check, parking missions 21 to 30: the autopilot drives car 1 along each level's
# solution path with real physics into the bay without touching an obstacle (the completion panel
# shows, the failure panel does not). tools/make_levels_doc.py reads the times from the log of these runs.
start

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 21
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 22
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 23
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 24
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 25
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 26
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 27
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 28
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 29
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 30
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false
