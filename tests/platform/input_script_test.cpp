/*
 * Parses input scripts from text and plays them frame by frame against small fake games, comparing
 * the actions that come out with the frames worked out by hand. The fakes answer the script's
 * questions through a GameProbe: one follows a fixed timetable of states and variables, the other
 * moves a hero by the arrows the script holds, so that a walk sees the effect of its own keys. The
 * HeadlessInput tests send scripts through the platform layer instead, where Present moves the
 * frame on and actions arrive as messages. These install a global backend and have to drop it
 * before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

#include "platform/input_script.h"
#include "platform/platform.h"

namespace {

using platform::InputScript;

// Turns text that should be valid into a script. A parse error is reported but does not stop the
// test, so look at the first failure when several follow. The name keys.txt given here is the one
// that the expected Failure() texts begin with.
InputScript Parsed(const std::string& text) {
  std::istringstream in(text);
  InputScript script;
  std::string error;
  EXPECT_TRUE(InputScript::Parse(in, "keys.txt", script, error)) << error;
  return script;
}

// A game whose state and variables follow a timetable of shown frames.
struct FakeGame {
  std::map<int, int> stateFrom;                      // frame -> state from then on
  std::map<int, std::pair<int, int>> variableFrom;   // frame -> variable K set to V
  int frame = 0;

  // The map is sorted by frame, so the last entry not later than the current frame wins. With
  // {100, 10}, {163, 30} and {171, 20}, frame 165 gives 30 and frame 171 gives 20. Before the
  // first entry the state is 1, which the test with "wait state 1" relies on.
  int State() const {
    int state = 1;
    for (auto [f, s] : stateFrom)
      if (f <= frame) state = s;
    return state;
  }
  // A variable reads 0 until its first entry. The frame is the map's key, so a timetable can
  // change only one variable on any one frame.
  int Variable(int k) const {
    int value = 0;
    for (auto [f, kv] : variableFrom)
      if (f <= frame && kv.first == k) value = kv.second;
    return value;
  }
  // The functions hold a pointer to this object, so it must stay in place for as long as the probe
  // is used. There is no hero position here; scripts with a walk need FakeWalker.
  platform::GameProbe Probe() {
    return {[this] { return State(); }, [this](int k) { return Variable(k); }, nullptr, nullptr};
  }
};

// Plays the script over frames 0..last, polling twice a frame as the game's
// loops do, and lists what happened as "FRAME down|up|quit VK".
std::vector<std::string> Play(InputScript& script, FakeGame& game, int last) {
  std::vector<std::string> log;
  platform::GameProbe probe = game.Probe();
  // The game's own frame is the loop counter, because State() and Variable() read it while the
  // script polls.
  for (game.frame = 0; game.frame <= last; ++game.frame) {
    // An action handed out again on the second poll would appear twice in the log and fail the
    // comparison.
    for (int poll = 0; poll < 2; ++poll) {
      std::vector<InputScript::Action> due;
      script.Poll(game.frame, probe, due);
      // Anything that is not a quit is written as a key, so only scripts of keys and quits give a
      // meaningful log.
      for (const auto& a : due)
        log.push_back(std::to_string(game.frame) +
                      (a.kind == InputScript::Action::Quit ? " quit" : (a.down ? " down " : " up ") + std::to_string(a.vk)));
    }
  }
  return log;
}

TEST(InputScript, BadLinesNameTheFileTheLineAndTheProblem) {
  const struct {
    const char* line;
    const char* error;
  } kCases[] = {
      {"5 press NOKEY", "unknown key 'NOKEY'"},
      {"5 hold A", "unknown action 'hold'"},
      {"5", "expected an action after '5'"},
      {"5 press", "expected '5 press KEY'"},
      {"5 down A B", "expected '5 down KEY'"},
      {"five press A", "bad frame number 'five'"},
      {"-3 press A", "bad frame number '-3'"},
      {"+ press A", "bad frame number '+'"},
      {"+x press A", "bad frame number '+x'"},
      {"999999999999 press A", "bad frame number"},
      {"0 shot a.png", "a shot wants a frame still to come"},
      {"5 shot", "expected '5 shot FILE.png'"},
      {"5 dump", "expected '5 dump FILE.json'"},
      {"5 quit now", "'quit' takes nothing after it"},
      {"5 mouse 10", "expected '5 mouse X Y'"},
      {"5 mouse 10 20 30", "expected '5 mouse X Y'"},
      {"5 mouse -1 20", "bad mouse position '-1 20'"},
      {"5 mouse 10 y", "bad mouse position '10 y'"},
      {"5 command", "expected '5 command N'"},
      {"5 command open", "bad command number 'open'"},
      {"5 command 0", "bad command number '0'"},
      {"5 dialog", "expected '5 dialog ID BUTTON [FIELD=VALUE]...'"},
      {"5 dialog 105", "expected '5 dialog ID BUTTON"},
      {"5 dialog x ok", "bad dialog line"},
      {"5 dialog 0 ok", "bad dialog line"},
      {"5 dialog 105 ok 1010", "bad dialog line"},
      {"5 dialog 105 ok =3", "bad dialog line"},
      {"wait", "expected 'wait state N', 'wait var K V' or 'wait frames N'"},
      {"wait state", "expected 'wait state N'"},
      {"wait title", "expected 'wait state N'"},
      {"wait state ten", "bad game state 'ten'"},
      {"wait var 900 1", "bad variable number '900' (0..899)"},
      {"wait var 5", "expected 'wait state N'"},
      {"wait var 5 x", "bad variable value 'x'"},
      {"wait var 5 99999999999", "bad variable value"},
      {"wait frames -1", "bad frame count '-1'"},
      {"wait state 20 timeout", "only 'timeout F' may follow, not 'timeout'"},
      {"wait state 20 until 5", "only 'timeout F' may follow, not 'until'"},
      {"wait state 20 timeout 0", "bad timeout '0'"},
      {"wait state 20 timeout 5 6", "only 'timeout F' may follow"},
      {"wait frames 50 timeout 10", "the timeout is shorter than the wait"},
      {"walk", "expected 'walk X Y [timeout F]'"},
      {"walk 10", "expected 'walk X Y [timeout F]'"},
      {"walk 10 y", "bad map position '10 y'"},
      {"walk -5 10", "bad map position '-5 10'"},
      {"walk 10 20 soon", "only 'timeout F' may follow, not 'soon'"},
  };
  for (const auto& c : kCases) {
    // The bad line comes third, after a comment and a good line.
    std::istringstream in(std::string("# keys\n1 press A\n") + c.line + "\n9 press B\n");
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(in, "keys.txt", script, error)) << c.line;
    EXPECT_EQ(error.rfind("keys.txt:3: ", 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
  }
}

// The frame on which a wait ends is known only during the run, so a fixed frame number after it
// has no clear place. The first line may still use one, and the error falls on the fourth.
TEST(InputScript, AnAbsoluteFrameAfterAWaitIsRefused) {
  std::istringstream in("10 press A\nwait frames 3\n+2 press B\n40 press C\n");
  InputScript script;
  std::string error;
  EXPECT_FALSE(InputScript::Parse(in, "k", script, error));
  EXPECT_EQ(error, "k:4: after a wait, frames count from its end: write '+N', not '40'");
}

TEST(InputScript, AMissingFileIsNamed) {
  InputScript script;
  std::string error;
  EXPECT_FALSE(InputScript::Read("/no/such/keys.txt", script, error));
  EXPECT_EQ(error, "/no/such/keys.txt: cannot open input script");
}

TEST(InputScript, AbsoluteLinesHappenOnTheirFramesInFrameOrder) {
  // A press is a down on its frame and an up on the next, so A gives 5 and 6. With no wait before
  // it, +7 counts from frame 0. Lines of the same frame keep their order in the file: A before
  // LEFT on frame 5. The fake game does not stop at the quit, so the release on frame 20 is still
  // logged.
  InputScript script = Parsed("# out of order, with comments\n20 up LEFT  # late\n5 press a\n5 down LEFT\n+7 quit\n");
  FakeGame game;
  EXPECT_EQ(Play(script, game, 30),
            (std::vector<std::string>{"5 down 65", "5 down 37", "6 up 65", "7 quit", "20 up 37"}));
}

TEST(InputScript, LinesAfterAWaitCountFromTheFrameItWasMet) {
  FakeGame game;
  game.stateFrom = {{100, 10}, {163, 30}, {171, 20}};
  game.variableFrom = {{300, {101, 1}}, {350, {101, 2}}};
  // State 10 comes on 100, so +10 presses RETURN on 110. State 30 on 163 does not meet the second
  // wait; state 20 on 171 does, and +0 and +5 fall on 171 and 176. Variable 101 is 1 from 300,
  // which is not enough, and 2 from 350, so +3 is 353. Ten frames on from there is 363.
  InputScript script = Parsed(
      "wait state 10\n"
      "+10 press RETURN\n"
      "wait state 20 timeout 200\n"
      "+5 press SPACE\n"
      "+0 down LEFT\n"  // out of order within its block: sorted by frame
      "wait var 101 2\n"
      "+3 up LEFT\n"
      "wait frames 10\n"
      "+0 press Z\n"
      "+1 quit\n");
  EXPECT_EQ(Play(script, game, 500), (std::vector<std::string>{
                                         "110 down 13", "111 up 13",   // state 10 from 100
                                         "171 down 37",                // state 20 from 171
                                         "176 down 32", "177 up 32",
                                         "353 up 37",                  // variable 101 = 2 from 350
                                         "363 down 90", "364 up 90", "364 quit",
                                     }));
  EXPECT_EQ(script.Failure(), "");
}

TEST(InputScript, AWaitBeginsOnceEverythingBeforeItHasHappened) {
  // The press of A ends on frame 11 (its release), so the ten frames run
  // from 11 to 21; a wait already met when it begins ends at once.
  InputScript script = Parsed("10 press A\nwait frames 10\n+0 down B\nwait state 1\n+2 up B\n");
  // The timetable is empty, so the state is 1 all along. The second wait is met on frame 21, where
  // B goes down, and +2 makes the release 23.
  FakeGame game;
  EXPECT_EQ(Play(script, game, 40), (std::vector<std::string>{"10 down 65", "11 up 65", "21 down 66", "23 up 66"}));
}

TEST(InputScript, AWaitPastItsTimeoutStopsTheScriptAndSaysWhere) {
  FakeGame game;
  game.stateFrom = {{50, 10}};
  game.variableFrom = {{20, {7, 3}}};
  InputScript script = Parsed("wait state 10\n+1 press RETURN\n\nwait state 20 timeout 30\n+1 press SPACE\n");
  EXPECT_EQ(Play(script, game, 200), (std::vector<std::string>{"51 down 13", "52 up 13"}));
  EXPECT_EQ(script.Failure(),
            "keys.txt:4: 'wait state 20 timeout 30' timed out after 30 frames (the game state is 10 at frame 82)");

  InputScript variable = Parsed("wait var 7 4 timeout 5\n+1 quit\n");
  // The same timetable, in which variable 7 becomes 3 only on frame 20. The wait starts on frame 0
  // and is over by frame 5, so the message reports 0.
  FakeGame again = game;
  EXPECT_EQ(Play(variable, again, 100), std::vector<std::string>{});
  EXPECT_EQ(variable.Failure(),
            "keys.txt:1: 'wait var 7 4 timeout 5' timed out after 5 frames (variable 7 is 0 at frame 5)");
}

TEST(InputScript, AWaitMetOnItsLastFrameDoesNotTimeOut) {
  FakeGame game;
  game.stateFrom = {{30, 20}};
  // Both waits are met on the very frame their timeout runs out: the state on 30, then four frames
  // on, 34. Meeting the wait has to count before the timeout does.
  InputScript script = Parsed("wait state 20 timeout 30\n+0 quit\nwait frames 4 timeout 4\n+0 quit\n");
  EXPECT_EQ(Play(script, game, 60), (std::vector<std::string>{"30 quit", "34 quit"}));
  EXPECT_EQ(script.Failure(), "");
}

// A hero who walks 4 pixels a frame along each arrow held, in a field with a
// wall at x = 200 he cannot pass, and somebody standing in the box
// [stand.x0, stand.x1) x [stand.y0, stand.y1) when it is set.
struct FakeWalker {
  int x = 100, y = 100;
  // Left at zeros the box is empty and bars no step.
  struct {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  } stand;
  // An arrow not yet pressed reads as false, so it adds nothing to the step.
  std::map<int, bool> held;
  int frame = 0;

  // On each frame the script first sees where the hero stands, then its keys change, then he
  // moves. On frame N the script therefore sees the result of the N steps before it. The run ends
  // early once the script has failed, after the actions of that last poll have been applied.
  std::vector<std::string> Play(InputScript& script, int last) {
    std::vector<std::string> log;
    // Only the position is answered, so scripts played here must not wait for a state or a
    // variable.
    platform::GameProbe probe{nullptr, nullptr, nullptr, [this](int& px, int& py) {
                                px = x;
                                py = y;
                                return true;
                              }};
    for (frame = 0; frame <= last && script.Failure().empty(); ++frame) {
      std::vector<InputScript::Action> due;
      script.Poll(frame, probe, due);
      for (const auto& a : due) {
        if (a.kind == InputScript::Action::Quit) log.push_back(std::to_string(frame) + " quit");
        if (a.kind != InputScript::Action::Key) continue;
        held[a.vk] = a.down;
        log.push_back(std::to_string(frame) + (a.down ? " down " : " up ") + std::to_string(a.vk));
      }
      // Opposite arrows held together cancel out. The wall limits x alone, so he can still slide
      // up and down along it.
      const int nx = std::min(200, x + 4 * (held[39] - held[37])), ny = y + 4 * (held[40] - held[38]);
      // A step into the box is dropped whole: on a diagonal, neither x nor y changes.
      if (nx < stand.x0 || nx >= stand.x1 || ny < stand.y0 || ny >= stand.y1) {
        x = nx;
        y = ny;
      }
    }
    return log;
  }
};

TEST(InputScript, AWalkHoldsTheArrowsTowardItsPointUntilTheHeroIsThere) {
  // Right and down together, then down alone once x is near enough; the
  // line after the walk counts from the frame he arrived.
  FakeWalker hero;
  // At 4 pixels a frame the poll of frame 9 sees x at 136 and that of frame 19 sees y at 176, each
  // 4 short of its goal, and there the arrow is let go. The walk thus ends on 19, and +2 quits on
  // 21.
  InputScript script = Parsed("walk 140 180\n+2 quit\n");
  EXPECT_EQ(hero.Play(script, 100),
            (std::vector<std::string>{"0 down 39", "0 down 40", "9 up 39", "19 up 40", "21 quit"}));
  EXPECT_EQ(hero.x, 136);
  EXPECT_EQ(hero.y, 176);  // within a step of the point
  EXPECT_EQ(script.Failure(), "");
}

TEST(InputScript, AWalkStepsRoundSomebodyInTheWay) {
  FakeWalker hero;
  // Walking right along y 100, he is stopped at x 136, since the next step would enter the box at
  // 140. He has to get up to 88 or down to 112, three steps either way, before he can pass.
  hero.stand = {140, 90, 160, 110};
  InputScript script = Parsed("walk 180 100\n+1 quit\n");
  hero.Play(script, 400);
  EXPECT_EQ(script.Failure(), "");
  // Some slack is needed, because a walk ends near its point and not exactly on it, and the way
  // round may leave him a step off the line.
  EXPECT_NEAR(hero.x, 180, 6);
  EXPECT_NEAR(hero.y, 100, 6);
}

TEST(InputScript, AWalkThatCannotGetThereSaysWhereTheHeroIsStuck) {
  FakeWalker hero;
  // The point lies behind the wall at 200. He is there by the poll of frame 25, and the script
  // gives up on frame 145, when a step aside has him at y 96.
  InputScript script = Parsed("walk 300 100\n+1 quit\n");
  hero.Play(script, 1000);
  // Steps aside along the wall along the wall bring him no nearer.
  EXPECT_EQ(script.Failure(), "keys.txt:1: 'walk 300 100': the hero is stuck at 200 96 (frame 145)");
  EXPECT_FALSE(hero.held[39]);  // the arrow let go

  FakeWalker slow;
  // The way is free, but ten steps of 4 bring him only to 140 by frame 10.
  InputScript timed = Parsed("walk 180 100 timeout 10\n");
  slow.Play(timed, 100);
  EXPECT_EQ(timed.Failure(), "keys.txt:1: 'walk 180 100 timeout 10' timed out after 10 frames (the hero is at 140 100 at frame 10)");
  // The release has to come out of the same poll that fails, since no other poll follows it.
  EXPECT_FALSE(slow.held[39]);
}

TEST(InputScript, ShotsAreKnownOnceTheirWaitHasEnded) {
  FakeGame game;
  game.stateFrom = {{40, 20}};
  InputScript script = Parsed("3 shot first.png\nwait state 20\n+5 shot a.png\n+5 dump a.json\n+5 shot b.png\n");
  // A shot before any wait has a fixed frame and is known before the first poll.
  EXPECT_EQ(script.ShotsOf(3), std::vector<std::string>{"first.png"});
  // State 20 begins on 40, so by frame 39 the wait is still open and nobody can tell that +5 will
  // be frame 45.
  Play(script, game, 39);
  EXPECT_TRUE(script.ShotsOf(45).empty());
  EXPECT_TRUE(script.DumpsOf(45).empty());
  // This plays from frame 0 again with the same script, but only frame 40 is new to it: the wait
  // ends there and 40 + 5 gives 45. Shots of one frame keep the order of their lines, and dumps
  // are listed apart.
  Play(script, game, 40);
  EXPECT_EQ(script.ShotsOf(45), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(script.DumpsOf(45), std::vector<std::string>{"a.json"});
}

// The headless backend: keys reach the message queue, a shot is written on
// its frame, and a timed-out wait posts the quit and marks the run failed.
TEST(HeadlessInput, KeysShotsAndATimeoutThroughThePlatform) {
  namespace fs = std::filesystem;
  // The process number keeps test runs going on at the same time from sharing one file.
  const fs::path shot = fs::temp_directory_path() / ("dalmuri-input-" + std::to_string(getpid()) + ".png");
  FakeGame game;
  game.stateFrom = {{3, 20}};
  // The probe points into the local game, so it has to be taken away again before this test
  // returns.
  platform::SetGameProbe(game.Probe());
  platform::UseBackend(platform::MakeHeadlessBackend(
      Parsed("wait state 20\n+1 press SPACE\n+2 shot " + shot.string() + "\nwait state 99 timeout 10\n")));
  std::vector<uint8_t> pixels(640 * 480, 7), rgb(768, 0);
  std::vector<std::string> seen;
  bool quit = false;
  int quitCode = -1;
  // game.frame and the platform's count go up together, once for each Present. State 20 on frame 3
  // puts the press on 4, and the release and the shot on 5. The limit of 40 ends the test should
  // no quit arrive.
  for (game.frame = 0; game.frame < 40 && !quit; ++game.frame) {
    platform::Message m;
    while (platform::PeekMessage(m)) {
      if (m.kind == platform::MessageKind::Quit) {
        quit = true;
        quitCode = m.param;
      } else if (m.kind == platform::MessageKind::KeyDown || m.kind == platform::MessageKind::KeyUp) {
        seen.push_back(std::to_string(platform::FramesShown()) + (m.kind == platform::MessageKind::KeyDown ? " down" : " up"));
      }
    }
    // Nothing more is shown after the quit, so the count stays at the frame on which the wait gave
    // up.
    if (!quit) {
      EXPECT_FALSE(fs::exists(shot) && platform::FramesShown() < 5);
      platform::Present(pixels.data(), 640, rgb.data());
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"4 down", "5 up"}));
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_TRUE(quit);
  EXPECT_EQ(quitCode, platform::kScriptFailedStatus);
  EXPECT_TRUE(platform::ScriptFailed());
  EXPECT_EQ(platform::FramesShown(), 15);  // the wait began on frame 5 (the release, the shot) and gave up ten frames on
  // The exit status and the failed mark are checked before this, because dropping the backend also
  // clears the mark, as the check below shows. The checks above do not end the test when they
  // fail, so the clearing up is still reached.
  platform::DropBackend();
  platform::SetGameProbe({});
  EXPECT_FALSE(platform::ScriptFailed());
  fs::remove(shot);
}

// A dialog line hands its answer over on its frame: the dialog, the button
// and the fields in their order, values kept as written (even empty).
TEST(InputScript, DialogLinesAnswerOnTheirFrame) {
  InputScript script = Parsed("3 dialog 105 ReStart 1010=2 1011=400 file=m002.map 1012=\n");
  FakeGame game;
  platform::GameProbe probe = game.Probe();
  std::vector<InputScript::Action> due;
  // The script is polled directly because the log of Play has no form for dialogs. Frame 2 must
  // bring nothing: an answer handed over early would reach the wrong moment of the game.
  script.Poll(2, probe, due);
  EXPECT_TRUE(due.empty());
  script.Poll(3, probe, due);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].kind, InputScript::Action::Dialog);
  EXPECT_EQ(due[0].answer.dialog, 105);
  EXPECT_EQ(due[0].answer.button, "ReStart");
  using Fields = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(due[0].answer.fields, (Fields{{"1010", "2"}, {"1011", "400"}, {"file", "m002.map"}, {"1012", ""}}));
  // The single line has been handed over, so nothing is left to come.
  EXPECT_TRUE(script.Finished());
}

// The mouse and the menu reach the window procedure as its messages: a
// button goes down and up where the mouse last moved to, and is also a key
// the game can poll.
TEST(HeadlessInput, TheMouseAndTheMenuArriveAsWindowMessages) {
  // The left press of frame 1 ends on frame 2, before the right button goes down there. On frame 3
  // the move stands before the release, so the release is reported at 5,6 and not where the button
  // went down.
  platform::UseBackend(platform::MakeHeadlessBackend(
      Parsed("1 mouse 100 200\n1 press LBUTTON\n2 down RBUTTON\n3 mouse 5 6\n3 up RBUTTON\n4 command 40012\n")));
  using K = platform::MessageKind;
  std::vector<std::string> seen;
  bool rightHeld = false;
  std::vector<uint8_t> pixels(640 * 480, 0), rgb(768, 0);
  // Frames 0 to 5 reach one past the last line of the script, so a message that came late or twice
  // would still be seen.
  for (int frame = 0; frame < 6; ++frame) {
    platform::Message m;
    while (platform::PeekMessage(m)) {
      const std::string at = std::to_string(platform::FramesShown()) + " ";
      const std::string where = " " + std::to_string(m.x) + "," + std::to_string(m.y);
      switch (m.kind) {
        case K::MouseMove: seen.push_back(at + "move" + where); break;
        case K::LButtonDown: seen.push_back(at + "left down" + where); break;
        case K::LButtonUp: seen.push_back(at + "left up" + where); break;
        case K::RButtonDown:
          seen.push_back(at + "right down" + where);
          // Asked while the button is down, as its release comes on the next frame. The bit 0x8000
          // tells that the key is held at this moment.
          rightHeld = platform::AsyncKeyState(2) & 0x8000;
          break;
        case K::RButtonUp: seen.push_back(at + "right up" + where); break;
        case K::Command: seen.push_back(at + "command " + std::to_string(m.param)); break;
        default: break;
      }
    }
    platform::Present(pixels.data(), 640, rgb.data());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1 move 100,200", "1 left down 100,200", "2 left up 100,200",
                                            "2 right down 100,200", "3 move 5,6", "3 right up 5,6", "4 command 40012"}));
  EXPECT_TRUE(rightHeld) << "a button is also a key the game polls";
  // The backend is global, and one left in place would carry this script into whatever test runs
  // next.
  platform::DropBackend();
}

}  // namespace
