#include "sound/wave_file.h"

#include <algorithm>
#include <cstring>

#include "common/bytes.h"

namespace {

constexpr size_t kChunkHeader = 8;
constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;

struct Chunk {
  size_t body = 0;  // offset of the chunk's bytes
  size_t size = 0;
};

bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// The first chunk with the tag among the form's chunks; chunks of odd size
// are followed by a pad byte. A chunk that runs past the file is damage.
bool FindChunk(const uint8_t* data, size_t end, const char* tag, Chunk& out, std::string& problem) {
  size_t pos = 12;
  while (end - pos >= kChunkHeader) {
    const size_t size = LoadU32(data + pos + 4);
    const size_t body = pos + kChunkHeader;
    if (size > end - body) {
      problem = std::string("the \"") + std::string(reinterpret_cast<const char*>(data + pos), 4) +
                "\" chunk runs past the end of the file";
      return false;
    }
    if (Tag(data + pos, tag)) {
      out = {body, size};
      return true;
    }
    pos = body + size + (size & 1);
    if (pos > end) break;
  }
  problem = std::string("no \"") + tag + "\" chunk";
  return false;
}

bool Playable(const WaveFormat& f) {
  if (f.channels < 1 || f.channels > 2 || f.sampleRate < 1000 || f.sampleRate > 192000) return false;
  if (f.formatTag == kPcm) return f.bitsPerSample == 8 || f.bitsPerSample == 16;
  return f.formatTag == kFloat && f.bitsPerSample == 32;
}

}  // namespace

bool CheckWaveFile(const uint8_t* data, size_t size, WaveFormat& format, std::string& problem) {
  if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) {
    problem = "not a RIFF WAVE file";
    return false;
  }
  // The form may claim less than the file holds, never more.
  const size_t end = std::min<size_t>(size, 8 + static_cast<size_t>(LoadU32(data + 4)));
  if (end < 12) {
    problem = "the RIFF form is empty";
    return false;
  }
  Chunk fmt, body;
  if (!FindChunk(data, end, "fmt ", fmt, problem)) return false;
  if (fmt.size < 16) {
    problem = "the \"fmt \" chunk is shorter than 16 bytes";
    return false;
  }
  const uint8_t* f = data + fmt.body;
  format.formatTag = LoadU16(f);
  format.channels = LoadU16(f + 2);
  format.sampleRate = LoadU32(f + 4);
  format.bitsPerSample = LoadU16(f + 14);
  // Formats other than PCM carry the size of their extra bytes.
  if (format.formatTag != kPcm && (fmt.size < 18 || LoadU16(f + 16) > fmt.size - 18)) {
    problem = "the \"fmt \" chunk is shorter than its extra bytes";
    return false;
  }
  if (!Playable(format)) {
    problem = "a sound format the game does not play (format " + std::to_string(format.formatTag) + ", " +
              std::to_string(format.channels) + " channels, " + std::to_string(format.bitsPerSample) + " bits)";
    return false;
  }
  if (!FindChunk(data, end, "data", body, problem)) return false;
  format.dataOffset = body.body;
  format.dataSize = body.size;
  return true;
}
