/*
 * Walks the chunk tree of an AVI file from the top down with a single reader: ReadAviHeader takes
 * the outer lists, ReadHeaderList the main header and the stream lists, ReadStreamList one stream.
 * Each level gets the end of its parent's data and loops over NextChunk and SkipChunk. SkipChunk
 * seeks from the chunk's recorded start, so a reader in between may take as few bytes of the chunk
 * as it needs.
 */
#include "cli/dalmuri-data/avi_header.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kMainHeaderSize = 56;
constexpr size_t kStreamHeaderSize = 48;

// Bytes outside printable ASCII become '?', so that an id can be put into an error message or
// shown as a codec.
std::string FourCc(ByteReader& in) {
  const uint8_t* p = in.Bytes(4);
  std::string s(reinterpret_cast<const char*>(p), 4);
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
  return s;
}

struct Chunk {
  std::string id;
  size_t start = 0;  // of the data
  size_t size = 0;
};

// The next chunk header at the reader, its data inside [.., end).
Chunk NextChunk(ByteReader& in, size_t end) {
  Chunk c;
  c.id = FourCc(in);
  c.size = in.U32();
  c.start = in.Pos();
  // Compared by subtraction, so a huge size cannot wrap the sum. The callers' test that 8 bytes
  // remain keeps start at or below end.
  if (c.size > end - c.start) in.Fail("chunk '%s' of %zu bytes runs past its list", c.id.c_str(), c.size);
  return c;
}

// Chunks are padded to even sizes; the last may end at the file's end unpadded.
void SkipChunk(ByteReader& in, const Chunk& c, size_t end) {
  // A 5-byte chunk whose data starts at 100 leads to 106, not 105.
  in.Seek(std::min(end, c.start + c.size + (c.size & 1)));
}

void ReadMainHeader(ByteReader& in, const Chunk& c, AviHeader& out) {
  if (c.size < kMainHeaderSize) in.Fail("main header of %zu bytes (needs %zu)", c.size, kMainHeaderSize);
  out.microsecondsPerFrame = in.U32();
  in.Skip(12);
  out.totalFrames = in.U32();
  in.Skip(12);
  out.width = in.U32();
  out.height = in.U32();
}

// Relies on the stream's 'strh' having come first: with the type still empty nothing is read. The
// minimum sizes are exactly the bytes taken, 20 for video and 16 for audio; a shorter format
// leaves the fields at zero.
void ReadStreamFormat(ByteReader& in, const Chunk& c, AviStream& s) {
  if (s.type == "vids" && c.size >= 20) {
    in.Skip(4);
    s.width = in.I32();
    s.height = in.I32();
    in.Skip(4);
    // Replaces the handler that the stream header gave.
    s.codec = FourCc(in);
  } else if (s.type == "auds" && c.size >= 16) {
    in.Skip(2);
    s.channels = in.U16();
    s.sampleRate = in.U32();
    in.Skip(6);
    s.bitsPerSample = in.U16();
  }
}

void ReadStreamList(ByteReader& in, size_t end, AviHeader& out) {
  AviStream s;
  // Fewer than 8 bytes cannot hold a chunk header, so such a tail is ignored.
  while (in.Pos() + 8 <= end) {
    const Chunk c = NextChunk(in, end);
    if (c.id == "strh") {
      if (c.size < kStreamHeaderSize) in.Fail("stream header of %zu bytes (needs %zu)", c.size, kStreamHeaderSize);
      s.type = FourCc(in);
      s.codec = FourCc(in);
      in.Skip(12);
      s.scale = in.U32();
      s.rate = in.U32();
      in.Skip(4);
      s.length = in.U32();
    } else if (c.id == "strf") {
      ReadStreamFormat(in, c, s);
    }
    SkipChunk(in, c, end);
  }
  out.streams.push_back(s);
}

void ReadHeaderList(ByteReader& in, size_t end, AviHeader& out) {
  bool mainHeader = false;
  while (in.Pos() + 8 <= end) {
    const Chunk c = NextChunk(in, end);
    if (c.id == "avih") {
      ReadMainHeader(in, c, out);
      // FourCc moves the reader past the list type, so ReadStreamList starts at the first chunk
      // inside.
      mainHeader = true;
    } else if (c.id == "LIST" && c.size >= 4 && FourCc(in) == "strl") {
      ReadStreamList(in, c.start + c.size, out);
    }
    SkipChunk(in, c, end);
  }
  if (!mainHeader) in.Fail("no main header ('avih')");
}

}  // namespace

AviHeader ReadAviHeader(ByteReader& in) {
  AviHeader out;
  if (FourCc(in) != "RIFF") in.Fail("not a RIFF file");
  const size_t declared = in.U32();
  if (FourCc(in) != "AVI ") in.Fail("a RIFF file, but not AVI");
  // The declared size leaves out the 8 bytes of 'RIFF' and the size itself.
  const size_t end = std::min(in.Size(), declared + 8);
  bool headers = false;
  while (in.Pos() + 8 <= end) {
    const Chunk c = NextChunk(in, end);
    if (c.id == "LIST" && c.size >= 4) {
      const std::string list = FourCc(in);
      if (list == "hdrl") {
        ReadHeaderList(in, c.start + c.size, out);
        headers = true;
      }
      if (list == "movi") out.hasMovieData = true;
    }
    SkipChunk(in, c, end);
  }
  if (!headers) in.Fail("no header list ('hdrl')");
  return out;
}
