#pragma once
// The game's one random sequence; the state starts at 0 on every run.
#include <cstdint>

extern uint32_t g_randomState;

// Back to the start of the sequence.
void ResetRandom();

// 0 .. n-1; 0 without advancing when n <= 0.
int Random(int n);
bool Chance(int percent);
