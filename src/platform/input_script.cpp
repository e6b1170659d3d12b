/*
 * Turns an input script into segments and plays them back one poll at a time. Each segment is a
 * wait followed by the events that come after it; the first has no wait and counts from frame 0.
 * Parse fills and sorts the segments, then calls Begin for the first. From then on Poll hands out
 * the events that are due, tests the next segment's wait once they are used up, and calls Begin
 * with the current frame as the new base. A failure text, once set, stops all further playing.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "platform/vk.h"

namespace platform {
namespace {

// Far enough below the largest int that adding one for a press, or the base of a segment, has
// ample room.
constexpr long kMostFrames = 100000000;
// A walk ends within this many pixels of its point on each axis (a walking
// step is smaller), and fails once the hero has come no nearer this long.
// A hero who stands still a while steps aside, across his way, for a while
// (each time to the other side), as a player steers round somebody in the
// way.
constexpr int kWalkNear = 6;
constexpr int kStuckFrames = 120;
constexpr int kDetourAfter = 12;
constexpr int kDetourFrames = 24;
// The order matches the bits used by Walked and HoldArrows: 1 is left, 2 right, 4 up, 8 down.
constexpr int kArrowKeys[] = {vk::kLeft, vk::kRight, vk::kUp, vk::kDown};

// A whole number in [low, high]; false for anything else.
bool Number(const std::string& text, long low, long high, int& out) {
  // Without this an empty word would pass as 0, since strtol then stops at once on the terminating
  // zero.
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(text.c_str(), &end, 10);
  // The end check rejects "12x". ERANGE matters where long has 32 bits: strtol then returns the
  // largest long for a number too big, which would pass a limit of INT32_MAX.
  if (*end != '\0' || errno == ERANGE || n < low || n > high) return false;
  out = static_cast<int>(n);
  return true;
}

// "FRAME dialog ID BUTTON FIELD=VALUE...": the words from ID on.
bool ParseDialogAnswer(const std::vector<std::string>& w, DialogAnswer& out) {
  // Reads w[2] and w[3] unchecked; the caller has made sure of at least four words.
  if (!Number(w[2], 1, 99999, out.dialog)) return false;
  out.button = w[3];
  for (size_t i = 4; i < w.size(); ++i) {
    // Splits at the first '=', so "file=a=b" sets file to "a=b". An empty value is allowed, an
    // empty field name is not.
    const size_t eq = w[i].find('=');
    if (eq == std::string::npos || eq == 0) return false;
    out.fields.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
  }
  return true;
}

}  // namespace

bool InputScript::Parse(std::istream& in, const std::string& name, InputScript& out, std::string& error) {
  // A fresh script already holds one empty segment, so back() below is valid before any wait has
  // been read. After a failure, out keeps what was read so far.
  out = InputScript();
  out.name_ = name;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::istringstream stream(text.substr(0, text.find('#')));
    std::vector<std::string> w;
    for (std::string word; stream >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = name + ":" + std::to_string(number) + ": " + why;
      return false;
    };

    if (w[0] == "wait" || w[0] == "walk") {
      Wait wait;
      wait.line = number;
      for (const std::string& word : w) wait.text += (wait.text.empty() ? "" : " ") + word;
      // Counts the words that belong to the wait itself; what follows must be exactly "timeout F".
      // For "wait var 5 1 timeout 60" it is 4, and the line has 6 words.
      size_t used = 0;
      if (w[0] == "walk") {
        if (w.size() < 3) return fail("expected 'walk X Y [timeout F]'");
        wait.kind = WaitKind::Walk;
        if (!Number(w[1], 0, 32767, wait.a) || !Number(w[2], 0, 32767, wait.b))
          return fail("bad map position '" + w[1] + " " + w[2] + "' (map pixels, 0 or more)");
        used = 3;
      } else if (w.size() >= 3 && w[1] == "state") {
        wait.kind = WaitKind::State;
        if (!Number(w[2], 0, 99999, wait.a)) return fail("bad game state '" + w[2] + "'");
        used = 3;
      } else if (w.size() >= 4 && w[1] == "var") {
        wait.kind = WaitKind::Variable;
        if (!Number(w[2], 0, 899, wait.a)) return fail("bad variable number '" + w[2] + "' (0..899)");
        if (!Number(w[3], INT32_MIN, INT32_MAX, wait.b)) return fail("bad variable value '" + w[3] + "'");
        used = 4;
      } else if (w.size() >= 3 && w[1] == "frames") {
        wait.kind = WaitKind::Frames;
        if (!Number(w[2], 0, kMostFrames, wait.a)) return fail("bad frame count '" + w[2] + "'");
        used = 3;
      } else {
        return fail("expected 'wait state N', 'wait var K V' or 'wait frames N', each with an optional 'timeout F'");
      }
      if (w.size() > used) {
        if (w[used] != "timeout" || w.size() != used + 2)
          return fail("after the wait only 'timeout F' may follow, not '" + w[used] + "'");
        if (!Number(w[used + 1], 1, kMostFrames, wait.timeout))
          return fail("bad timeout '" + w[used + 1] + "' (frames, 1 or more)");
        // Equal values are fine: Poll tests the wait before its timeout, so "wait frames 30
        // timeout 30" is met.
        if (wait.kind == WaitKind::Frames && wait.timeout < wait.a)
          return fail("the timeout is shorter than the wait");
      }
      // Opens a new segment, to which the event lines below are added until the next wait.
      out.segments_.push_back({wait, {}});
      continue;
    }

    const bool relative = w[0][0] == '+';
    Event e{};
    if (!Number(relative ? w[0].substr(1) : w[0], 0, kMostFrames, e.frame))
      return fail("bad frame number '" + w[0] + "'");
    // Before any wait the base is 0, so there "5" and "+5" mean the same frame.
    if (!relative && out.segments_.size() > 1)
      return fail("after a wait, frames count from its end: write '+N', not '" + w[0] + "'");
    const std::string action = w.size() > 1 ? w[1] : "";
    std::vector<Event>& events = out.segments_.back().events;
    if (action == "down" || action == "up" || action == "press") {
      if (w.size() != 3) return fail("expected '" + w[0] + " " + action + " KEY'");
      e.kind = Event::Key;
      e.vk = VirtualKeyFromName(w[2]);
      if (e.vk < 0) return fail("unknown key '" + w[2] + "'");
      e.down = action != "up";
      events.push_back(e);
      if (action == "press") {
        // The release is stored right behind the press, even if later lines name earlier frames;
        // the sort at the end puts it in its place.
        e.frame += 1;
        e.down = false;
        events.push_back(e);
      }
    } else if (action == "shot" || action == "dump") {
      if (w.size() != 3) return fail("expected '" + w[0] + " " + action + (action == "shot" ? " FILE.png'" : " FILE.json'"));
      // After a wait, "+0" would name a frame already shown by the time Begin files the request,
      // so nothing would be written.
      if (e.frame == 0) return fail("a " + action + " wants a frame still to come: shown frames count from 1");
      e.kind = action == "shot" ? Event::Shot : Event::Dump;
      e.file = w[2];
      events.push_back(e);
    } else if (action == "mouse") {
      if (w.size() != 4) return fail("expected '" + w[0] + " mouse X Y'");
      if (!Number(w[2], 0, 32767, e.x) || !Number(w[3], 0, 32767, e.y))
        return fail("bad mouse position '" + w[2] + " " + w[3] + "' (client pixels, 0 or more)");
      e.kind = Event::Mouse;
      events.push_back(e);
    } else if (action == "command") {
      if (w.size() != 3) return fail("expected '" + w[0] + " command N'");
      if (!Number(w[2], 1, 65535, e.vk)) return fail("bad command number '" + w[2] + "'");
      e.kind = Event::Command;
      events.push_back(e);
    } else if (action == "dialog") {
      if (w.size() < 4) return fail("expected '" + w[0] + " dialog ID BUTTON [FIELD=VALUE]...'");
      if (!ParseDialogAnswer(w, e.answer)) return fail("bad dialog line: ID is a number, each field FIELD=VALUE");
      e.kind = Event::Dialog;
      events.push_back(e);
    } else if (action == "quit") {
      if (w.size() != 2) return fail("'quit' takes nothing after it");
      e.kind = Event::Quit;
      events.push_back(e);
    } else if (action.empty()) {
      return fail("expected an action after '" + w[0] + "': down, up, press, mouse, command, shot, dump, dialog or quit");
    } else {
      return fail("unknown action '" + action + "' (down, up, press, mouse, command, shot, dump, dialog or quit)");
    }
  }
  // Poll stops at the first event not yet due, so the events must be in frame order. A stable sort
  // keeps lines for the same frame as written: "5 press A" then "5 down B" gives A down, B down,
  // then A up on frame 6.
  for (Segment& s : out.segments_)
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
  // Must follow the sort and the last line, as it files the first segment's shots and dumps.
  out.Begin(0, 0);
  return true;
}

bool InputScript::Read(const std::string& file, InputScript& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot open input script";
    return false;
  }
  return Parse(in, file, out, error);
}

void InputScript::Begin(size_t segment, int base) {
  segment_ = segment;
  next_ = 0;
  base_ = base;
  waitStart_ = -1;
  // Files are listed with their final frame numbers as soon as the base is known: a "+10 shot"
  // after a wait that ended at frame 50 is filed under 60.
  for (const Event& e : segments_[segment].events)
    if (e.kind == Event::Shot || e.kind == Event::Dump) shots_.push_back({base + e.frame, e.file, e.kind == Event::Dump});
}

bool InputScript::Met(const Wait& w, int elapsed, const GameProbe& probe, std::string& now) const {
  switch (w.kind) {
    case WaitKind::State: {
      int state = probe.gameState ? probe.gameState() : -1;
      now = "the game state is " + std::to_string(state);
      return state == w.a;
    }
    case WaitKind::Variable: {
      int value = probe.variable ? probe.variable(w.a) : 0;
      now = "variable " + std::to_string(w.a) + " is " + std::to_string(value);
      return probe.variable && value == w.b;
    }
    case WaitKind::Frames:
      now = std::to_string(elapsed) + " frames have passed";
      return elapsed >= w.a;
    case WaitKind::Walk: break;  // Walked() steers these
  }
  return false;
}

// Presses and releases arrows so that exactly those in `want` are held.
void InputScript::HoldArrows(unsigned want, std::vector<Action>& due) {
  for (unsigned i = 0; i < 4; ++i) {
    const unsigned bit = 1u << i;
    // Sends only changes: with right held (2) and right and down wanted (10), the one action is
    // down being pressed.
    if ((want & bit) != (arrowsHeld_ & bit)) due.push_back({Action::Key, kArrowKeys[i], (want & bit) != 0});
  }
  arrowsHeld_ = want;
}

// One poll of a walk: the arrows toward the point, none once he is there.
bool InputScript::Walked(const Wait& w, int framesShown, const GameProbe& probe, std::vector<Action>& due,
                         std::string& now) {
  int x = 0, y = 0;
  if (!probe.heroPosition || !probe.heroPosition(x, y)) {
    now = "no map is being played";
    HoldArrows(0, due);
    // Frames without a map count neither as standing still nor as being stuck, though the wait's
    // own timeout runs on.
    movedAt_ = nearerAt_ = framesShown;
    return false;
  }
  now = "the hero is at " + std::to_string(x) + " " + std::to_string(y);
  const int dx = w.a - x, dy = w.b - y;
  unsigned want = 0;
  // Each axis is judged alone. From (100, 100) to (150, 104), dx is 50 and dy is 4, so only right
  // is held; with both beyond 6 pixels he walks diagonally.
  if (dx < -kWalkNear) want |= 1;
  if (dx > kWalkNear) want |= 2;
  if (dy < -kWalkNear) want |= 4;
  if (dy > kWalkNear) want |= 8;
  if (!want) {
    HoldArrows(0, due);
    return true;
  }
  // True until another frame is shown after the walk began. It replaces the position, distance and
  // detour left over from an earlier walk.
  const bool first = waitStart_ == framesShown;
  if (first || x != lastX_ || y != lastY_) {
    lastX_ = x;
    lastY_ = y;
    movedAt_ = framesShown;
  }
  const int distance = std::abs(dx) + std::abs(dy);
  // Only a new smallest distance restarts the stuck count, so pacing to and fro, or stepping
  // aside, does not put the failure off.
  if (first || distance < nearest_) {
    nearest_ = distance;
    nearerAt_ = framesShown;
  }
  if (first) detourUntil_ = framesShown;
  if (framesShown - nearerAt_ >= kStuckFrames) {
    HoldArrows(0, due);
    failure_ = name_ + ":" + std::to_string(w.line) + ": '" + w.text + "': the hero is stuck at " + std::to_string(x) +
               " " + std::to_string(y) + " (frame " + std::to_string(framesShown) + ")";
    return false;
  }
  // A new step aside waits for the last one to end. For a hero who never moves, they start at
  // frames 12, 36, 60, 84 and 108 of the walk, before it fails at 120.
  if (framesShown >= detourUntil_ && framesShown - movedAt_ >= kDetourAfter) {
    detourRight_ = !detourRight_;
    // The longer remaining axis counts as his way, and the detour crosses it: with dx 80 and dy 10
    // he goes down or up, not left or right.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    detourArrows_ = alongX ? (detourRight_ ? 8u : 4u) : (detourRight_ ? 2u : 1u);
    detourUntil_ = framesShown + kDetourFrames;
  }
  HoldArrows(framesShown < detourUntil_ ? detourArrows_ : want, due);
  return false;
}

void InputScript::Poll(int framesShown, const GameProbe& probe, std::vector<Action>& due) {
  if (!failure_.empty()) return;
  // Loops because one poll may end several waits in a row, and "+0" events after a wait are due in
  // the same poll that ends it.
  for (;;) {
    const std::vector<Event>& events = segments_[segment_].events;
    // Using <= catches up on events whose frame passed between two polls. Shots and dumps are
    // stepped over here, as Begin has already filed them.
    for (; next_ < events.size() && base_ + events[next_].frame <= framesShown; ++next_) {
      const Event& e = events[next_];
      if (e.kind == Event::Key) due.push_back({Action::Key, e.vk, e.down});
      if (e.kind == Event::Quit) due.push_back({Action::Quit});
      if (e.kind == Event::Mouse) due.push_back({Action::Mouse, 0, false, e.x, e.y});
      if (e.kind == Event::Command) due.push_back({Action::Command, e.vk});
      if (e.kind == Event::Dialog) due.push_back({Action::Dialog, 0, false, 0, 0, e.answer});
    }
    if (next_ < events.size() || segment_ + 1 == segments_.size()) return;
    const Wait& wait = segments_[segment_ + 1].wait;
    // The next wait's clock starts only here, once every event before it has been handed out.
    if (waitStart_ < 0) waitStart_ = framesShown;
    const int elapsed = framesShown - waitStart_;
    std::string now;
    const bool met = wait.kind == WaitKind::Walk ? Walked(wait, framesShown, probe, due, now)
                                                 : Met(wait, elapsed, probe, now);
    // Walked may have just reported a stuck hero; returning now keeps a timeout from replacing
    // that message.
    if (!failure_.empty()) return;
    if (!met) {
      if (wait.timeout >= 0 && elapsed >= wait.timeout) {
        // No later poll will act once the failure is set, so the arrows are released now or they
        // would stay held.
        if (wait.kind == WaitKind::Walk) HoldArrows(0, due);
        failure_ = name_ + ":" + std::to_string(wait.line) + ": '" + wait.text + "' timed out after " +
                   std::to_string(wait.timeout) + " frames (" + now + " at frame " + std::to_string(framesShown) + ")";
      }
      return;
    }
    // The frame that met the wait becomes the base for the "+N" lines after it.
    Begin(segment_ + 1, framesShown);
  }
}

namespace {

// Returns every match in the order filed, so several lines may ask for files on the same frame.
std::vector<std::string> FilesOf(const std::vector<InputScript::Shot>& shots, int frame, bool dump) {
  std::vector<std::string> files;
  for (const InputScript::Shot& s : shots)
    if (s.frame == frame && s.dump == dump) files.push_back(s.file);
  return files;
}

}  // namespace

std::vector<std::string> InputScript::ShotsOf(int frame) const { return FilesOf(shots_, frame, false); }

std::vector<std::string> InputScript::DumpsOf(int frame) const { return FilesOf(shots_, frame, true); }

}  // namespace platform
