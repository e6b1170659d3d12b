#pragma once
// The actor record: every moving figure of a map (the hero in slot 0,
// townspeople, foes, passers-by, animated props) is one 424-byte record in
// one table. Saved games store the records byte for byte.
#include <cstddef>
#include <cstdint>

#include "map/map.h"
#include "mapdata/records.h"

constexpr int kHitShapes = 10;
constexpr int16_t kAbsent = -999;  // hp of a dead actor or an empty slot

// Action slots with fixed meanings.
enum ActionSlot : int {
  kActStanding = 0,
  kActFightingStance = 1,
  kActWalk = 2,
  kActStruck = 3,
  kActStruckBody = 4,
  kActHeavyBlow = 5,
  kActLying = 6,
  kActGettingUp = 7,
  kActShortDash = 8,
  kActFightingMove = 9,
  kActJump = 10,
  kActKilledAgainstWall = 11,
  kActSideStepRight = 12,
  kActSideStepLeft = 13,
  kActThrowWeapon = 14,
  kActSwingWeapon = 15,
  kActGuard = 25,
  kActRoll = 26,
  kActFlyingKick = 27,
  kActPickUp = 28,
};

// Play modes: what happens when an animation ends.
enum PlayMode : int8_t {
  kModeIdle = -1,
  kModeLoop = 1,
  kModeOnce = 2,
  kModeHold = 3,
  kModeFirstFrame = 4,
  kModeScriptWalk = 5,
  kModeWander = 6,
  kModeWanderWalk = 7,
  kModeIdleLoop = 8,
  kModeRestart = 9,
  kModeRoutePlanned = 10,
  kModeRouteStraight = 11,
  kModeRoutePausedStraight = 12,
  kModeRoutePausedPlanned = 13,
  kModeHidden = 99,
};

struct ActionEntry {
  int16_t anim;      // animation code, -1 none
  int8_t moveKind;   // 0 stands, 1 forward, 2+ backward
  int8_t airborne;   // 1 = an arc move
};
static_assert(sizeof(ActionEntry) == 4);

struct Actor {
  int16_t animSet;
  int16_t charId;
  int8_t slot;
  uint8_t reserved5;
  int8_t weaponClass;
  int8_t invisible;
  int16_t x;
  int16_t y;
  int16_t reserved12;
  int16_t olderX;
  int16_t olderY;
  int16_t prevX;
  int16_t prevY;
  int16_t goalX;
  int16_t goalY;
  // Fields the map load sets to fixed values and nothing reads; they stay
  // in the record, which saved games hold byte for byte.
  int16_t enterValue26;  // 3
  int16_t enterValue28;  // 2
  int16_t reserved30;
  int16_t battleOut;
  uint8_t reserved34[8];
  int16_t anim;
  uint8_t frameCount;
  uint8_t reserved45[11];
  int16_t frame;
  int16_t frameTimer;
  int8_t dir;
  int8_t turnTo;
  int8_t turnFrom;
  uint8_t shotPending;
  uint8_t hitShapeCount;
  uint8_t reserved65;
  int16_t hitShapes[kHitShapes];
  int8_t faceDir;
  int8_t attackBegun;
  uint8_t animStarted;
  uint8_t reserved89[6];
  int8_t crowded;
  int16_t level;
  int16_t hp;
  int16_t hpMax;
  int16_t noDraw;
  int16_t energy;
  int16_t energyMax;
  int32_t exp;
  int16_t statA;
  int16_t heroStatUnshown;  // 100 at a new game; no panel shows it
  int16_t statB;
  int16_t statC;
  int16_t statD;
  uint8_t reserved122[2];
  int8_t airborne;
  uint8_t reserved125;
  int16_t drawOffsetX;
  int16_t height;
  uint8_t reserved130;
  int8_t ring;
  uint8_t reserved132[4];
  uint8_t firstFramePending;
  int8_t moveKind;
  int8_t blocked;
  int8_t specialCount;
  int8_t special;
  uint8_t reserved141;
  ActionEntry actions[kActionSlots];
  ActionEntry specials[kSpecialSlots];
  uint8_t reserved362[6];
  int32_t hitX;
  int32_t hitY;
  uint8_t reserved376[3];
  int8_t enterValue379;  // -1
  uint8_t moveAction;
  uint8_t idleAction;
  uint8_t reserved382[2];
  int8_t mode;
  uint8_t enterCleared385[2];
  int8_t deathBlink;
  uint8_t reserved388[2];
  int8_t speedSq;
  uint8_t reserved391;
  int32_t distSq;
  int32_t lineErr;
  uint8_t enterCleared400[3];
  uint8_t struck;
  uint8_t guardBlocked;
  uint8_t hurt;
  uint8_t attacking;
  uint8_t guarding;
  uint8_t strikeArmed;
  uint8_t onScreen;
  int8_t route;
  int8_t routeStep;
  int8_t dropIndex;
  int8_t tough;
  int16_t sinceLastBlow;
  int8_t blowStreak;
  int8_t charType;
  uint8_t reserved418[2];
  // The sprite frame now shown, as a handle (see ActorSpriteFrame); rebuilt
  // every frame, meaningless in a saved game.
  uint32_t spriteFrame;
};

static_assert(sizeof(Actor) == 424);
static_assert(offsetof(Actor, charId) == 2 && offsetof(Actor, slot) == 4 && offsetof(Actor, weaponClass) == 6);
static_assert(offsetof(Actor, invisible) == 7 && offsetof(Actor, x) == 8 && offsetof(Actor, y) == 10);
static_assert(offsetof(Actor, olderX) == 14 && offsetof(Actor, prevX) == 18 && offsetof(Actor, goalX) == 22);
static_assert(offsetof(Actor, enterValue26) == 26 && offsetof(Actor, battleOut) == 32 && offsetof(Actor, anim) == 42);
static_assert(offsetof(Actor, frameCount) == 44 && offsetof(Actor, frame) == 56 && offsetof(Actor, frameTimer) == 58);
static_assert(offsetof(Actor, dir) == 60 && offsetof(Actor, turnTo) == 61 && offsetof(Actor, turnFrom) == 62);
static_assert(offsetof(Actor, shotPending) == 63 && offsetof(Actor, hitShapeCount) == 64);
static_assert(offsetof(Actor, hitShapes) == 66 && offsetof(Actor, faceDir) == 86 && offsetof(Actor, attackBegun) == 87);
static_assert(offsetof(Actor, animStarted) == 88 && offsetof(Actor, crowded) == 95 && offsetof(Actor, level) == 96);
static_assert(offsetof(Actor, hp) == 98 && offsetof(Actor, hpMax) == 100 && offsetof(Actor, noDraw) == 102);
static_assert(offsetof(Actor, energy) == 104 && offsetof(Actor, energyMax) == 106 && offsetof(Actor, exp) == 108);
static_assert(offsetof(Actor, statA) == 112 && offsetof(Actor, statB) == 116 && offsetof(Actor, statC) == 118);
static_assert(offsetof(Actor, statD) == 120 && offsetof(Actor, airborne) == 124 && offsetof(Actor, drawOffsetX) == 126);
static_assert(offsetof(Actor, height) == 128 && offsetof(Actor, ring) == 131);
static_assert(offsetof(Actor, firstFramePending) == 136 && offsetof(Actor, moveKind) == 137);
static_assert(offsetof(Actor, blocked) == 138 && offsetof(Actor, specialCount) == 139 && offsetof(Actor, special) == 140);
static_assert(offsetof(Actor, actions) == 142 && offsetof(Actor, specials) == 322 && offsetof(Actor, hitX) == 368);
static_assert(offsetof(Actor, hitY) == 372 && offsetof(Actor, enterValue379) == 379 && offsetof(Actor, moveAction) == 380);
static_assert(offsetof(Actor, idleAction) == 381 && offsetof(Actor, mode) == 384 && offsetof(Actor, deathBlink) == 387);
static_assert(offsetof(Actor, speedSq) == 390 && offsetof(Actor, distSq) == 392 && offsetof(Actor, lineErr) == 396);
static_assert(offsetof(Actor, struck) == 403 && offsetof(Actor, guardBlocked) == 404 && offsetof(Actor, hurt) == 405);
static_assert(offsetof(Actor, attacking) == 406 && offsetof(Actor, guarding) == 407 && offsetof(Actor, strikeArmed) == 408);
static_assert(offsetof(Actor, onScreen) == 409 && offsetof(Actor, route) == 410 && offsetof(Actor, routeStep) == 411);
static_assert(offsetof(Actor, dropIndex) == 412 && offsetof(Actor, tough) == 413 && offsetof(Actor, sinceLastBlow) == 414);
static_assert(offsetof(Actor, blowStreak) == 416 && offsetof(Actor, charType) == 417 && offsetof(Actor, spriteFrame) == 420);

// Whether the actor shows the animation of its action slot `slot`.
inline bool Shows(const Actor& a, int slot) { return a.anim == a.actions[slot].anim; }
// Action entry `slot`, taken modulo the table (move and idle slots are bytes of the record).
inline const ActionEntry& ActionOf(const Actor& a, int slot) { return a.actions[slot % kActionSlots]; }
