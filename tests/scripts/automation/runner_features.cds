# The runner's own features, on the first scene: field references in values, ranges, field writes,
# the order of log expectations.
start
expect int DahiliPara 18000
expect int DahiliPara 17000 + 1000
set int DahiliPara 18000 - 1
expect int DahiliPara 17999
set int DahiliPara 100
expect int DahiliPara > 99
expect int DahiliPara < 101
set text plaka "34 \"ABC\" 01"
expect text plaka "34 \"ABC\" 01"

# A field holding an object path reads back as that path, with or without the @.
expect field ilkEkranDil.DilSistemi "Canvas/DilSistemi"
expect field ilkEkranDil.DilSistemi "@Canvas/DilSistemi"
expect field ilkEkranDil.YuklenecekScene "AnaMenu"
expect active ilkEkranDil.DilSistemi true
expect label @Canvas/DilSistemi/Portekizce "Português"
expect label ilkEkranDil.DilSistemi/Turkce "Türkçe"
set field ilkEkranDil.YuklenecekScene "Acilis"
expect field ilkEkranDil.YuklenecekScene "Acilis"

# A range stands for one line per number.
set int gorevkilit{1..3} 7
expect int gorevkilit{1..3} 7
expect int gorevkilit4 1

# Log lines since the mark, in order.
mark
restart
expect log "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"
expect logcount "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı" 1
expect nolog "İlk çalıştırma başarılı tüm Prefsler yapıldı"
expect timescale 1
expect volume 1
