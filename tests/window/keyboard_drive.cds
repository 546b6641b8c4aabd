# City mission 1 (to the harbour) won with nothing but the keyboard, as a player drives it: the arrow
# keys pressed and let go frame by frame through the window's own key events (no script input, no
# autopilot). West along the street, left at the first junction, south for two blocks behind the
# traffic, right at the end and west into the finish. The positions on the way keep the car in its
# lane, clear of the buildings on both sides. Run in the window by window/keyboard_drive_test.sh (a
# headless run plays the same).
set int ilkacilis 1
set int ilkekran 1
set int SurusIpucu 1
# Low graphics: the drive is what is tested, and a slow machine draws it sooner.
set int kalite 1
start
set int GorevSistemi 1
set int gorev 1
scene Sehir
mark
set int gorevkilit2 0
seconds 3.2
key "Up" down
frames 74
key "Up" up
frames 1
key "Up" down
frames 3
key "Up" up
frames 12
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 4
key "Down" up
frames 11
key "Down" down
frames 4
key "Down" up
frames 11
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 2
key "Down" up
frames 28
key "Down" down
key "Left" down
frames 1
key "Left" up
frames 7
key "Down" up
frames 7
key "Down" down
key "Left" down
frames 6
key "Left" up
frames 2
key "Down" up
frames 7
key "Down" down
key "Left" down
frames 7
key "Down" up
frames 4
key "Left" up
frames 4
key "Down" down
key "Left" down
frames 6
key "Down" up
frames 9
key "Down" down
frames 6
key "Down" up
frames 9
key "Down" down
frames 5
key "Down" up
frames 6
key "Left" up
frames 4
key "Down" down
key "Right" down
frames 3
key "Right" up
frames 1
key "Down" up
frames 11
key "Down" down
key "Right" down
frames 4
key "Down" up
frames 3
key "Right" up
frames 8
key "Down" down
key "Left" down
frames 3
key "Down" up
frames 9
key "Left" up
frames 3
key "Down" down
key "Left" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 3
key "Down" up
frames 12
key "Down" down
frames 2
key "Down" up
frames 6
key "Left" up
frames 7
key "Right" down
frames 13
key "Right" up
frames 2
key "Right" down
frames 34
key "Right" up
frames 11
expect position @Araba/ArabaGolf1 -2.2 0.45 -215.2 3
key "Left" down
frames 45
key "Left" up
key "Right" down
frames 2
key "Right" up
frames 13
key "Right" down
frames 30
key "Up" down
frames 1
key "Up" up
frames 10
key "Right" up
frames 4
key "Left" down
key "Up" down
frames 2
key "Up" up
frames 6
key "Left" up
frames 7
key "Left" down
key "Up" down
frames 2
key "Up" up
frames 13
key "Up" down
frames 2
key "Up" up
frames 13
key "Up" down
frames 2
key "Up" up
frames 7
key "Left" up
frames 6
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 7
key "Right" up
frames 5
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 4
key "Right" up
frames 8
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 7
key "Left" up
frames 4
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 4
key "Up" up
frames 3
key "Left" up
frames 8
key "Right" down
key "Up" down
frames 4
key "Up" up
frames 7
key "Right" up
frames 4
key "Right" down
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 2
key "Right" up
frames 9
key "Left" down
key "Up" down
frames 5
key "Up" up
frames 7
key "Left" up
frames 3
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 1
key "Left" up
frames 10
key "Right" down
key "Up" down
frames 5
key "Up" up
frames 7
key "Right" up
frames 3
key "Right" down
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 10
key "Right" up
frames 1
key "Right" down
key "Up" down
frames 2
key "Right" up
frames 2
key "Up" up
frames 11
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 6
key "Left" up
frames 5
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 5
key "Left" up
frames 6
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 4
key "Left" up
frames 7
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 4
key "Left" up
frames 8
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 3
key "Left" up
frames 9
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 2
key "Left" up
frames 10
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 1
key "Left" up
frames 11
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 1
key "Left" up
frames 11
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 1
key "Left" up
frames 11
key "Left" down
key "Up" down
frames 3
key "Left" up
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 3
key "Left" up
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 3
key "Left" up
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 2
key "Left" up
frames 1
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 2
key "Left" up
frames 1
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 2
key "Left" up
frames 1
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 1
key "Left" up
frames 2
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 1
key "Left" up
frames 2
key "Up" up
frames 12
expect position @Araba/ArabaGolf1 -4.3 0.45 -284.9 3
key "Left" down
key "Up" down
frames 1
key "Left" up
frames 2
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 1
key "Left" up
frames 2
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 1
key "Left" up
frames 2
key "Up" up
frames 12
key "Left" down
key "Up" down
frames 1
key "Left" up
frames 2
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 2
key "Right" up
frames 1
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 2
key "Right" up
frames 1
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 2
key "Right" up
frames 1
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 1
key "Up" up
frames 13
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 1
key "Up" up
frames 13
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Up" down
frames 2
key "Up" up
frames 13
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 2
key "Up" up
frames 13
key "Up" down
frames 3
key "Up" up
frames 12
expect position @Araba/ArabaGolf1 -3.9 0.45 -362.3 3
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 2
key "Up" up
frames 13
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 2
key "Up" up
frames 13
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 1
key "Right" up
frames 2
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 1
key "Right" up
frames 11
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 4
key "Right" up
frames 8
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 8
key "Right" up
frames 4
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 11
key "Right" up
frames 1
key "Right" down
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 8
key "Right" up
frames 4
key "Left" down
key "Up" down
frames 2
key "Left" up
frames 2
key "Up" up
frames 11
key "Left" down
key "Up" down
frames 4
key "Up" up
frames 1
key "Left" up
frames 10
key "Right" down
key "Up" down
frames 3
key "Right" up
key "Up" up
frames 12
key "Right" down
key "Up" down
frames 40
key "Up" up
frames 5
key "Up" down
frames 6
key "Up" up
frames 5
key "Right" up
frames 4
key "Left" down
key "Up" down
frames 5
key "Up" up
frames 6
key "Left" up
frames 4
key "Left" down
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 3
key "Up" up
frames 12
key "Up" down
frames 4
key "Up" up
frames 5
key "Left" up
frames 6
expect position @Araba/ArabaGolf1 -22.9 0.45 -393.9 3
key "Right" down
key "Up" down
frames 5
key "Up" up
frames 10
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 11
key "Up" down
frames 4
key "Up" up
frames 11
key "Right" up
key "Left" down
key "Up" down
frames 4
key "Left" up
frames 2
key "Up" up
frames 9
key "Left" down
key "Up" down
frames 6
key "Up" up
frames 9
key "Up" down
frames 5
key "Up" up
frames 10
key "Up" down
frames 5
key "Up" up
frames 10
key "Left" up
key "Up" down
frames 5
key "Up" up
frames 10
key "Right" down
key "Up" down
frames 6
key "Up" up
frames 9
key "Up" down
frames 5
key "Up" up
frames 10
key "Up" down
frames 5
key "Up" up
frames 10
key "Right" up
key "Left" down
key "Up" down
frames 3
key "Left" up
frames 2
key "Up" up
frames 10
expect logcount "Finish Çizgisine Çarptı" 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false
expect int gorevkilit2 1
