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
key down Up
frames 74
key up Up
frames 1
key down Up
frames 3
key up Up
frames 12
key down Down
frames 3
key up Down
frames 12
key down Down
frames 4
key up Down
frames 11
key down Down
frames 4
key up Down
frames 11
key down Down
frames 3
key up Down
frames 12
key down Down
frames 3
key up Down
frames 12
key down Down
frames 3
key up Down
frames 12
key down Down
frames 3
key up Down
frames 12
key down Down
frames 3
key up Down
frames 12
key down Down
frames 2
key up Down
frames 28
key down Down
key down Left
frames 1
key up Left
frames 7
key up Down
frames 7
key down Down
key down Left
frames 6
key up Left
frames 2
key up Down
frames 7
key down Down
key down Left
frames 7
key up Down
frames 4
key up Left
frames 4
key down Down
key down Left
frames 6
key up Down
frames 9
key down Down
frames 6
key up Down
frames 9
key down Down
frames 5
key up Down
frames 6
key up Left
frames 4
key down Down
key down Right
frames 3
key up Right
frames 1
key up Down
frames 11
key down Down
key down Right
frames 4
key up Down
frames 3
key up Right
frames 8
key down Down
key down Left
frames 3
key up Down
frames 9
key up Left
frames 3
key down Down
key down Left
frames 3
key up Down
frames 12
key down Down
frames 3
key up Down
frames 12
key down Down
frames 2
key up Down
frames 6
key up Left
frames 7
key down Right
frames 13
key up Right
frames 2
key down Right
frames 34
key up Right
frames 11
expect position @Araba/ArabaGolf1 -2.2 0.45 -215.2 3
key down Left
frames 45
key up Left
key down Right
frames 2
key up Right
frames 13
key down Right
frames 30
key down Up
frames 1
key up Up
frames 10
key up Right
frames 4
key down Left
key down Up
frames 2
key up Up
frames 6
key up Left
frames 7
key down Left
key down Up
frames 2
key up Up
frames 13
key down Up
frames 2
key up Up
frames 13
key down Up
frames 2
key up Up
frames 7
key up Left
frames 6
key down Right
key down Up
frames 3
key up Up
frames 7
key up Right
frames 5
key down Right
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 4
key up Right
frames 8
key down Left
key down Up
frames 4
key up Up
frames 7
key up Left
frames 4
key down Left
key down Up
frames 4
key up Up
frames 11
key down Up
frames 3
key up Up
frames 12
key down Up
frames 4
key up Up
frames 3
key up Left
frames 8
key down Right
key down Up
frames 4
key up Up
frames 7
key up Right
frames 4
key down Right
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 2
key up Right
frames 9
key down Left
key down Up
frames 5
key up Up
frames 7
key up Left
frames 3
key down Left
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 1
key up Left
frames 10
key down Right
key down Up
frames 5
key up Up
frames 7
key up Right
frames 3
key down Right
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 10
key up Right
frames 1
key down Right
key down Up
frames 2
key up Right
frames 2
key up Up
frames 11
key down Left
key down Up
frames 4
key up Up
frames 6
key up Left
frames 5
key down Left
key down Up
frames 4
key up Up
frames 5
key up Left
frames 6
key down Left
key down Up
frames 4
key up Up
frames 4
key up Left
frames 7
key down Left
key down Up
frames 3
key up Up
frames 4
key up Left
frames 8
key down Left
key down Up
frames 3
key up Up
frames 3
key up Left
frames 9
key down Left
key down Up
frames 3
key up Up
frames 2
key up Left
frames 10
key down Left
key down Up
frames 3
key up Up
frames 1
key up Left
frames 11
key down Left
key down Up
frames 3
key up Up
frames 1
key up Left
frames 11
key down Left
key down Up
frames 3
key up Up
frames 1
key up Left
frames 11
key down Left
key down Up
frames 3
key up Left
key up Up
frames 12
key down Left
key down Up
frames 3
key up Left
key up Up
frames 12
key down Left
key down Up
frames 3
key up Left
key up Up
frames 12
key down Left
key down Up
frames 2
key up Left
frames 1
key up Up
frames 12
key down Left
key down Up
frames 2
key up Left
frames 1
key up Up
frames 12
key down Left
key down Up
frames 2
key up Left
frames 1
key up Up
frames 12
key down Left
key down Up
frames 1
key up Left
frames 2
key up Up
frames 12
key down Left
key down Up
frames 1
key up Left
frames 2
key up Up
frames 12
expect position @Araba/ArabaGolf1 -4.3 0.45 -284.9 3
key down Left
key down Up
frames 1
key up Left
frames 2
key up Up
frames 12
key down Left
key down Up
frames 1
key up Left
frames 2
key up Up
frames 12
key down Left
key down Up
frames 1
key up Left
frames 2
key up Up
frames 12
key down Left
key down Up
frames 1
key up Left
frames 2
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 2
key up Right
frames 1
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 2
key up Right
frames 1
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 2
key up Right
frames 1
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 1
key up Up
frames 13
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 1
key up Up
frames 13
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Up
frames 2
key up Up
frames 13
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 2
key up Up
frames 13
key down Up
frames 3
key up Up
frames 12
expect position @Araba/ArabaGolf1 -3.9 0.45 -362.3 3
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 2
key up Up
frames 13
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 2
key up Up
frames 13
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Right
key down Up
frames 1
key up Right
frames 2
key up Up
frames 12
key down Right
key down Up
frames 3
key up Up
frames 1
key up Right
frames 11
key down Right
key down Up
frames 3
key up Up
frames 4
key up Right
frames 8
key down Right
key down Up
frames 3
key up Up
frames 8
key up Right
frames 4
key down Right
key down Up
frames 3
key up Up
frames 11
key up Right
frames 1
key down Right
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 8
key up Right
frames 4
key down Left
key down Up
frames 2
key up Left
frames 2
key up Up
frames 11
key down Left
key down Up
frames 4
key up Up
frames 1
key up Left
frames 10
key down Right
key down Up
frames 3
key up Right
key up Up
frames 12
key down Right
key down Up
frames 40
key up Up
frames 5
key down Up
frames 6
key up Up
frames 5
key up Right
frames 4
key down Left
key down Up
frames 5
key up Up
frames 6
key up Left
frames 4
key down Left
key down Up
frames 3
key up Up
frames 12
key down Up
frames 3
key up Up
frames 12
key down Up
frames 4
key up Up
frames 5
key up Left
frames 6
expect position @Araba/ArabaGolf1 -22.9 0.45 -393.9 3
key down Right
key down Up
frames 5
key up Up
frames 10
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 11
key down Up
frames 4
key up Up
frames 11
key up Right
key down Left
key down Up
frames 4
key up Left
frames 2
key up Up
frames 9
key down Left
key down Up
frames 6
key up Up
frames 9
key down Up
frames 5
key up Up
frames 10
key down Up
frames 5
key up Up
frames 10
key up Left
key down Up
frames 5
key up Up
frames 10
key down Right
key down Up
frames 6
key up Up
frames 9
key down Up
frames 5
key up Up
frames 10
key down Up
frames 5
key up Up
frames 10
key up Right
key down Left
key down Up
frames 3
key up Left
frames 2
key up Up
frames 10
expect logcount "Finish Çizgisine Çarptı" 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false
expect int gorevkilit2 1
