# An interstitial offers its close button only after two seconds: closing it sooner is refused.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
click @Canvas/AnaMenu1/Butonlar/Garaj
seconds 1.5
expect ad interstitial true
ad close
