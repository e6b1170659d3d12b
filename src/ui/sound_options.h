#pragma once
// The sound options: two sliders, the music's volume and the effects',
// each 0 .. 15, heard at once. Opens from the title and the system menu
// and returns when the player leaves with Esc or Enter.
void SoundOptions();
