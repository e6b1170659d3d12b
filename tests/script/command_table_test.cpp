// The command table: every command of the declarations has a handler that
// reads exactly the operands the declarations give it, whatever it does
// with them, so the instruction after it runs.
#include <fstream>
#include <map>
#include <sstream>

#include "common/korean.h"
#include "common/variables.h"
#include "formats/pcx.h"
#include "formats/sprite_bank.h"
#include "map/map.h"
#include "script/runtime.h"
#include "platform/vk.h"
#include "shell/game_state.h"
#include "sound/movie.h"
#include "ui/screen.h"
#include "world_fixture.h"

namespace {

struct Declared {
  std::string name;
  std::string kinds;  // "i", "s", "null"
  int opcode;
};

std::vector<Declared> DeclaredCommands() {
  std::ifstream in(ZS_DAT_PATH);
  std::vector<Declared> out;
  std::string line;
  bool inFunctions = false;
  while (std::getline(in, line)) {
    if (line.rfind("function", 0) == 0) inFunctions = true;
    else if (line.rfind("end", 0) == 0) inFunctions = false;
    else if (inFunctions && !line.empty() && line[0] != ';') {
      std::istringstream fields(line);
      Declared d;
      fields >> d.name >> d.kinds >> d.opcode;
      out.push_back(d);
    }
  }
  return out;
}

// Operands that leave the world as it is where that can be had: actor and
// object 99 lie outside their tables.
std::string Arguments(const Declared& d) {
  static const std::map<std::string, std::string> kChosen = {
      {"Wait", "0"},          {"PanBetween", "0, 0"},   {"FadeOut", "63, 63, 63"}, {"FadeIn", "63, 63, 63"},
      {"SetPhaseBase", "0"},  {"SetAllPhases", "0"}, {"Choose2", "1, \"a\", \"b\", \"c\""}, {"Choose2b", "1, \"a\", \"b\", \"c\""},
      {"Choose3", "1, \"a\", \"b\", \"c\", \"d\""}, {"ChangeMap", "1, 999"}, {"Act1", "99, 0"}, {"Act2", "99, 0"},
      {"Act3", "99, 0"},      {"Act4", "99, 0"}};
  if (auto it = kChosen.find(d.name); it != kChosen.end()) return it->second;
  if (d.kinds == "null") return "";
  std::string args;
  for (char k : d.kinds) {
    if (!args.empty()) args += ", ";
    args += k == 's' ? "\"말\"" : "99";
  }
  return args;
}

class CommandTableTest : public WorldTest {};

TEST_F(CommandTableTest, EveryCommandReadsItsOperandsAndTheNextInstructionRuns) {
  const std::vector<Declared> commands = DeclaredCommands();
  ASSERT_EQ(commands.size(), 106u);
  std::vector<uint8_t> white(640 * 480, 1), palette(768, 0);
  root.Write("CDDATA/ending.dat", EncodePcx(640, 480, white.data(), palette.data()));
  root.Write("CDDATA/GFace.dat", EncodeSpriteBank({}));  // faces without pictures
  root.Write("CDDATA/NStore.dat", EncodeSpriteBank({}));
  // Each call is followed by "Money = opcode"; the map change comes last,
  // since it ends the run, and the movie first, so that the closing
  // picture's state is the one left.
  std::string body = "PlayMovie(99)\nMoney = 77\n";
  for (const Declared& d : commands) {
    if (d.name == "ChangeMap" || d.name == "PlayMovie") continue;
    body += d.name + "(" + Arguments(d) + ")\nMoney = " + std::to_string(d.opcode) + "\n";
  }
  body += "ChangeMap(1, 999)\nMoney = 1000\n";
  // The store is left with Esc (onto its leave row) and Enter.
  onFrame = [this](int n) {
    AnswerDialogue();
    if (g_screens.store.block) Press(n % 2 ? vk::kEscape : vk::kReturn);
  };
  LoadWorld(TalkBlock(body), TownBundle());
  Run(kTestSlot);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_EQ(GetScriptVariable(kVarMoney), 105) << "the last command before the map change";
  EXPECT_TRUE(g_script.stopFlag) << "the map change ended the run";
  EXPECT_EQ(g_loop.gameState, kStateGameOver) << "the closing picture ended play";
  EXPECT_EQ(g_movie.number, 99) << "the movie asked for";
  for (int op = 0; op < kCommandCount; ++op) ASSERT_NE(g_script.commands[op], nullptr) << op;
}

}  // namespace
