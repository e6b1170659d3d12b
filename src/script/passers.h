#pragma once
// Passers-by: anonymous figures that step in at an edge of the screen,
// walk across and vanish beyond the other side.

// Each empty passer slot enters with a chance of 1 in 100, at the edge it
// walks away from.
void spawnPasser();
// Present passers keep walking; one past the right edge or above the top
// leaves.
void WalkPassers();
// The frames' share: when the map has passer slots, spawnPasser with a
// chance of 1 in 10.
void SpawnPasserSometimes();
