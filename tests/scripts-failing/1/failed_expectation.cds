# The runner counts a failed expectation and ends with exit code 1.
start
expect int DahiliPara 18000
expect int DahiliPara 17999
