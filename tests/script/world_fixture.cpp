#include "world_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "actors/actors.h"
#include "actors/battle.h"
#include "common/files.h"
#include "common/random.h"
#include "common/variables.h"
#include "formats/character_actions.h"
#include "formats/object_archive.h"
#include "formats/row_runs.h"
#include "input/input.h"
#include "map/dont_lines.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "script/commands.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "sprites/animation_sets.h"
#include "tests/actors/animation_fixture.h"
#include "text/dialogue.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"
#include "zs/compile_errors.h"
#include "zs/compiler.h"
#include "zs/image.h"

namespace {

// A virtual clock that moves on with every reading, and a hook on every
// presented frame.
class WorldBackend : public platform::Backend {
 public:
  std::function<void()> onShow;
  // Not owned: points at the list in WorldTest, and must be set before the first message box.
  std::vector<std::string>* boxes = nullptr;

  bool CreateWindow(const char*, bool, bool) override { return true; }
  void DestroyWindow() override {}
  void PollEvents() override {}
  // Loops that wait for a time come to an end without sleeping, because asking for the time is
  // what moves it. The first reading is 1.
  uint32_t Ticks() override { return ++clock_; }
  void Show(const uint8_t*, int, const uint8_t*) override {
    if (onShow) onShow();
  }
  void SetFullScreen(bool) override {}
  void ShowCursor(bool) override {}
  int DesktopColourBits() override { return 32; }
  // Answers as if the user had agreed, and keeps the title and the text as one string for the
  // tests to search.
  bool MessageBox(const char* title, const char* text, platform::Buttons, platform::Icon) override {
    boxes->push_back(std::string(title) + ": " + text);
    return true;
  }

 private:
  uint32_t clock_ = 0;
};

std::vector<uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Standing (0) and walking forward (1) for every character.
void WriteCharacters(const TempRoot& root) {
  CharacterActions actions;
  actions.actions[kActStanding] = {kStandAnim, 0, 0};
  // The 1 after the animation is the moveKind an actor has while walking; standing has 0.
  actions.actions[kActWalk] = {kWalkAnim, 1, 0};
  std::vector<std::pair<int, CharacterActions>> table;
  std::vector<CharacterData> characters;
  // 116: the hero's animations with a long gun (weapon kind 2).
  for (int c : {101, 116, kTownsman, kTownswoman, kPasserFigure, kStatue}) {
    table.push_back({c, actions});
    characters.push_back(MakeCharacter(c, 2, 4, 4, 5));
  }
  root.Write("all.tx_", EncodeCharacterActions(table));
  WriteCharacterFiles(root, characters);
}

// A door of three frames, 40 pixels wide, that blocks along its base.
std::vector<uint8_t> DoorArchive() {
  ArchiveKind door;
  door.kind = kDoorKind;
  door.sequences = {{0, 1, 2}};
  for (int f = 0; f < 3; ++f) {
    ArchiveFrame frame{40, 20, 0, 0, {}};
    // Each frame has its own colour, 200 to 202, so the three can be told apart.
    std::vector<uint8_t> pixels(40 * 20, static_cast<uint8_t>(200 + f));
    std::string error;
    EncodeRowRuns(40, 20, pixels.data(), 255, frame.runs, error);
    door.frames.push_back(frame);
  }
  return EncodeObjectArchive({door});
}

}  // namespace

BundleBytes TownBundle() {
  BundleBytes b;
  // The order gives the actor numbers: the hero is 0, these are 1 to 3, and a character a test
  // appends becomes 4.
  b.characters = {{0, kTownsman, 1, 0, 300, 300}, {0, kTownswoman, 1, 0, 400, 300}, {0, kStatue, 1, 0, 500, 500}};
  b.events = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 300}};
  // The door's frames are 20 high, which puts the base line at 600 + 20 = 620.
  b.objects = {{0, kDoorKind, 0, 580, 600}};
  return b;
}

// Slots are numbered in the order of the blocks, so the three empty blocks must stay in front for
// the body to be slot 3.
std::string TalkBlock(const std::string& body) { return "@arrive end\n@frame end\n@start end\n@test\n" + body + "\nend\n"; }

void WorldTest::SetUp() {
  InstallShellHooks();
  // Turned on first, so that a fatal error in the rest of the setup is thrown as well.
  ThrowOnFatal(true);
  auto backend = std::make_unique<WorldBackend>();
  backend->boxes = &boxes;
  backend->onShow = [this] {
    // Keys are released before the test's hook runs. The other way round, a key pressed in the
    // hook would go up at once and the game would never see it down.
    ReleaseKeys();
    ++frames;
    if (onFrame) onFrame(frames);
  };
  platform::UseBackend(std::move(backend));
  ResetAllState();
  g_loop.gameState = kStatePlay;
  AllocChecked(g_backgroundImage, kBackgroundImageSize);
  InitSpans();
  PlayerActor().hp = PlayerActor().hpMax = 140;
  PrepareDirectionLines();
  BuildSineTable();
  InitScriptRuntime();
  RegisterScriptCommands();
  MapBytes picture;
  // Larger than the 640 by 480 screen, which leaves the camera 360 pixels to move across and 320
  // down.
  picture.width = 1000;
  picture.height = 800;
  root.Write("MAP/m001.map", picture.Build());
  root.Write("MAP/m002.map", picture.Build());
  root.Write("ALL.OS_", DoorArchive());
  WriteCharacters(root);
  // Comes after WriteCharacters, so the character files are there by now.
  StartAnimations();
}

void WorldTest::TearDown() {
  ResetAllState();
  ReleaseKeys();
  platform::DropBackend();
  ThrowOnFatal(false);
}

void WorldTest::WriteMap(int map, int phase, const std::string& zs, BundleBytes bundle) {
  const std::vector<uint8_t> declarations = ReadFile(ZS_DAT_PATH);
  ASSERT_TRUE(CompileScriptText(declarations, "Zs.Dat", std::vector<uint8_t>(zs.begin(), zs.end()), "test.z"))
      << DescribeCompileError();
  // The bundle is this method's own copy, so the caller can use the same one for another map. The
  // compiled bytes are taken before another compile can replace them.
  bundle.script = CompiledScriptBytes();
  char name[40];
  // Map 2 in phase 0 becomes ALL/BN002000.All.
  std::snprintf(name, sizeof name, "ALL/BN%03d%03d.All", map, phase);
  root.Write(name, bundle.Build());
}

void WorldTest::LoadWorld(const std::string& zs, BundleBytes bundle, int entry) {
  ReleaseKeys();
  ResetInput();
  WriteMap(1, 0, zs, bundle);
  LoadMap(1, entry);
}

void WorldTest::Run(int slot) { RunScript(slot); }

void WorldTest::Press(int vk) {
  platform::KeyEvent(vk, true);
  releases_.push_back(vk);
}

void WorldTest::ReleaseKeys() {
  for (int vk : releases_) platform::KeyEvent(vk, false);
  // Without this the same keys would be released again on each later frame.
  releases_.clear();
}

void WorldTest::AnswerDialogue(int pick) {
  const DialogueState& d = g_dialogue;
  // Does nothing while the text is still being revealed, so a test can call this on each frame.
  if (d.subState != kDialogueOpen || d.reveal < kRevealComplete) return;
  // One call presses one key at the most. With choice 0 selected and `pick` 1 it presses Left, and
  // a later call presses Return once the selection has reached 1.
  const int key = !d.choiceMode ? vk::kSpace : d.selectedChoice == pick ? vk::kReturn : vk::kLeft;
  // A key the game still sees held would not be a new press.
  if (!g_input.held[key]) Press(key);
}
