#pragma once
// The headless backend's input script (--input FILE): keys on shown frames,
// and waits for the game, so a script need not know how many frames a fade,
// a screen or a line of text takes.
//
//   FRAME down|up|press KEY    a key on shown frame FRAME (press: up on FRAME+1);
//                              LBUTTON and RBUTTON are the mouse buttons
//   FRAME mouse X Y            the mouse moves to client position (X, Y)
//   FRAME command N            the game-making menu's command N
//   FRAME shot FILE.png        write shown frame FRAME as a PNG
//   FRAME dump FILE.json       write the game's state summary when frame FRAME is shown
//   FRAME quit                 end the run (as --frames does)
//   FRAME dialog ID BUTTON [FIELD=VALUE]...
//                              answers tools dialog ID as if BUTTON (a control
//                              id or a button's name) were clicked, after
//                              setting each FIELD (a control id, or a name
//                              such as `file`) to VALUE
//   wait state N [timeout F]   until the top-level game state is N
//   wait var K V [timeout F]   until script variable K is V
//   wait frames N [timeout F]  for N shown frames
//   walk X Y [timeout F]       holds the arrow keys toward map position (X, Y)
//                              until the hero stands within a step of it; he
//                              steps aside round whoever stands in the way, and
//                              the script stops if he has come no nearer for
//                              two seconds
//   +N ...                     a line of the first three kinds, N frames after the last wait ended
//
// A wait begins once everything above it has happened, and ends at the first
// poll that finds it met; the shown-frame count then is the base of the `+N`
// lines after it, up to the next wait. Absolute frames are kept for the lines
// before the first wait (a `+N` there counts from the start).
#include <functional>
#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An answer to a dialog of the game-making tools, from a click in the tools'
// UI or an input script line. The platform does not know the dialogs: the
// button and the fields stay words until the tools read them.
struct DialogAnswer {
  int dialog = 0;
  std::string button;
  std::vector<std::pair<std::string, std::string>> fields;
};

// What a script's waits ask of the game. The program sets it once at start-up
// (SetGameProbe); the platform layer knows nothing else of the game.
struct GameProbe {
  std::function<int()> gameState;       // the top-level game state
  std::function<int(int)> variable;     // script variable K, 0..899
  std::function<bool(const std::string&)> dumpState;  // the state summary into a file
  std::function<bool(int& x, int& y)> heroPosition;    // false while no map is being played
};

class InputScript {
 public:
  // Something that happens at a poll: a key going down or up, or the end of the run.
  struct Action {
    enum Kind { Key, Quit, Mouse, Command, Dialog } kind;
    int vk = 0;  // Key: the key; Command: the command number
    bool down = false;
    int x = 0, y = 0;  // Mouse
    DialogAnswer answer = {};
  };
  // A file to write when a frame is shown: a picture of it, or the game's state.
  struct Shot {
    int frame;
    std::string file;
    bool dump;
  };

  // Reads a script; on failure false with "NAME:LINE: problem". Shot file
  // names are kept as written.
  static bool Parse(std::istream& in, const std::string& name, InputScript& out, std::string& error);
  static bool Read(const std::string& file, InputScript& out, std::string& error);

  // One poll with `framesShown` frames shown: appends the actions due now and
  // ends every wait that is met now. A wait that runs past its timeout stops
  // the script; Failure() then says which line and why.
  void Poll(int framesShown, const GameProbe& probe, std::vector<Action>& due);

  // The files to write when shown frame `frame` is shown (only those whose
  // wait has ended are known): pictures, and state dumps.
  std::vector<std::string> ShotsOf(int frame) const;
  std::vector<std::string> DumpsOf(int frame) const;

  const std::string& Failure() const { return failure_; }
  // Every line has happened and no wait is left.
  bool Finished() const { return segment_ + 1 == segments_.size() && next_ == segments_[segment_].events.size(); }

 private:
  enum class WaitKind { State, Variable, Frames, Walk };
  struct Wait {
    int line = 0;
    WaitKind kind = WaitKind::Frames;
    int a = 0, b = 0;  // state N; variable K and V; frames N; walk X Y
    int timeout = -1;  // -1: none
    std::string text;  // the line as written, for the timeout's message
  };
  struct Event {
    int frame;  // from the segment's base
    enum Kind { Key, Quit, Shot, Dump, Mouse, Command, Dialog } kind;
    int vk = 0;
    bool down = false;
    int x = 0, y = 0;
    std::string file;
    DialogAnswer answer = {};
  };
  // The lines after one wait (the first segment has none: it starts the run).
  struct Segment {
    Wait wait;
    std::vector<Event> events;
  };

  bool Met(const Wait& w, int elapsed, const GameProbe& probe, std::string& now) const;
  bool Walked(const Wait& w, int framesShown, const GameProbe& probe, std::vector<Action>& due, std::string& now);
  void HoldArrows(unsigned want, std::vector<Action>& due);
  void Begin(size_t segment, int base);

  std::string name_;
  std::vector<Segment> segments_{1};
  size_t segment_ = 0;  // the segment whose events are being played
  size_t next_ = 0;     // its next event
  int base_ = 0;        // the frame its wait ended
  int waitStart_ = -1;  // the frame the next wait began; -1 not yet
  std::vector<Shot> shots_;
  std::string failure_;
  // A walk in progress: the arrows held (a bit each), where and when the
  // hero was last seen to move, when he last came nearer and how near, and
  // the step aside he is taking (the arrows, until when, to which side).
  unsigned arrowsHeld_ = 0;
  int lastX_ = -1, lastY_ = -1, movedAt_ = 0;
  int nearest_ = 0, nearerAt_ = 0;
  unsigned detourArrows_ = 0;
  int detourUntil_ = 0;
  bool detourRight_ = false;
};

}  // namespace platform
