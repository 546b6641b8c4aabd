# The keyboard and pad hints: shown in the first drive for the time the scene sets, never again.
start
scene TestAlani
expect visible @SurusArayuzu/SurusIpuclari true
expect int SurusIpucu 1
seconds 14
expect visible @SurusArayuzu/SurusIpuclari true
seconds 2
expect visible @SurusArayuzu/SurusIpuclari false
scene Sehir
expect visible @SurusArayuzu/SurusIpuclari false
restart
scene TestAlani
expect visible @SurusArayuzu/SurusIpuclari false
