#pragma once
// Writers of the collision files: ".DT_" (17 groups of blocking lines) and
// ".DN_" (way-finding lines that know their neighbours), with every derived
// field computed: Bresenham terms, links at shared end points, squared
// lengths.
#include <cstdint>
#include <string>
#include <vector>

struct LineSegment {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// groups[g] for g = 0..16 (fewer groups leave the rest empty); group 0 blocks.
bool EncodeDontLineFile(const std::vector<std::vector<LineSegment>>& groups, std::vector<uint8_t>& out,
                        std::string& error);
// Lines sharing an end point are linked there: in ascending order of the
// other line, its end 0 before its end 1; at most 4 links an end.
bool EncodeLinkedLineFile(const std::vector<LineSegment>& lines, std::vector<uint8_t>& out, std::string& error);
