#pragma once
// The quick-judgement game: two little sums fall piece by piece, and the
// comparison symbol showing when the last one lands is the player's answer.
// Rounds repeat until Escape; nothing is reported back.
#include <cstdint>

constexpr int kPieces = 10;

struct FallingPiece {
  int value = 0;  // a digit 1..6, or the picture of a sign
  int y = 0;
  bool released = false, landed = false;
};

enum JudgeResult { kUnjudged = 0, kJudgedRight = 1, kJudgedWrong = 2 };

struct JudgeGame {
  FallingPiece pieces[kPieces];  // by piece number - 1
  FallingPiece judge;            // the comparison symbol
  bool started = false;
  int choice = 0;                // 0 greater, 1 less, 2 equal
  int result = kUnjudged;
};

// A fresh round: new digits, everything held at the top.
void NewRound(JudgeGame& g);
// Space and Enter as the game takes them.
void JudgeSpace(JudgeGame& g);
// One frame of falling, in the order of the chains; the judge is released
// by the last piece and the round judged once it lands.
void FallStep(JudgeGame& g);
// Right when the symbol showing matches the two sums
// (piece 1 + piece 2 - piece 3 against piece 4 + piece 5 - piece 6).
bool JudgedRight(const JudgeGame& g);

// Runs rounds until Escape (or a quit message).
void PlayJudgement();
