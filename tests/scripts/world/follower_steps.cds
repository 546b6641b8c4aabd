# A walker on a route of two waypoints, A and B a quarter of a metre apart, at speed 5 in frames of
# 0.02 s: steps of 0.1, the last one short (0.05) landing exactly on B, one standing frame on each
# waypoint, and then A, B, A, B without end.
start
scene TestAlani
# It starts on A: the first frame stands there and turns to B.
frames 1 0.02
expect field @Yasam/Yuruyen//PedestrianController.currentNode 1
expect position @Yasam/Yuruyen -40 0 -1470 0.000001
frames 1 0.02
expect position @Yasam/Yuruyen -39.9 0 -1470 0.00002
frames 1 0.02
expect position @Yasam/Yuruyen -39.8 0 -1470 0.00002
# 0.05 from B: that frame lands on it exactly, still walking to it.
frames 1 0.02
expect position @Yasam/Yuruyen -39.75 0 -1470 0
expect field @Yasam/Yuruyen//PedestrianController.currentNode 1
# The standing frame: no move, the next waypoint is A again.
frames 1 0.02
expect position @Yasam/Yuruyen -39.75 0 -1470 0
expect field @Yasam/Yuruyen//PedestrianController.currentNode 0
frames 1 0.02
expect position @Yasam/Yuruyen -39.85 0 -1470 0.00002
frames 2 0.02
expect position @Yasam/Yuruyen -40 0 -1470 0
expect field @Yasam/Yuruyen//PedestrianController.currentNode 0
frames 1 0.02
expect position @Yasam/Yuruyen -40 0 -1470 0
expect field @Yasam/Yuruyen//PedestrianController.currentNode 1
# Round again: B, then A, then B.
frames 3 0.02
expect position @Yasam/Yuruyen -39.75 0 -1470 0
frames 1 0.02
expect field @Yasam/Yuruyen//PedestrianController.currentNode 0
frames 3 0.02
expect position @Yasam/Yuruyen -40 0 -1470 0
frames 1 0.02
expect position @Yasam/Yuruyen -40 0 -1470 0
expect field @Yasam/Yuruyen//PedestrianController.currentNode 1
frames 3 0.02
expect position @Yasam/Yuruyen -39.75 0 -1470 0
