#pragma once
// The search for the cheapest way over the map's network of linked path
// lines, from the line nearest a walker to the line nearest its goal.

// The network lines there are: the loaded count, held to 0..100.
int networkLineCount();
// Fills path slot `pathSlot` with the cheapest chain of linked lines from
// `startLine` to `goalLine` (each step heading for the end it leaves by),
// cost being the sum of the lines' squared lengths; none cheaper than
// 160000 leaves the step count 0. Links naming no line of the network are
// passed over.
void searchPath(int pathSlot, int startLine, int goalLine);
