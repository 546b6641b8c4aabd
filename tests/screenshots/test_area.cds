# The test area on a first start, once its loading screen is over (waited out in long frames: the
# wait is game time), the car driven up the straight for two seconds: the follow camera, the
# dashboard, the minimap and the touch controls.
start
scene TestAlani
expect scene TestAlani
frames 7 1.0
input 1 0 0
frames 120
