// Until shots and shadows exist a map has none: these steps do nothing.
#include "map/actor_steps.h"

void ClearProjectiles() {}
void DrawShadows() {}
