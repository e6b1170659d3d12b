#pragma once
// Fills every recorded jump and call target with the offset of its label
// or block, and builds the entry table from the @ blocks in source order.
void ResolveJumps();
