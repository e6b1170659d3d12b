// The animation dialogs: testing the hero's actions (106) and browsing the
// animations of the map's actors (107). The animations are named after the
// actor's action slots that use them, the only names the data has.
#include <algorithm>
#include <cstdio>

#include "actors/animation.h"
#include "actors/actors.h"
#include "actors/map_steps.h"
#include "sprites/animation_sets.h"
#include "tools/dialog_steps.h"
#include "tools/tool_dialogs.h"

namespace {

constexpr int kNamedActions = 36;
constexpr int kPlayModeOnce = 2;
constexpr int kFirstDirectionButton = 1052;
constexpr int kMostCharacterNumber = kCharacterNumbers - 1;

// Indexed by action slot in step with the actor's actions, so an entry inserted in the middle
// would rename each slot after it.
constexpr const char* kActionNames[kNamedActions] = {
    "기본자세", "전투기본", "걷 기", "타 격", "복부 타격", "큰 타격", "눕기/쓰러지기", "회복", "짧은대쉬",
    "전투이동", "점프", "벽맞고죽기", "우축이동", "좌축이동", "무기던지기", "무기휘두르기", "은폐직립기본",
    "은폐직립이동", "은폐앉기기본", "은폐앉기이동", "기어오르기시작", "기어오르기", "기어오르기마무리",
    "기모으기", "누워서타격", "방어", "구르기", "날아차기", "물건잡기", "이벤트 11", "이벤트 12", "이벤트 13",
    "이벤트 14", "이벤트 15", "이벤트 16", "이벤트 17"};

// The buttons in direction order: "1" 1052, "2" 1055, "3" 1053, "4" 1054, "5" 1056 ...
constexpr int kDirectionButtons[kDirections] = {1052, 1055, 1053, 1054, 1056, 1057, 1058, 1059};

// The direction a button stands for, -1 when it is none.
int DirectionOf(int button) {
  // A search, because the button numbers do not rise with the direction: 1055 is direction 1, 1053
  // direction 2.
  for (int dir = 0; dir < kDirections; ++dir)
    if (kDirectionButtons[dir] == button) return dir;
  return -1;
}

// The action slot a button of dialog 106 stands for, -1 when it is none.
int ActionSlotOf(int button) {
  // Inverts ActionButton by trying each slot, so the numbering is written down in one place.
  for (int slot = 0; slot < kNamedActions; ++slot)
    if (ActionButton(slot) == button) return slot;
  return -1;
}

Actor& SelectedActor() {
  ToolDialogState& d = g_toolDialogs;
  // A stored index beyond the present actors is pulled back to the last one; with no actors the
  // upper limit stays 0 and entry 0 is returned.
  d.selectedActor = std::clamp(d.selectedActor, 0, std::max(ActorCount(), 1) - 1);
  return g_actors.actors[d.selectedActor];
}

void FillAnimationList() {
  ToolDialogState& d = g_toolDialogs;
  const Actor& a = SelectedActor();
  d.animations.clear();
  for (int slot = 0; slot < kNamedActions; ++slot) {
    // A negative anim marks a slot without an animation. An animation used by two slots is listed
    // twice, once under each name.
    if (a.actions[slot].anim < 0) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%2d-%s", a.actions[slot].anim, kActionNames[slot]);
    d.animations.push_back({text, a.actions[slot].anim});
  }
  d.edits[kControlName] = std::to_string(a.charId);
  char count[32];
  std::snprintf(count, sizeof count, "%2d/%2d", d.selectedActor, ActorCount());
  d.edits[kAnimationActorCount] = count;
  // A remembered row past the end of this actor's list, say row 5 with 3 entries, becomes -1 for
  // no selection.
  d.row = d.animationRow < static_cast<int>(d.animations.size()) ? d.animationRow : -1;
}

void StartOnActor(Actor& a, int code) {
  CloseToolDialog();
  platform::SetActive(true);
  // Both callers pass codes already known to be 0 or more; the floor at 0 only guards later ones.
  startAnimation(a, std::max(code, 0), kPlayModeOnce);
}

void TurnActor(Actor& a, int button) {
  const int dir = DirectionOf(button);
  if (dir < 0) return;
  a.dir = static_cast<int8_t>(dir);
  ShowChange();
}

}  // namespace

const char* ActionName(int slot) { return slot >= 0 && slot < kNamedActions ? kActionNames[slot] : ""; }

// Slots 0 to 28 are buttons 1011 to 1039, and slots 29 to 35 continue at 1043 up to 1049.
int ActionButton(int slot) { return slot <= 28 ? 1011 + slot : 1043 + (slot - 29); }

// The mask wraps the direction into 0..7: 8 gives 0 and -1 gives 7.
int DirectionButton(int dir) { return kDirectionButtons[dir & 7]; }

void OpenAnimationTest() { g_toolDialogs.edits[kControlName] = std::to_string(g_toolDialogs.loadedCharacter); }

void PressAnimationTest(int button) {
  ToolDialogState& d = g_toolDialogs;
  Actor& hero = PlayerActor();
  if (button == kButtonOk || button == kButtonCancel) return CloseToolDialog();
  if (button == kAnimationLoadChar) {
    int character = 0;
    // EditNumber has already told the user what is wrong; the character stays as it was and the
    // dialog stays open.
    if (!EditNumber(kControlName, 0, kMostCharacterNumber, "Character No", character)) return;
    d.loadedCharacter = character;
    g_actors.heroForms[0].charId = static_cast<int16_t>(character);
    ApplyHeroForm();
    ShowChange();
    return;
  }
  if (DirectionOf(button) >= 0) return TurnActor(hero, button);
  const int slot = ActionSlotOf(button);
  if (slot < 0) return;
  if (hero.actions[slot].anim < 0) {
    platform::MessageBox("확인", "연결된 애니메이션이 없읍니다", platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  StartOnActor(hero, hero.actions[slot].anim);
}

void OpenAnimationNames() { FillAnimationList(); }

void SelectAnimationRow(int row) {
  ToolDialogState& d = g_toolDialogs;
  if (row < 0 || row >= static_cast<int>(d.animations.size())) return;
  // row serves the list on show; animationRow remembers the choice for the next FillAnimationList.
  d.row = d.animationRow = row;
}

void PressAnimationNames(int button) {
  ToolDialogState& d = g_toolDialogs;
  if (button == kButtonOk || button == kButtonCancel) return CloseToolDialog();
  const int count = std::max(ActorCount(), 1);
  if (button == kAnimationPrev || button == kAnimationNext) {
    // Adding count - 1 steps back without a negative remainder: with 5 actors, 0 goes to 4.
    d.selectedActor = (d.selectedActor + (button == kAnimationNext ? 1 : count - 1)) % count;
    // Cleared first, because FillAnimationList derives row from it; Start then does nothing until
    // a row is picked.
    d.animationRow = -1;
    return FillAnimationList();
  }
  if (button == kAnimationStart) {
    if (d.row >= 0) StartOnActor(SelectedActor(), d.animations[d.row].code);
    return;
  }
  TurnActor(SelectedActor(), button);
}
