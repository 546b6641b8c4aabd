# The test area on a first start, the car driven up the straight for two seconds: the follow camera,
# the dashboard and the touch controls.
start
scene TestAlani
expect scene TestAlani
input 1 0 0
frames 120
