#pragma once
// The first pass over the source: enters the user labels and the @ blocks
// with their code offsets still unknown, counts the cases of every switch,
// and checks that blocks, braces and switches are closed where they end.
// Leaves the lexer at the start of the source again.
void Prepass();
