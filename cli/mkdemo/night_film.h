#pragma once
// The demo's two movies, painted in full colour at 320 x 240: the opening
// (the night sky over the village by the water, the moon rising into its
// halo, the game's name appearing) and the story's ending (the moon high
// in its halo, a falling star, the chapter's end written under it).
#include <cstdint>
#include <vector>

#include "mkdemo/canvas.h"
#include "mkdemo/unifont.h"

constexpr int kFilmWidth = 320;
constexpr int kFilmHeight = 240;

// What changes over a film, each a function of its time in seconds.
struct NightFilm {
  double length;           // seconds
  double riseFrom, riseTo;  // the moon climbs from behind the hills
  double haloFrom, haloTo;  // its halo grows in
  double wordsFrom, wordsTo;  // the words fade in
  double starAt;           // a falling star crosses (negative: none)
  double fadeOut;          // seconds of fade to black at the end
  Canvas words;            // 1 on 0: the lettering under the moon
};

NightFilm OpeningFilm(const Unifont& font);
NightFilm EndingFilm(const Unifont& font);

// Picture of the film at time t: kFilmWidth x kFilmHeight RGB bytes.
void PaintNight(const NightFilm& film, double t, std::vector<uint8_t>& rgb);
