# The driven car's lamps follow the driving: the brake lights while the brake pedal is held or the
# throttle works against the roll, the reversing lights in reverse gear, neither while driving on.
start
scene TestAlani
frames 7 1.0
expect active @Arabalar/ArabaGolf1/{Stoplar,GeriIsiklar,OnFarlar} false

input 1 0 0
frames 120
expect active @Arabalar/ArabaGolf1/{Stoplar,GeriIsiklar} false
input 0 0 1
frames 2
expect active @Arabalar/ArabaGolf1/Stoplar true
expect active @Arabalar/ArabaGolf1/GeriIsiklar false
frames 300
expect active @Arabalar/ArabaGolf1/Stoplar true

# From rest the reverse pedal reverses: reversing lights on, brake lights off; coasting keeps the gear.
input -1 0 0
frames 120
expect active @Arabalar/ArabaGolf1/GeriIsiklar true
expect active @Arabalar/ArabaGolf1/Stoplar false
input 0 0 0
frames 6
expect active @Arabalar/ArabaGolf1/GeriIsiklar true
# The throttle against the backward roll brakes.
input 1 0 0
frames 2
expect active @Arabalar/ArabaGolf1/Stoplar true

# The lights' own switch lights the brake lights and leaves the others; headlights stay as the scene set.
input 1 0 0
frames 180
press @Arabalar/ArabaGolf1//Arabaisiksistmei.StopAc
expect active @Arabalar/ArabaGolf1/Stoplar true
press @Arabalar/ArabaGolf1//Arabaisiksistmei.StopAc
expect active @Arabalar/ArabaGolf1/Stoplar true
expect active @Arabalar/ArabaGolf1/{GeriIsiklar,OnFarlar} false
