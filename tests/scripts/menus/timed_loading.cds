# The menu's timed loading screen covers it for 3 seconds of game time after it starts. (The driving
# scenes carry none: tests/scripts/levels/countdown_in_view.cds.)
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect visible @Canvas/Loading true
seconds 2.9
expect visible @Canvas/Loading true
seconds 0.2
expect visible @Canvas/Loading false

# A button may hide the screen before its time; the end of the wait then changes nothing.
scene AnaMenu
press ReklamYuklemeOncesiLoadingSahne.ReklamYuklemeBekletmesi
expect visible @Canvas/Loading false
seconds 4
expect visible @Canvas/Loading false
