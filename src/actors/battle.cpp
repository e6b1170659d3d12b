#include "actors/battle.h"

BattleState g_battle;
