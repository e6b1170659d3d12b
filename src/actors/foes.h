#pragma once
// Foes in battle: who takes part, the rhythm of rest after a run of blows,
// the attack decisions, the reactions to the hero's swings, and every 60 to
// 70 frames the tactics step that sends members to places around the hero.

// The actor side of a battle's start: every map actor standing free,
// fighting and present becomes a member in fighting style; the tactics
// clock starts at 100, so the first battle frame runs a tactics step.
void startBattleMembers();
// A battle restored from a saved game, which keeps the members' records but
// not the member table: the members are the map actors in fighting style
// (the start gave them the fight's move and idle actions and nothing else
// does); the tactics clock starts as at a battle's start.
void rejoinBattleMembers();
// The actor side of its end: members walk and stand normally again; the
// hero gains 12 experience per member counted at the start, and his level
// follows.
void endBattleMembers();
// Every frame in battle: `attackingCount` from the members' flags.
void countAttackers();
// Every frame in battle, before the map events: the hero's level, the blow
// rhythm, the tactics clock, the distances to the hero, then the tactics
// step or the attack decisions.
void battleFrame();
// Every frame after hero control: members react to the hero's swing; map
// actors whose animation ended are refreshed, and members among them take
// their next decision; scripted walkers step; passers-by walk on.
void reactAndTick();
