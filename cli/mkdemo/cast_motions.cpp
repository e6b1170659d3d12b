// Key poses and the motions built from them: cycles for standing and
// walking, reactions to blows, the fall and the getting up, attacks and the
// townspeople's little habits.
#include "mkdemo/cast_motions.h"

#include <cmath>
#include <numbers>

namespace {

// Used only for the phases of sine waves, which are in radians; the angles stored in a pose are in
// degrees.
constexpr double kPi = std::numbers::pi;

// Index 0 is the right side and 1 the left, here and in Legs. The raise of the arms is not
// touched, so a pose built on Stance keeps Stance's value unless it sets its own.
void Arms(Pose& p, double right, double left, double rightElbow, double leftElbow) {
  p.shoulder[0] = right;
  p.shoulder[1] = left;
  p.elbow[0] = rightElbow;
  p.elbow[1] = leftElbow;
}

void Legs(Pose& p, double right, double left, double rightKnee, double leftKnee) {
  p.hip[0] = right;
  p.hip[1] = left;
  p.knee[0] = rightKnee;
  p.knee[1] = leftKnee;
}

// The base for the upright and idle poses. Its shoulders, at 4, lie below the limit of 20 in
// Stride, which is why the arms swing in a normal walk.
Pose Stand() {
  Pose p;
  Arms(p, 4, 4, 12, 12);
  return p;
}

// The base for most fighting poses. Both shoulders are above Stride's limit of 20, so the fists
// stay up while the figure moves.
Pose Stance() {
  Pose p;
  p.crouch = 3;
  p.lean = 8;
  p.spread = 9;
  Legs(p, 16, -12, 26, 18);
  Arms(p, 55, 35, 105, 115);
  p.raise[0] = p.raise[1] = 14;
  return p;
}

Pose Guard() {
  Pose p = Stance();
  p.crouch = 5;
  Arms(p, 75, 75, 115, 115);
  p.raise[0] = p.raise[1] = -6;
  p.nod = 12;
  return p;
}

// The fall of -90 is where HeavyBlow ends and GettingUp begins, so the three motions join without
// a jump.
Pose Lying() {
  Pose p = Stand();
  p.fall = -90;
  Arms(p, 10, 20, 20, 10);
  p.raise[0] = p.raise[1] = 45;
  Legs(p, 10, 0, 15, 0);
  return p;
}

Pose Crouched() {
  Pose p = Stand();
  p.crouch = 12;
  p.lean = 20;
  Legs(p, 50, 40, 90, 80);
  Arms(p, 30, 20, 40, 40);
  return p;
}

// A walking cycle: legs swing opposite, the knee bends while the leg comes
// forward, arms swing against the legs.
Pose Stride(double t, double swing, const Pose& upper) {
  // Starting from a copy of upper keeps its lean, spread and turn; only hips, knees, bob and
  // hanging arms are replaced below.
  Pose p = upper;
  for (int i = 0; i < 2; ++i) {
    // The second leg runs half a cycle behind the first, which puts the two hips at opposite
    // angles.
    const double phase = 2 * kPi * t + i * kPi;
    p.hip[i] = swing * std::sin(phase);
    // The cosine is positive while the hip angle grows, that is while the leg comes forward. With
    // a swing of 26 the knee bends to 42.4 at most and rests at 6 during the backward half.
    p.knee[i] = 6 + 1.4 * swing * std::max(0.0, std::cos(phase));
    // Only arms that hang below 20 swing. At t = 0.25 with a swing of 26 the right hip is at 26
    // and its shoulder at 4 - 31.2 = -27.2.
    if (upper.shoulder[i] < 20) p.shoulder[i] = upper.shoulder[i] - 1.2 * swing * std::sin(phase);
  }
  // Two dips per cycle, one for each step: the body is lowest, at -2.4, when the legs are furthest
  // apart.
  p.bob = -1.2 + 1.2 * std::cos(4 * kPi * t);
  return p;
}

// t stops short of 1, so the last frame does not repeat the first when the cycle wraps: eight
// frames run from 0 to 0.875. The plain function pointer accepts only lambdas without captures.
Motion Cycle(int frames, Pose (*at)(double)) {
  Motion m;
  for (int f = 0; f < frames; ++f) m.frames.push_back(at(static_cast<double>(f) / frames));
  return m;
}

Motion Keys(const std::vector<Pose>& keys, int frames, bool loop = false) { return {Frames(keys, frames, loop), {}}; }

// An attack: the keys played over `frames`, striking on the frames listed.
Motion Attack(const std::vector<Pose>& keys, int frames, std::vector<int> striking) {
  Motion m = Keys(keys, frames);
  // One entry per frame, even when no frame strikes. The numbers in striking count finished
  // frames, not keys, and must be below frames, since they index the vector unchecked.
  m.strikes.assign(frames, 0);
  for (int f : striking) m.strikes[f] = 10;
  return m;
}

// Changes a copy, so a key can be varied in place within a list of keys and the original used
// again.
Pose With(Pose p, void (*change)(Pose&)) {
  change(p);
  return p;
}

// Reach 0 gives exactly Stance, so punches start and end there without a jump. Reach 1 is the full
// blow: shoulder 92, elbow 4, lean 18, turn -15. The left arm stays in its guard.
Pose Punch(double reach) {
  Pose p = Stance();
  p.shoulder[0] = 55 + 37 * reach;
  p.elbow[0] = 105 * (1 - reach) + 4 * reach;
  p.raise[0] = 14 - 10 * reach;
  p.lean = 8 + 10 * reach;
  p.turn = -15 * reach;
  return p;
}

// The knee is separate from the reach, so a kick can lift the thigh first and straighten the leg
// afterwards. Reach 1 puts the hip at 90 and leans the body back by 12.
Pose Kick(double reach, double knee) {
  Pose p = Stance();
  p.hip[0] = 20 + 70 * reach;
  p.knee[0] = knee;
  p.hip[1] = -8;
  p.knee[1] = 10;
  p.lean = -12 * reach;
  Arms(p, 40, 50, 100, 100);
  return p;
}

// t runs from the raised weapon at 0 to the finished blow at 1: the shoulder drops from 150 to 30
// while the lean grows from 2 to 18.
Pose Overhead(double t) {
  Pose p = Stance();
  p.shoulder[0] = 150 - 120 * t;
  p.elbow[0] = 40 - 35 * t;
  p.weapon = 20 - 30 * t;
  p.lean = 2 + 16 * t;
  return p;
}

// Recoil 1 lifts both arms by 6 and tips the lean from 4 back to -2.
Pose Aim(double recoil) {
  Pose p = Stance();
  Arms(p, 88 + 6 * recoil, 80 + 6 * recoil, 4, 30);
  p.raise[0] = 2;
  p.raise[1] = -10;
  p.lean = 4 - 6 * recoil;
  p.turn = -20;
  return p;
}

Pose Airborne(double tuck) {
  Pose p = Stand();
  Legs(p, 30 + 40 * tuck, 20 + 40 * tuck, 40 + 70 * tuck, 50 + 70 * tuck);
  Arms(p, 120 * tuck + 20, 110 * tuck + 20, 30, 30);
  p.raise[0] = p.raise[1] = 25;
  return p;
}

// Adds to the turn a pose already has: Punch(1) brings -15, so spinning it by 30 leaves 15.
// Fallen, by contrast, replaces the fall.
Pose Spun(Pose p, double degrees) {
  p.turn += degrees;
  return p;
}

Pose Fallen(Pose p, double fall) {
  p.fall = fall;
  return p;
}

// Returns an empty motion for a move it does not handle, as the other makers do; MakeMotion takes
// that as a sign to ask the next one.
Motion Reaction(Move m) {
  switch (m) {
    case Move::Struck: {
      Pose hit = Stance();
      hit.lean = -18;
      hit.nod = -20;
      Arms(hit, -10, 25, 40, 60);
      Pose back = Stance();
      back.lean = -6;
      return Keys({hit, back, Stance()}, 3);
    }
    case Move::StruckBody: {
      Pose bent = Stance();
      bent.lean = 38;
      bent.crouch = 7;
      bent.nod = 20;
      Arms(bent, 35, 35, 95, 95);
      return Keys({bent, bent, With(bent, [](Pose& p) { p.lean = 25; }), Stance()}, 4);
    }
    case Move::HeavyBlow: {
      Pose flung = Stand();
      Arms(flung, 110, 80, 30, 20);
      flung.raise[0] = flung.raise[1] = 40;
      Legs(flung, 30, 10, 40, 20);
      // Four keys over six steps, so steps fall between keys: step 1 lies at 0.6 of the first
      // span, giving a fall of -10 - 0.6 * 35 = -31. The last step is exactly Lying.
      return Keys({Fallen(flung, -10), Fallen(flung, -45), Fallen(flung, -75), Lying()}, 6);
    }
    case Move::Lying:
      return Keys({Lying(), With(Lying(), [](Pose& p) { p.bob = 1; })}, 2);
    case Move::GettingUp: {
      Pose sitting = Fallen(Crouched(), -45);
      return Keys({Lying(), sitting, Crouched(), Stand()}, 5);
    }
    case Move::KilledAgainstWall: {
      Pose slump = Crouched();
      slump.lean = 45;
      slump.nod = 35;
      Arms(slump, -5, -5, 5, 5);
      // The fall is positive here, opposite to HeavyBlow, so the figure goes down the other way;
      // Fallen overrides the -90 that Lying sets.
      return Keys({Stance(), slump, Fallen(slump, 30), Fallen(Lying(), 90)}, 4);
    }
    default:
      return {};
  }
}

Motion Movement(Move m) {
  switch (m) {
    case Move::Walk:
      return Cycle(8, [](double t) { return Stride(t, 26, Stand()); });
    case Move::FightMove:
      return Cycle(6, [](double t) {
        Pose p = Stride(t, 16, Stance());
        p.crouch = 3;
        return p;
      });
    case Move::Dash: {
      Pose lunge = Stance();
      lunge.lean = 28;
      Legs(lunge, 45, -35, 30, 10);
      Arms(lunge, -30, -40, 30, 30);
      return Keys({Stance(), lunge, lunge, Stance()}, 4);
    }
    case Move::Jump:
      // Five keys over six steps, so the full tuck is never shown exactly: steps 2 and 3 have
      // tucks of 0.72 and 0.76. The pose itself gives no height; the action table marks the jump
      // with the arc flag.
      return Keys({Crouched(), Airborne(0.3), Airborne(1), Airborne(0.4), Crouched()}, 6);
    case Move::SideStepRight:
    case Move::SideStepLeft: {
      Pose wide = Stance();
      wide.spread = 20;
      wide.turn = m == Move::SideStepRight ? 20 : -20;
      return Keys({Stance(), wide, wide, Stance()}, 4);
    }
    case Move::Roll: {
      Pose ball = Crouched();
      Legs(ball, 100, 95, 130, 130);
      Arms(ball, 80, 80, 100, 100);
      ball.crouch = 16;
      // As many steps as keys, so each key is shown exactly. With another count a step could fall
      // between 350 and the upright Crouched, and the blend would roll the figure backwards.
      return Keys({Crouched(), Fallen(ball, 80), Fallen(ball, 170), Fallen(ball, 260), Fallen(ball, 350), Crouched()}, 6);
    }
    case Move::FlyingKick: {
      Pose kick = Kick(1, 0);
      kick.knee[1] = 90;
      kick.hip[1] = 10;
      return Keys({Crouched(), Airborne(0.5), kick, kick, Airborne(0.3), Crouched()}, 6);
    }
    case Move::PickUp: {
      Pose reach = Crouched();
      reach.lean = 55;
      Arms(reach, 75, 40, 0, 30);
      return Keys({Stand(), reach, reach, Stand()}, 4);
    }
    default:
      return {};
  }
}

Motion Fighting(Move m) {
  switch (m) {
    case Move::Jab:
      return Attack({Punch(0), Punch(1), Punch(1), Punch(0)}, 4, {1, 2});
    case Move::Hook:
      return Attack({Punch(0), Spun(Punch(0.6), -25), Spun(Punch(1), 30), Punch(0.3), Punch(0)}, 5, {2});
    case Move::SpinKick:
      // Six steps for six keys keep the turn from unwinding between 330 and the final Stance. The
      // strike is on the kick at 270.
      return Attack({Stance(), Spun(Stance(), 120), Spun(Kick(1, 5), 200), Spun(Kick(1, 5), 270), Spun(Stance(), 330), Stance()},
                    6, {3});
    case Move::Uppercut: {
      Pose low = Punch(0);
      low.crouch = 8;
      Pose up = Punch(0);
      up.shoulder[0] = 160;
      up.elbow[0] = 40;
      up.bob = 3;
      return Attack({low, up, up, Punch(0.3), Punch(0)}, 5, {1, 2});
    }
    case Move::RisingDragon: {
      Pose rise = Airborne(0.6);
      rise.shoulder[0] = 170;
      rise.elbow[0] = 10;
      return Attack({Crouched(), Spun(rise, 90), Spun(rise, 180), Spun(rise, 270), Spun(Airborne(0.3), 360), Crouched()}, 6, {2, 3});
    }
    case Move::Sweep: {
      Pose low = Crouched();
      low.spread = 35;
      low.hip[0] = 70;
      low.knee[0] = 0;
      return Attack({Crouched(), Spun(low, 60), Spun(low, 150), Spun(low, 240), Crouched()}, 5, {2, 3});
    }
    case Move::Elbow: {
      Pose e = Stance();
      Arms(e, 95, 40, 150, 100);
      e.turn = -35;
      e.lean = 14;
      return Attack({Stance(), e, e, Stance()}, 4, {1});
    }
    case Move::FrontKick:
      // Seven keys over five steps: step 3 lies at 3 * 6 / 4 = 4.5, between the two fully
      // stretched kicks, so the strike meets the leg at full reach.
      return Attack({Stance(), Kick(0.3, 90), Kick(0.7, 50), Kick(1, 5), Kick(1, 0), Kick(0.4, 60), Stance()}, 5, {3});
    case Move::DashPunch: {
      Pose lunge = Punch(1);
      lunge.lean = 30;
      Legs(lunge, 45, -35, 30, 10);
      return Attack({Stance(), lunge, lunge, lunge, Punch(0.4), Stance()}, 6, {2, 3});
    }
    case Move::DoublePalm: {
      Pose push = Stance();
      Arms(push, 88, 88, 8, 8);
      push.raise[0] = push.raise[1] = 2;
      push.lean = 18;
      // Step 2 of five lies at 1.5, between the two equal push keys, so the strike shows the full
      // push.
      return Attack({Stance(), push, push, Stance()}, 5, {2});
    }
    default:
      return {};
  }
}

Motion FoeAttack(Move m) {
  switch (m) {
    case Move::Combo:  // nine steps: jab, jab, hook
      return Attack({Punch(0), Punch(1), Punch(0), Punch(1), Punch(0), Spun(Punch(0.6), -25), Spun(Punch(1), 30), Spun(Punch(1), 30), Punch(0)},
                    9, {1, 3});
    case Move::Slam: {  // twelve steps: both fists raised high and brought down
      Pose high = Stance();
      Arms(high, 165, 165, 20, 20);
      high.lean = -8;
      Pose down = Stance();
      Arms(down, 70, 70, 0, 0);
      down.lean = 30;
      down.crouch = 8;
      // With no striking steps the list still holds twelve zeros. The fists are at the top on
      // steps 2 to 5 and fully down at step 8.
      return Attack({Stance(), high, high, high, down, down, Stance()}, 12, {});
    }
    case Move::Charge: {  // nine steps: a shoulder charge
      Pose ram = Stance();
      ram.lean = 35;
      Legs(ram, 40, -30, 20, 10);
      Arms(ram, 20, 60, 120, 60);
      return Attack({Stance(), ram, ram, ram, ram, Stance()}, 9, {});
    }
    case Move::Slash:
      return Attack({Punch(0), Spun(Punch(1), -40), Spun(Punch(1), 40), Punch(0)}, 4, {1, 2});
    case Move::Stab:
      return Attack({Punch(0), Punch(0.4), Punch(1), Punch(0)}, 4, {2});
    case Move::Flurry:  // thirteen steps of slashes
      // Two steps per key, so step 2 is key 1, step 5 lies between keys 2 and 3, and step 8 is key
      // 4.
      return Attack({Punch(0), Spun(Punch(1), -40), Spun(Punch(1), 40), Punch(0.3), Spun(Punch(1), -40), Spun(Punch(1), 40), Punch(0)},
                    13, {2, 5, 8});
    case Move::Whirl: {  // ten steps: the blade held out and swept round in a full turn
      Pose out = Stance();
      Arms(out, 80, 40, 10, 100);
      out.raise[0] = 40;
      out.weapon = -20;
      out.lean = 12;
      // Each step covers two thirds of a key, so the strikes on steps 2, 4 and 7 come at 30, 150
      // and 330 degrees of the sweep.
      return Attack({Stance(), out, Spun(out, 90), Spun(out, 180), Spun(out, 270), Spun(out, 360), Stance()}, 10, {2, 4, 7});
    }
    case Move::ButtStrike: {
      Pose jab = Aim(0);
      jab.shoulder[0] = 70;
      jab.weapon = -160;
      jab.lean = 16;
      return Attack({Stance(), jab, jab, Stance()}, 4, {1, 2});
    }
    case Move::Shoot:
    case Move::AimRifle:
    case Move::AimPistol:  // the gun goes off on the step of the recoil
      return Attack({Stance(), Aim(0), Aim(1), Aim(0.3), Aim(0)}, 5, {2});
    case Move::WeaponSwing:
      return Attack({Overhead(0), Overhead(0.5), Overhead(1), Overhead(1), Stance()}, 5, {2, 3});
    case Move::Swing:
      // The same movement as WeaponSwing, but made with Keys, so no step strikes.
      return Keys({Overhead(0), Overhead(0.4), Overhead(0.8), Overhead(1), Stance()}, 5);
    case Move::Throw: {
      Pose back = Stance();
      Arms(back, -50, 50, 70, 90);
      Pose release = Stance();
      Arms(release, 100, 20, 0, 60);
      release.lean = 15;
      return Keys({Stance(), back, release, release, Stance()}, 5);
    }
    default:
      return {};
  }
}

Motion Habit(Move m) {
  switch (m) {
    case Move::Standing:
      return Cycle(8, [](double t) {
        Pose p = Stand();
        p.shoulder[0] = p.shoulder[1] = 4 + 3 * std::sin(2 * kPi * t);
        p.nod = 2 * std::sin(2 * kPi * t);
        p.bob = 0.6 * std::sin(2 * kPi * t);
        return p;
      });
    case Move::Stance:
      return Cycle(6, [](double t) {
        Pose p = Stance();
        p.crouch = 3 + 1.5 * std::sin(2 * kPi * t);
        return p;
      });
    case Move::Guard:
      return Keys({Guard(), With(Guard(), [](Pose& p) { p.crouch = 6; })}, 2);
    case Move::StrokeBeard:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        Arms(p, 40 + 8 * std::sin(2 * kPi * t), 4, 140, 12);
        p.nod = 6;
        return p;
      });
    case Move::Fan:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        Arms(p, 60, 4, 110 + 25 * std::sin(2 * kPi * t), 12);
        p.raise[0] = 25;
        return p;
      });
    case Move::WipeBrow:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        Arms(p, 120 + 15 * std::sin(2 * kPi * t), 4, 110, 12);
        p.raise[0] = 25 + 10 * std::sin(2 * kPi * t);
        p.nod = 10;
        return p;
      });
    case Move::Wave:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        Arms(p, 150, 4, 20, 12);
        p.raise[0] = 35 + 20 * std::sin(2 * kPi * t);
        return p;
      });
    case Move::LookAround:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        p.turn = 40 * std::sin(2 * kPi * t);
        return p;
      });
    case Move::RubHands:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        // The two elbows move in opposite directions, one opening by as much as the other closes.
        Arms(p, 35, 35, 75 + 10 * std::sin(2 * kPi * t), 75 - 10 * std::sin(2 * kPi * t));
        p.raise[0] = p.raise[1] = -8;
        return p;
      });
    case Move::Nod:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        // Cutting off the negative half of the wave lets the head dip once and then rest level for
        // half the cycle.
        p.nod = 18 * std::max(0.0, std::sin(2 * kPi * t));
        return p;
      });
    case Move::Hop:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        // Half a sine wave per cycle gives one hop, from the ground up to 5 and back, so the loop
        // closes smoothly.
        p.bob = 5 * std::abs(std::sin(kPi * t));
        Legs(p, 10, 10, 20 * std::abs(std::sin(kPi * t)), 20 * std::abs(std::sin(kPi * t)));
        return p;
      });
    case Move::Spin:
      return Cycle(8, [](double t) {
        Pose p = Stand();
        // Eight frames of 45 degrees end at 315, and the wrap to 0 completes the turn.
        p.turn = 360 * t;
        p.raise[0] = p.raise[1] = 60;
        return p;
      });
    case Move::JumpForJoy:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        p.bob = 7 * std::sin(kPi * t);
        Arms(p, 160, 160, 10, 10);
        p.raise[0] = p.raise[1] = 20;
        return p;
      });
    case Move::ShiftSpear:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        Arms(p, 20 + 10 * std::sin(2 * kPi * t), 4, 70, 12);
        return p;
      });
    case Move::Yawn:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        const double up = std::sin(kPi * t);
        Arms(p, 4 + 150 * up, 4 + 150 * up, 12, 12);
        p.nod = -15 * up;
        // True only on the first of the six frames, since up is already 0.5 on the second and
        // still 0.5 on the last.
        p.weaponOut = up < 0.3;
        return p;
      });
    case Move::Bob:
      return Cycle(6, [](double t) {
        Pose p = Stand();
        p.bob = 1.5 * std::sin(2 * kPi * t);
        return p;
      });
    default:
      return {};
  }
}

}  // namespace

// Mixes field by field, so a field added to Pose must be added here too or Frames will lose it.
// Angles are mixed as plain numbers, without taking the shorter way round: 350 to 0 passes through
// 175.
Pose Blend(const Pose& a, const Pose& b, double t) {
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  Pose p;
  p.bob = mix(a.bob, b.bob);
  p.crouch = mix(a.crouch, b.crouch);
  p.lean = mix(a.lean, b.lean);
  p.fall = mix(a.fall, b.fall);
  p.turn = mix(a.turn, b.turn);
  p.nod = mix(a.nod, b.nod);
  p.spread = mix(a.spread, b.spread);
  p.weapon = mix(a.weapon, b.weapon);
  for (int i = 0; i < 2; ++i) {
    p.hip[i] = mix(a.hip[i], b.hip[i]);
    p.knee[i] = mix(a.knee[i], b.knee[i]);
    p.shoulder[i] = mix(a.shoulder[i], b.shoulder[i]);
    p.elbow[i] = mix(a.elbow[i], b.elbow[i]);
    p.raise[i] = mix(a.raise[i], b.raise[i]);
  }
  // A flag cannot be mixed, so it switches over halfway.
  p.weaponOut = t < 0.5 ? a.weaponOut : b.weaponOut;
  return p;
}

std::vector<Pose> Frames(const std::vector<Pose>& keys, int frames, bool loop) {
  std::vector<Pose> out;
  // A loop has one more span, from the last key back to the first.
  const int spans = static_cast<int>(keys.size()) - (loop ? 0 : 1);
  for (int f = 0; f < frames; ++f) {
    // Without a loop the last frame lands exactly on the last key; with one it stops short of the
    // first. Four keys over six frames put frame 2 at 2 * 3 / 5 = 1.2, which is key 1 mixed one
    // fifth towards key 2. A single key or frame stays at 0, which also avoids dividing by zero.
    const double at = spans <= 0 || frames <= 1 ? 0 : static_cast<double>(f) * spans / (loop ? frames : frames - 1);
    // Needs at least one key. On the last frame of a run without a loop the next key wraps round
    // to the first, but its weight is 0.
    const int k = std::min(static_cast<int>(at), static_cast<int>(keys.size()) - 1);
    out.push_back(Blend(keys[k], keys[(k + 1) % keys.size()], at - k));
  }
  return out;
}

// Each move is handled by just one maker, so their order does not affect the result. A new Move
// without a case in one of them falls through to the idle cycle, so the motion returned has frames
// in any case.
Motion MakeMotion(Move m) {
  for (Motion (*maker)(Move) : {Habit, Movement, Reaction, Fighting, FoeAttack}) {
    Motion motion = maker(m);
    if (!motion.frames.empty()) return motion;
  }
  return Habit(Move::Standing);
}
