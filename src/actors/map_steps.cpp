// The actor steps of a map load and of the world drawing.
#include "actors/map_steps.h"

#include <algorithm>
#include <vector>

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/effects.h"
#include "actors/routes.h"
#include "actors/shots.h"
#include "common/files.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "mapdata/records.h"
#include "sprites/animation_sets.h"
#include "sprites/draw.h"

namespace {

// The draw limit lies 170 lines past the 480-line view, because DrawFigure shifts a sprite up by
// its yOffset and height, so a figure standing below the view can still reach into it.
constexpr int kDrawBelow = 480 + 170;
constexpr int16_t kNormalHp = 100;
constexpr int16_t kToughHp = 250;
constexpr int16_t kPasserHpMax = 120;
constexpr int16_t kOffMap = 9999;

// No number stands in two lists, so the order of the tests does not matter; a character in none of
// them gets 0.
int CharTypeOf(int c) {
  static constexpr int kType1[] = {63, 75};
  static constexpr int kType2[] = {64, 71, 77, 84, 85, 94, 96, 99};
  static constexpr int kType3[] = {65, 86, 87, 92, 97};
  static constexpr int kType4[] = {69, 72, 79, 80, 81};
  auto in = [c](const auto& list) { return std::find(std::begin(list), std::end(list), c) != std::end(list); };
  if (in(kType1)) return 1;
  if (in(kType2)) return 2;
  if (in(kType3)) return 3;
  if (in(kType4)) return 4;
  return 0;
}

// ShootsInstead in routes.cpp lets only classes above 0 fire while walking, and rolls between
// attacks only for class 2.
int WeaponClassOf(int c) {
  static constexpr int kClass1[] = {71, 75, 76, 84, 85, 94, 96, 99};
  if (c == 63 || c == 64) return 2;
  return std::find(std::begin(kClass1), std::end(kClass1), c) != std::end(kClass1) ? 1 : 0;
}

bool IsProp(int c) { return c >= 500 && c <= 549; }

// The play fields every map actor and passer slot starts a map with.
void ResetPlayFields(Actor& a, int slot) {
  // Position, hit points, facing and current animation are not touched here, so each caller sets
  // those it needs itself.
  a.slot = static_cast<int8_t>(slot);
  a.enterValue26 = 3;
  a.enterValue28 = 2;
  a.frame = 0;
  a.frameTimer = 2;
  a.turnTo = -1;
  a.turnFrom = -1;
  a.animStarted = 0;
  a.noDraw = 0;
  a.airborne = 0;
  a.firstFramePending = 1;
  a.moveKind = 0;
  a.blocked = 0;
  a.special = -1;
  a.enterValue379 = -1;
  a.moveAction = kActWalk;
  a.idleAction = kActStanding;
  a.mode = kModeIdle;
  a.enterCleared385[0] = a.enterCleared385[1] = 0;
  a.deathBlink = -1;
  a.speedSq = 34;
  std::fill(std::begin(a.enterCleared400), std::end(a.enterCleared400), 0);
  a.hurt = 0;
  // FreePathSlot in routes.cpp counts a path slot as taken while a map actor's route names it, so
  // an old number left here would block that slot.
  a.route = -1;
  a.dropIndex = -1;
}

// Must follow ResetPlayFields, which would put a prop's mode back to idle. Character 94, for
// example, gets type 2, weapon class 1, the tough flag and 250 hit points; the hero keeps the hit
// points he has.
void ApplyByIdRules(Actor& a, bool hero) {
  a.charType = static_cast<int8_t>(CharTypeOf(a.charId));
  a.tough = a.charId >= 86 && a.charId <= 100;
  if (!hero) a.hp = a.hpMax = a.tough ? kToughHp : kNormalHp;
  if (IsProp(a.charId)) {
    a.mode = kModeFirstFrame;
    a.dir = 7;
    a.actions[kActStanding] = {0, 0, 0};
  }
  a.weaponClass = static_cast<int8_t>(WeaponClassOf(a.charId));
}

// The hero keeps his position, facing and hit points from map to map.
void InitMapActor(int slot) {
  Actor& a = g_actors.actors[slot];
  const CharacterPlacement& p = g_map.placements[slot];
  const bool hero = slot == kHeroSlot;
  a.charId = p.charId;
  a.invisible = static_cast<int8_t>(p.invisible);
  if (!hero) {
    a.x = a.prevX = p.x;
    a.y = a.prevY = p.y;
    a.dir = static_cast<int8_t>(p.dir);
  }
  ResetPlayFields(a, slot);
  // Read before ApplyByIdRules clears a prop's standing action, so a prop starts on the standing
  // animation loaded for it and not on animation 0.
  a.anim = a.actions[kActStanding].anim;
  ApplyByIdRules(a, hero);
}

// Prepares an empty slot: it has the template's actions and a full hpMax, but hp stays kAbsent,
// which keeps DrawPassers from drawing it.
void InitPasserSlot(int slot, const Actor& passerTemplate) {
  Actor& a = g_actors.actors[slot];
  a.x = a.y = kOffMap;
  a.invisible = 0;
  std::copy(std::begin(passerTemplate.actions), std::end(passerTemplate.actions), a.actions);
  std::copy(std::begin(passerTemplate.specials), std::end(passerTemplate.specials), a.specials);
  a.specialCount = passerTemplate.specialCount;
  a.battleOut = a.specialCount > 0 ? 0 : -1;
  ResetPlayFields(a, slot);
  a.anim = a.actions[kActWalk].anim;
  a.hpMax = kPasserHpMax;
  a.hp = kAbsent;
  a.dir = 6;
}

void CopyActions(const CharacterActions& from, Actor& a) {
  for (int i = 0; i < kActionSlots; ++i)
    a.actions[i] = {from.actions[i].anim, from.actions[i].moveKind, from.actions[i].airborne};
  for (int i = 0; i < kSpecialSlots; ++i)
    a.specials[i] = {from.specials[i].anim, from.specials[i].moveKind, from.specials[i].airborne};
  a.specialCount = from.specialCount;
  // An actor without specials gets -1, and a negative battleOut keeps it out of the occupancy grid
  // and out of keepRing.
  a.battleOut = from.specialCount > 0 ? 0 : -1;
}

// The frame the actor would show: its current sprite frame if loaded, else
// the first frame of its current animation if that is loaded.
const CharacterFrame* LoadedFrameOf(Actor& a) {
  const CharacterFrame* f = ActorSpriteFrame(a);
  if (f && f->pixels) return f;
  const int16_t frame = a.frame;
  const uint32_t shown = a.spriteFrame;
  // The lookup works on the actor itself, so frame is set to 0 only for the call. Both fields are
  // put back after the frame has been fetched, and asking for a rectangle leaves the animation
  // where it was.
  a.frame = 0;
  lookUpSpriteFrame(a, a.dir, lookUpAnimation(a, a.dir).spriteIndex);
  f = ActorSpriteFrame(a);
  a.frame = frame;
  a.spriteFrame = shown;
  return f && f->pixels ? f : nullptr;
}

bool SideStepping(const Actor& a) {
  return Shows(a, kActSideStepRight) || Shows(a, kActSideStepLeft);
}

// Cull, look up the frame, fetch it and cut it into the span chains.
void DrawFigure(Actor& a) {
  if (OutsideDrawMargins(a.x, a.y, kDrawBelow)) return;
  // A side step is drawn by faceDir, which can differ from dir; the same direction then decides
  // whether the spark goes behind the body.
  const int dir = SideStepping(a) ? a.faceDir : a.dir;
  lookUpSpriteFrame(a, dir, lookUpAnimation(a, dir).spriteIndex);
  CharacterFrame* frame = ActorSpriteFrame(a);
  if (!frame) return;
  // Pixels may not be loaded yet, and DrawRowRuns below reads them, so this has to come first.
  EnsureFramePixels(*frame);
  const int sx = a.x - g_view.cameraX - frame->xOffset - a.drawOffsetX;
  const int sy = a.y - g_view.cameraY - frame->yOffset - a.height;
  if (sy >= kViewLines) return;
  // Rows past kLines are cut off: a frame 60 high whose top is 20 lines above that limit is drawn
  // with 20 rows.
  const int rows = sy + frame->height >= kLines ? kLines - sy : frame->height;
  // Facing away, the body hides its own spark.
  const bool sparkBehind = dir >= 4;
  if (sparkBehind) drawHitSpark(a);
  DrawRowRuns(sx, sy, rows, frame->pixels);
  if (!sparkBehind) drawHitSpark(a);
}

// Both parts are needed: an absent actor whose counter is still above 0 goes on blinking.
bool BlinkingDone(const Actor& a) { return a.hp == kAbsent && a.deathBlink <= 0; }

// The checks every drawn actor passes; false when it is not drawn.
bool DrawnAtAll(const Actor& a) { return a.anim >= 0 && !BlinkingDone(a) && a.noDraw != 1; }

// A dead figure blinks: hidden on every third frame while its counter runs.
bool BlinkShows(Actor& a) {
  if (a.hp >= 1) return true;
  // The value before the decrement decides. From 6 the draws go hidden, shown, shown, hidden,
  // shown and leave 1; the next draw shows the figure and sets 0. Each call uses up one step, so
  // call it once per drawn frame.
  if (a.deathBlink > 1) return a.deathBlink-- % 3 != 0;
  if (a.deathBlink == 1) a.deathBlink = 0;
  return true;
}

}  // namespace

void ResetActorsForMapLoad() {
  g_combat.chainLeader = -1;
  g_drops.count = 0;
  ClearShots();
  ResetFrameArena();
  ResetRoutes();
  // Starts at 1 so that the hero's hit points survive the load.
  for (int slot = 1; slot < kActorSlots; ++slot) g_actors.actors[slot].hp = -1;
  // InitMapActor does not set the hero's position, so he stays out here until PlaceHero runs.
  PlayerActor().x = PlayerActor().y = -999;
}

// Has to run before ReadActorActionTables and BuildAnimationSets, which both go by the placement's
// charId; later, the hero would keep the actions and sprites of another form.
void ApplyHeroForm() { g_map.placements[kHeroSlot].charId = static_cast<int16_t>(HeroFormCharacter()); }

void ReadActorActionTables() {
  std::vector<uint8_t> bytes = ReadWholeChecked(kCharacterDataFile);
  ByteReader file(bytes, kCharacterDataFile);
  for (int slot = 0; slot < g_map.mapActorCount; ++slot)
    CopyActions(ReadCharacterActions(file, g_map.placements[slot].charId), g_actors.actors[slot]);
}

// Gives actors of the same character one shared set. Placements 63, 71, 63 make the list 63, 71
// and the set numbers 0, 1, 0.
void BuildAnimationSets() {
  int16_t list[kAnimationSets];
  int count = 0, passerSet = -1;
  for (int slot = 0; slot < g_map.mapActorCount; ++slot) {
    const int16_t c = g_map.placements[slot].charId;
    const int16_t* earlier = std::find(list, list + count, c);
    if (earlier == list + count) list[count++] = c;
    // For a new character, earlier still points at the entry just filled, so the difference is
    // right in both cases.
    g_actors.actors[slot].animSet = static_cast<int16_t>(earlier - list);
    if (c == kPasserCharacter && passerSet < 0) passerSet = g_actors.actors[slot].animSet;
  }
  // With no passer character among the map actors, the passers share the template actor's set.
  if (passerSet < 0) passerSet = g_actors.actors[g_map.passerTemplate].animSet;
  for (int slot = g_map.mapActorCount; slot < ActorCount(); ++slot) {
    g_actors.actors[slot].animSet = static_cast<int16_t>(passerSet);
    // InitPasserSlot does not set charId, so the character matching the set is stored here.
    g_actors.actors[slot].charId = list[passerSet];
  }
  LoadAnimationSets(list, count, g_map.mapFileName);
}

// Needs the action tables read beforehand, since passer slots copy theirs from the template actor.
void InitActorsFromPlacements() {
  for (int slot = 0; slot < g_map.mapActorCount; ++slot) InitMapActor(slot);
  const Actor& passerTemplate = g_actors.actors[g_map.passerTemplate];
  for (int slot = g_map.mapActorCount; slot < ActorCount(); ++slot) InitPasserSlot(slot, passerTemplate);
}

void MovePasserSlots(int mapActorCount) {
  const int from = g_map.mapActorCount;
  // When the table has room for fewer, the last passers are dropped: with 3 slots left, 5 passers
  // become the first 3.
  const int passers = std::min<int>(g_map.passerSlotCount, kActorSlots - mapActorCount);
  // Old and new ranges can overlap. Moving 5 passers from slot 10 to slot 12 directly would
  // overwrite 12 to 14 before they were read, so they go through a copy.
  Actor moved[kPasserSlots];
  std::copy(g_actors.actors + from, g_actors.actors + from + passers, moved);
  g_map.mapActorCount = mapActorCount;
  g_map.passerSlotCount = passers;
  for (int i = 0; i < passers; ++i) {
    Actor& a = g_actors.actors[mapActorCount + i];
    a = moved[i];
    // The copied actor still carries its old slot number.
    a.slot = static_cast<int8_t>(mapActorCount + i);
  }
}

void PlaceHero(int x, int y) {
  Actor& hero = PlayerActor();
  hero.x = hero.prevX = static_cast<int16_t>(x);
  hero.y = hero.prevY = static_cast<int16_t>(y);
}

void EndActorTurns() {
  for (int slot = 0; slot < g_map.mapActorCount; ++slot) {
    Actor& a = g_actors.actors[slot];
    // -1 means no turn is under way; otherwise the actor takes its final direction at once.
    if (a.turnTo == -1) continue;
    a.dir = a.turnTo;
    a.turnTo = -1;
  }
}

MapFigure MapActorFigure(int slot) {
  const Actor& a = g_actors.actors[slot];
  return {a.x, a.y, a.charId};
}

bool ActorFrameRect(int slot, FigureRect& rect) {
  Actor& a = g_actors.actors[slot];
  const CharacterFrame* f = LoadedFrameOf(a);
  if (!f) return false;
  // These are map coordinates, without the camera or drawOffsetX. With x 300, xOffset 20 and width
  // 50 the rectangle runs from 280 to 330, the right edge being one past the last column.
  rect.left = a.x - f->xOffset;
  rect.top = a.y - a.height - f->yOffset;
  rect.right = rect.left + f->width;
  rect.bottom = rect.top + f->height;
  return true;
}

void DrawActor(int slot) {
  Actor& a = g_actors.actors[slot];
  // Tested first because DrawnAtAll also turns such an actor away, and its drop would then not be
  // drawn.
  if (a.anim >= 0 && BlinkingDone(a)) {
    drawDrop(a.x, a.y, a.dropIndex);  // what the fallen left takes its place
    return;
  }
  // BlinkShows counts down as it answers, so it comes after the tests that must not use up a blink
  // step. The counter also runs for a figure that DrawFigure then culls.
  if (!DrawnAtAll(a) || a.invisible == 1 || !BlinkShows(a) || a.mode == kModeHidden) return;
  DrawFigure(a);
}

void DrawPassers() {
  for (int slot = g_map.mapActorCount; slot < ActorCount(); ++slot) {
    Actor& a = g_actors.actors[slot];
    // Passers skip BlinkShows and leave no drop.
    if (a.hp > kAbsent && DrawnAtAll(a)) DrawFigure(a);
  }
}

void FollowActor(int slot) {
  g_view.followedActor = slot;
  MapFigure f = MapActorFigure(slot);
  CenterCamera(f.x, f.y);
}

void UpdateCamera() {
  // With nobody followed the camera is left where it is.
  if (g_view.followedActor == -1) return;
  MapFigure f = MapActorFigure(g_view.followedActor);
  AimCamera(f.x, f.y);
}
