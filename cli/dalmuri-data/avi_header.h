#pragma once
// The headers of an AVI movie, read for `info` without a media library:
// the main header and each stream's header and format. Every chunk is
// checked against its parent; a file that is not RIFF AVI, lacks its main
// header or runs short is a FatalError naming it.
#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"

struct AviStream {
  std::string type;   // "vids", "auds", ...
  std::string codec;  // the handler, or the video's compression
  uint32_t scale = 0;
  uint32_t rate = 0;  // rate / scale units a second
  uint32_t length = 0;
  int32_t width = 0;   // video
  int32_t height = 0;
  uint16_t channels = 0;  // audio
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
};

struct AviHeader {
  uint32_t microsecondsPerFrame = 0;
  uint32_t totalFrames = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<AviStream> streams;
  bool hasMovieData = false;  // the "movi" list
};

AviHeader ReadAviHeader(ByteReader& in);
