# The driven car's two plates are labels to scripts and components: both show the prefab's text, and
# its body wears the grey paint the prefab gives it.
start
scene TestAlani
expect label @Arabalar/ArabaGolf1/PlakaOn "34 CD 34"
expect label @Arabalar/ArabaGolf1/PlakaArka "34 CD 34"
expect property @Arabalar/ArabaGolf1/Govde material "GriMat"
