// Movies: small AVI files made by the movie writer, read back by the
// reader, placed on the 16-bit display and played through the headless
// backend; and the files that are not movies.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/paths.h"
#include "formats/avi_movie.h"
#include "platform/movie_reader.h"
#include "platform/platform.h"
#include "sound/movie.h"
#include "sound/sound.h"
#include "tests/sound/sound_log.h"
#include "video/display.h"

namespace fs = std::filesystem;

namespace {

// Ten pictures at ten a second stand 100 ms apart, so picture 3 is due at 300 ms.
constexpr int kFrames = 10, kRate = 10;  // a second of film

// Picture n is a plain colour: red for even n, blue for odd.
void Paint(int n, std::vector<uint8_t>& rgb) {
  // Three bytes a pixel, red first. The value 250 lies near the top of the 5-bit range after
  // conversion, so the tests can ask for more than 26 of 31 and still allow for loss in the
  // encoding.
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = n % 2 ? 0 : 250;
    rgb[i + 1] = 0;
    rgb[i + 2] = n % 2 ? 250 : 0;
  }
}

// A square wave: the sign turns every 50 samples, which at 22,050 samples a second makes 220.5 Hz.
// Zero seconds give an empty vector, which the tests use for a film without sound.
std::vector<float> Tone(double seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * 22050));
  for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 0.5f : -0.5f;
  return s;
}

class MovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dalmuri-movies-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "VISUAL");
    SetDataRoot(dir_.string());
    platform::UseBackend(platform::MakeHeadlessBackend({}));
    platform::SetFrameHarness(0, {});
    ResetMovie();
    ResetDisplay();
    SetUpWindowBitmap(640, 480, false);
  }
  void TearDown() override {
    ResetMovie();
    ResetSound();
    ResetDisplay();
    platform::DropBackend();
    fs::remove_all(dir_);
  }

  // Writes VISUAL/<name> and returns its host path.
  std::string Make(const std::string& name, int width, int height, int frames, double soundSeconds) {
    MovieRecipe r;
    r.width = width;
    r.height = height;
    r.frameRate = kRate;
    r.frames = frames;
    r.sound = Tone(soundSeconds);
    std::string error;
    const std::string path = (dir_ / "VISUAL" / name).string();
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(WriteAviMovie(path, r, Paint, error)) << error;
    return path;
  }

  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_ / "VISUAL" / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                     static_cast<std::streamsize>(bytes.size()));
  }

  uint16_t Pixel(int x, int y) {
    uint16_t p;
    // Two bytes a pixel, hence x * 2; memcpy reads them from the buffer without alignment or
    // aliasing trouble.
    std::memcpy(&p, g_display.frame.pixels + g_display.frame.rowOffset[y] + x * 2, 2);
    return p;
  }

  // Plays the open movie to its end on the headless clock; the frames shown.
  int PlayToEnd() {
    const int before = platform::FramesShown();
    RunMovie();
    // MovieStillRunning does the work of each poll, so the body is empty. The bound turns a movie
    // that never ends into a failed check instead of a hang.
    for (int polls = 0; polls < 100000 && MovieStillRunning(); ++polls) {
    }
    EXPECT_FALSE(MovieStillRunning());
    return platform::FramesShown() - before;
  }

  fs::path dir_;
};

TEST_F(MovieTest, TheReaderGivesEveryPictureOnTimeAndTheSoundAsStereoAtTheDeviceRate) {
  const std::string path = Make("v00.avi", 320, 240, kFrames, 1.0);
  std::string error;
  platform::MovieFile movie = platform::OpenMovieFile(path, 480, 360, error);
  ASSERT_TRUE(movie) << error;
  EXPECT_EQ(platform::MovieWidth(*movie), 320);
  EXPECT_EQ(platform::MovieHeight(*movie), 240);
  EXPECT_TRUE(platform::MovieHasSound(*movie));
  std::deque<platform::MoviePicture> pictures;
  std::vector<int16_t> sound;
  // Each call appends what it decoded to pictures and sound. The loop would also stop on a
  // failure, so the empty error afterwards is what shows that the film was read to its end.
  while (platform::ReadMoviePacket(*movie, pictures, sound, error)) {
  }
  EXPECT_EQ(error, "");
  ASSERT_EQ(pictures.size(), static_cast<size_t>(kFrames));
  for (int n = 0; n < kFrames; ++n) {
    EXPECT_EQ(pictures[n].timeMs, n * 1000 / kRate);
    // Index 19200 is the start of row 60 in a picture 320 wide; any pixel would do, as the colour
    // is plain.
    const uint16_t p = pictures[n].pixels[160 * 240 / 2];
    EXPECT_GT(n % 2 ? p & 31 : p >> 11, 26) << "picture " << n << " keeps its colour";
  }
  // Samples are interleaved left and right, so half the size is the count per channel. A tolerance
  // of 2048 at 44,100 a second allows some 46 ms of difference.
  EXPECT_NEAR(static_cast<double>(sound.size()) / 2, 44100, 2048) << "a second of sound";
}

TEST_F(MovieTest, FilesThatAreNotMoviesDoNotOpen) {
  const std::string good = Make("good.avi", 64, 48, kFrames, 0);
  std::ifstream in(good, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'm', 'o', 'v', 'i', 'e', '\n'}},
      {"header only", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12)},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::OpenMovieBytes(c.bytes.data(), c.bytes.size(), 480, 360, error)) << c.name;
    EXPECT_NE(error, "") << c.name;
  }
  std::string error;
  EXPECT_FALSE(platform::OpenMovieFile((dir_ / "missing.avi").string(), 480, 360, error));
}

TEST_F(MovieTest, MovieNumbersNameTwoDigitFilesAndOthersNone) {
  const struct {
    int32_t number;
    const char* file;
  } cases[] = {{0, "v00.avi"}, {7, "v07.avi"}, {12, "v12.avi"}, {99, "v99.avi"}, {-1, nullptr}, {100, nullptr}};
  for (const auto& c : cases) {
    PathBuffer path;
    ASSERT_EQ(MoviePath(c.number, path), c.file != nullptr) << c.number;
    if (!c.file) continue;
    EXPECT_EQ(std::string(path).substr(std::string(path).size() - 7), c.file);
    EXPECT_NE(std::string(path).find("\\VISUAL\\"), std::string::npos);
  }
}

// A picture in its own size at (160, 120), cut off at the screen's edges;
// everything else on the screen stays as it was.
TEST_F(MovieTest, APictureKeepsItsSizeAtItsPlaceAndNeverLeavesTheScreen) {
  // shownRight and shownBottom are the first column and row past the picture: 160 + 320 = 480 and
  // 120 + 240 = 360. The 800 x 600 picture is cut to 480 x 360 and so ends at the screen's edge,
  // 640 and 480.
  const struct {
    int width, height, shownRight, shownBottom;
  } cases[] = {{320, 240, 480, 360}, {100, 50, 260, 170}, {800, 600, 640, 480}};
  for (const auto& c : cases) {
    // The fill makes an untouched pixel read 0x1111, which can't be mistaken for the picture's
    // 0xF800.
    std::memset(g_display.frame.pixels, 0x11, 1280 * 480);
    platform::MoviePicture p;
    p.width = std::min(c.width, 480);
    p.height = std::min(c.height, 360);
    p.pixels.assign(static_cast<size_t>(p.width) * p.height, 0xF800);
    PlaceMoviePicture(p);
    for (auto [x, y] : {std::pair{160, 120}, {c.shownRight - 1, c.shownBottom - 1}})
      EXPECT_EQ(Pixel(x, y), 0xF800) << c.width << " at " << x << "," << y;
    for (auto [x, y] : {std::pair{159, 120}, {160, 119}, {0, 0}})
      EXPECT_EQ(Pixel(x, y), 0x1111) << c.width << " at " << x << "," << y;
    // A picture that reaches the edge has no pixel beside it to look at.
    if (c.shownRight < 640) {
      EXPECT_EQ(Pixel(c.shownRight, 130), 0x1111) << c.width;
    }
    if (c.shownBottom < 480) {
      EXPECT_EQ(Pixel(170, c.shownBottom), 0x1111) << c.width;
    }
  }
}

TEST_F(MovieTest, AMoviePlaysEachPictureOnceAndItsSoundGoesToTheLog) {
  const std::string log = TestSoundLogPath();
  ASSERT_TRUE(OpenSoundLog(log));
  Make("v03.avi", 320, 240, kFrames, 1.0);
  PathBuffer path;
  MoviePath(3, path);
  ASSERT_TRUE(OpenMovie(path));
  EXPECT_EQ(PlayToEnd(), kFrames);
  // Picture 9 is the last and odd, therefore blue; (200, 200) lies inside the picture.
  EXPECT_GT(Pixel(200, 200) & 31, 26) << "the last picture, blue, stays on the screen";
  size_t samples = 0;
  for (const std::string& op : SoundLogOperations(log)) {
    unsigned long n = 0;
    // An operation of another kind would fail here, so nothing but movie sound may reach the log.
    // The number counts samples per channel: one second adds up to about 44,100.
    ASSERT_EQ(std::sscanf(op.c_str(), "movie-audio %lu", &n), 1) << op;
    samples += n;
  }
  EXPECT_NEAR(static_cast<double>(samples), 44100, 2048);
  std::remove(log.c_str());
}

TEST_F(MovieTest, TheProgressFileNamesTheLastStepReached) {
  Make("v01.avi", 64, 48, kFrames, 0);
  const struct {
    int32_t number;
    bool opens;
    const char* step;
  } cases[] = {{1, true, "It is Step6"}, {2, false, "It is Step3"}};
  for (const auto& c : cases) {
    PathBuffer path;
    // No v02.avi was written, so the second case stops at an earlier step.
    MoviePath(c.number, path);
    EXPECT_EQ(OpenMovie(path), c.opens) << c.number;
    std::ifstream in(UserFilePath(kMovieProgressFile));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, c.step) << c.number;
    CloseMovie();
  }
}

// Only sound or only a picture plays to its end; a stream that breaks off
// ends the movie there; bytes that are no movie do not open.
TEST_F(MovieTest, OddAndDamagedMoviesEndWithoutHarm) {
  Make("v10.avi", 64, 48, 0, 1.0);
  Make("v11.avi", 64, 48, kFrames, 0);
  const std::string whole = Make("v12.avi", 320, 240, 3 * kFrames, 3.0);
  std::ifstream in(whole, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  WriteBytes("v13.avi", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  std::vector<uint8_t> scrambled = bytes;
  // The first 4096 bytes stay whole; from there on every seventh byte is changed.
  for (size_t i = 4096; i < scrambled.size(); i += 7) scrambled[i] ^= 0x5A;
  WriteBytes("v14.avi", scrambled);
  // v13 holds half the bytes of a 30-picture film: at least one picture must appear, but not all
  // 30. For v14 only the upper bound means anything, since the damage may cost any number of
  // pictures.
  const struct {
    int32_t number;
    int leastFrames, mostFrames;
  } cases[] = {{10, 0, 0}, {11, kFrames, kFrames}, {13, 1, 3 * kFrames - 1}, {14, 0, 3 * kFrames}};
  for (const auto& c : cases) {
    PathBuffer path;
    MoviePath(c.number, path);
    if (!OpenMovie(path)) {
      EXPECT_EQ(c.number, 14) << "only the scrambled file may fail to open";
      continue;
    }
    const int shown = PlayToEnd();
    EXPECT_GE(shown, c.leastFrames) << c.number;
    EXPECT_LE(shown, c.mostFrames) << c.number;
    CloseMovie();
  }
}

}  // namespace
