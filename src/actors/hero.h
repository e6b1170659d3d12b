#pragma once
// The hero's character: his form, his animation sets and the values a new
// game starts him with.

// Weapon kinds: 0 bare hands, then these.
constexpr int kSword = 1, kLongGun = 2, kPistol = 3, kClub = 4;
constexpr int kLastWeaponKind = kClub;
// The characters of the hero's three forms.
constexpr int kFirstHeroCharId = 101, kLastHeroCharId = 103;

// Re-reads animation set 0 for the character of the hero's current form
// (no strike fix-ups, nothing preloaded) and gives the hero that character.
void ReloadHeroSet();
// Reads the weapon animations of weapon w (0 .. 3, the weapon family) for
// the hero's character; a character without weapon animations reads none.
void LoadWeaponSet(int weapon);
// The hero holds weapon kind 1 .. 4 (and its animations load), or nothing
// for any other kind.
void ArmHero(int kind);
// No weapon animations: what a new game and a loaded game start from.
void ResetHeroAnimationSetUp();
// A new game: no weapon animations, the hero's starting values and an
// empty inventory.
void ResetHeroForNewGame();
