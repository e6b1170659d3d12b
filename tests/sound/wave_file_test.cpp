/*
 * Builds WAV files in memory, whole and damaged, and checks what CheckWaveFile makes of them. A
 * good file must yield its format and the place of its samples; a bad one must be refused with a
 * message that contains the words expected for its damage. The last test alters the size stated in
 * the RIFF header to show that it limits the chunks.
 */
#include "sound/wave_file.h"

#include <gtest/gtest.h>

#include "wave_bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

bool Check(const Bytes& b, std::string& problem) {
  WaveFormat f;
  return CheckWaveFile(b.data(), b.size(), f, problem);
}

TEST(WaveFile, APlayableFileGivesItsFormatAndWhereItsSamplesLie) {
  const Bytes silence(6, 0);
  // LIST comes first with a body of one byte, so the reader must step over a chunk it does not
  // need, pad byte included, to reach the format.
  const Bytes b = wave::Riff({wave::Chunk("LIST", {'x'}), wave::Chunk("fmt ", wave::Format(1, 2, 44100, 16)),
                              wave::Chunk("data", silence)});
  WaveFormat f;
  std::string problem;
  ASSERT_TRUE(CheckWaveFile(b.data(), b.size(), f, problem)) << problem;
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.sampleRate, 44100u);
  EXPECT_EQ(f.bitsPerSample, 16);
  EXPECT_EQ(f.dataSize, 6u);
  // RIFF(12) + LIST(8 + 1 + pad) + fmt(8 + 16) + data header(8).
  EXPECT_EQ(f.dataOffset, 12u + 10 + 24 + 8);
}

TEST(WaveFile, DamagedAndUnplayableFilesAreRefusedWithTheirProblem) {
  const Bytes fmt = wave::Chunk("fmt ", wave::Format(1, 1, 22050, 16));
  const Bytes data = wave::Chunk("data", Bytes(4, 0));
  Bytes shortFmt = wave::Format(1, 1, 22050, 16);
  // Cuts off the last field, the bits per sample.
  shortFmt.resize(14);
  Bytes adpcm = wave::Format(2, 1, 22050, 4);
  adpcm.insert(adpcm.end(), {32, 0});  // claims 32 extra bytes it lacks
  Bytes unknown = wave::Format(85, 1, 22050, 16);
  unknown.insert(unknown.end(), {0, 0});  // no extra bytes
  Bytes cut = wave::Riff({fmt, data});
  // The data chunk still states 4 bytes, but only 2 are left.
  cut.resize(cut.size() - 2);
  // In the cases below, b[4] is the low byte of the form's size, 4 for a bare WAVE, so 0 empties
  // the form; b[8] is the first letter of WAVE.
  const struct {
    const char* what;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"empty", {}, "not a RIFF WAVE"},
      {"an empty form", [] { Bytes b = wave::Riff({}); b[4] = 0; return b; }(), "form is empty"},
      {"another RIFF form", [] { Bytes b = wave::Riff({}); b[8] = 'A'; return b; }(), "not a RIFF WAVE"},
      {"no fmt chunk", wave::Riff({data}), "no \"fmt \" chunk"},
      {"short fmt chunk", wave::Riff({wave::Chunk("fmt ", shortFmt), data}), "shorter than 16"},
      {"extra bytes missing", wave::Riff({wave::Chunk("fmt ", adpcm), data}), "extra bytes"},
      {"unknown format", wave::Riff({wave::Chunk("fmt ", unknown), data}), "format 85"},
      {"24-bit PCM", wave::Riff({wave::Chunk("fmt ", wave::Format(1, 1, 22050, 24)), data}), "24 bits"},
      {"six channels", wave::Riff({wave::Chunk("fmt ", wave::Format(1, 6, 22050, 16)), data}), "6 channels"},
      {"no data chunk", wave::Riff({fmt}), "no \"data\" chunk"},
      {"data past the end", wave::Riff({fmt, wave::Chunk("data", Bytes(4, 0), 4000)}), "past the end"},
      {"file cut short", cut, "past the end"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(Check(c.bytes, problem)) << c.what;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
  }
}

// The form's own size may be smaller than the file (bytes after it are
// not the sound's), never larger.
TEST(WaveFile, TheFormsSizeBoundsTheChunks) {
  Bytes b = wave::Riff({wave::Chunk("fmt ", wave::Format(1, 1, 22050, 16)), wave::Chunk("data", Bytes(8, 0))});
  std::string problem;
  b.insert(b.end(), 100, 0xEE);
  EXPECT_TRUE(Check(b, problem)) << problem;
  // The form's size counts from byte 8, so it ends at byte 28, while the fmt chunk fills bytes 12
  // to 35.
  b[4] = 20;  // the form now ends inside the fmt chunk
  EXPECT_FALSE(Check(b, problem));
}

}  // namespace
