#pragma once
// Writer of the row-run encoding: an indexed picture with one transparent
// index becomes, per row, a run count and runs of (skip, length, pixels).
// Appends the rows of a width x height picture to `out`. Runs and gaps
// longer than 255 pixels are split. False (with a reason) when a row needs
// more than 255 runs.
#include <cstdint>
#include <string>
#include <vector>

bool EncodeRowRuns(int width, int height, const uint8_t* pixels, int transparent, std::vector<uint8_t>& out,
                   std::string& error);
