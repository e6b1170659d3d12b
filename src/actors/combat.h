#pragma once
// Blows and their consequences: who hits whom each frame, the damage, the
// reactions of the one struck, and the countdowns that end a battle.
#include "actors/actor.h"

// The four combat flags of the record. hurtReaction: `hurt` alone, no
// special, no play mode. attackStart: `attacking` and `strikeArmed`, no play
// mode (the hero's armed blow with one-shot gear spends a gear use).
// guardStart: `guarding`, no special, no play mode. clearCombatFlags: none
// of the four, no special.
void hurtReaction(Actor& a);
void attackStart(Actor& a);
void guardStart(Actor& a);
void clearCombatFlags(Actor& a);

// Once per frame: the hero's blows against members and breakable map
// objects, then the members' blows against the hero.
void resolveHits();
// Damage of one landed blow of `attacker` on `target`.
void applyBlow(Actor& attacker, Actor& target);
// Damage without an attacker (shots, thrown things, traps).
void applyPlainDamage(Actor& target);
// Once per gameplay frame: script variable 1 becomes 52, 50 after the
// victory countdown, 51 after the hero's death countdown.
void checkBattleResult();
