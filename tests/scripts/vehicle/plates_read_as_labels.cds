# The driven car's two plates are labels to scripts and components: a store that never saved a plate
# leaves them blank, a saved plate is drawn on both; its body wears the grey paint the prefab gives it.
start
scene TestAlani
expect label @Arabalar/ArabaGolf1/{PlakaOn,PlakaArka} ""
expect property @Arabalar/ArabaGolf1/Govde material "GriMat"
set text plaka "06 ABC 123"
scene TestAlani
expect label @Arabalar/ArabaGolf1/{PlakaOn,PlakaArka} "06 ABC 123"
