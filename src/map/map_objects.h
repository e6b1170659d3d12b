#pragma once
// The run-time map objects: built from their placements and sprite sets at
// map load, stepped once per frame, drawn into the span chains.

// The objects of the bundle's placements, their anchors and their base
// lines, from the sprite sets already loaded for the map.
void BuildMapObjects();
// One frame of every object's animation.
void StepMapObjects();
// A switchable object: closed (0) starts opening, open (99) starts closing.
void ToggleMapObject(int object);
void DrawMapObject(int object);
// Whether the object's base line blocks: closed, a blocking shape, not gone.
bool ObjectLineBlocks(int object);
// Whether a point lies outside the margins around the view inside which
// figures and objects are drawn; `below` is the margin under the view's top.
bool OutsideDrawMargins(int x, int y, int below);
