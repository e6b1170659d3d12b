// The movie reader over FFmpeg: libavformat splits the file into packets,
// libavcodec decodes them, libswscale turns pictures into RGB565 and
// libswresample turns sound into the device's 16-bit stereo.
#include "platform/movie_reader.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {

// Stands in when a video stream states no usable rate; it only matters for pictures that carry no
// time of their own.
constexpr double kFallbackFrameRate = 25;
constexpr int kIoBufferSize = 32768;

// Bytes in memory served to libavformat as a seekable file.
struct MemoryFile {
  std::vector<uint8_t> bytes;
  // Never beyond bytes.size(): ReadMemory subtracts it from the size unsigned, and a larger value
  // would wrap round.
  size_t position = 0;
};

// Copies at most what is left. The end must be told with AVERROR_EOF, as a count of 0 is not how
// libavformat expects an end of file.
int ReadMemory(void* opaque, uint8_t* out, int size) {
  MemoryFile& f = *static_cast<MemoryFile*>(opaque);
  const size_t n = std::min(static_cast<size_t>(size), f.bytes.size() - f.position);
  if (n == 0) return AVERROR_EOF;
  std::memcpy(out, f.bytes.data() + f.position, n);
  f.position += n;
  return static_cast<int>(n);
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  MemoryFile& f = *static_cast<MemoryFile*>(opaque);
  const int64_t size = static_cast<int64_t>(f.bytes.size());
  // A question about the size, not a move, so the position stays as it is.
  if (whence & AVSEEK_SIZE) return size;
  int64_t to = offset;
  if ((whence & ~AVSEEK_FORCE) == SEEK_CUR) to += static_cast<int64_t>(f.position);
  if ((whence & ~AVSEEK_FORCE) == SEEK_END) to += size;
  // The end itself is a valid position, where the next read reports the end of the file. With 100
  // bytes, SEEK_END and -10 lead to 90, while -101 is refused and leaves the position alone.
  if (to < 0 || to > size) return -1;
  f.position = static_cast<size_t>(to);
  return to;
}

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct Decoder {
  // -1 matches no packet's stream index, so a movie without this kind of stream never selects this
  // decoder.
  int stream = -1;
  AVCodecContext* codec = nullptr;
};

}  // namespace

struct MovieReader {
  // Also runs on a reader that was only half set up, which works because each of these calls
  // accepts a null member. The bytes in memory outlive the format context, since members are
  // destroyed after this body.
  ~MovieReader() {
    for (Decoder* d : {&video, &audio}) avcodec_free_context(&d->codec);
    avformat_close_input(&format);
    // A context given to libavformat by the caller is not freed by avformat_close_input. Its
    // buffer is taken from io because libavformat may have replaced the one first allocated.
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    sws_freeContext(scale);
    swr_free(&resample);
    av_channel_layout_uninit(&soundLayout);
    av_packet_free(&packet);
    av_frame_free(&frame);
  }

  MemoryFile memory;
  // Stays null for a movie opened by its path, where libavformat makes its own.
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  Decoder video, audio;
  SwsContext* scale = nullptr;
  SwrContext* resample = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int keepWidth = 0, keepHeight = 0;
  double frameRate = kFallbackFrameRate;
  // The number of pictures timed so far, used as a clock when a picture has no timestamp.
  int64_t picturesMade = 0;
  // The sound format the resampler was set up for.
  int soundRate = 0, soundFormat = -1;
  AVChannelLayout soundLayout = {};
  // Set at the end of the file or at the first failure, and never cleared: no packet is read after
  // it.
  bool draining = false;
};

void MovieReaderFree::operator()(MovieReader* reader) const { delete reader; }

namespace {

// Leaves `out` untouched on failure, so a null codec afterwards means the movie has no such stream
// that can be decoded.
bool OpenDecoder(MovieReader& r, AVMediaType type, Decoder& out) {
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(r.format, type, -1, -1, &codec, 0);
  if (stream < 0 || !codec) return false;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  // The stream's parameters go in before the codec is opened, as many codecs need the size, rate
  // or extra data from them to start.
  if (!context || avcodec_parameters_to_context(context, r.format->streams[stream]->codecpar) < 0 ||
      avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
    return false;
  }
  out = {stream, context};
  return true;
}

// Every stream but the two decoded is dropped by the demuxer.
MovieFile Prepare(MovieFile reader, int keepWidth, int keepHeight, std::string& error) {
  // Expects r.format to be open already. Returning null destroys the reader, which releases all
  // that was set up until then.
  MovieReader& r = *reader;
  r.keepWidth = keepWidth;
  r.keepHeight = keepHeight;
  int status = avformat_find_stream_info(r.format, nullptr);
  if (status < 0) {
    error = "cannot read its streams (" + ErrorText(status) + ")";
    return nullptr;
  }
  const bool hasVideo = OpenDecoder(r, AVMEDIA_TYPE_VIDEO, r.video);
  const bool hasAudio = OpenDecoder(r, AVMEDIA_TYPE_AUDIO, r.audio);
  if (!hasVideo && !hasAudio) {
    error = "no picture or sound that can be decoded";
    return nullptr;
  }
  for (unsigned i = 0; i < r.format->nb_streams; ++i)
    if (static_cast<int>(i) != r.video.stream && static_cast<int>(i) != r.audio.stream)
      r.format->streams[i]->discard = AVDISCARD_ALL;
  if (hasVideo) {
    const AVStream* s = r.format->streams[r.video.stream];
    // The average rate is preferred and the stream's base rate is the second choice. 30000/1001
    // becomes about 29.97; with neither, the fallback stays.
    const AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) r.frameRate = av_q2d(rate);
  }
  r.packet = av_packet_alloc();
  r.frame = av_frame_alloc();
  if (!r.packet || !r.frame) {
    error = "out of memory";
    return nullptr;
  }
  return reader;
}

MovieFile NewReader() {
  // The game says in its own words what is wrong with a movie.
  av_log_set_level(AV_LOG_QUIET);
  return MovieFile(new MovieReader);
}

int64_t PictureTime(MovieReader& r) {
  const AVStream* s = r.format->streams[r.video.stream];
  const int64_t pts = r.frame->best_effort_timestamp;
  // Counted even when the picture has a timestamp, so that a later one without it still gets its
  // place in the sequence. At 25 pictures a second, the one after 50 others is due at 2000 ms.
  const int64_t made = r.picturesMade++;
  if (pts == AV_NOPTS_VALUE) return static_cast<int64_t>(made * 1000 / r.frameRate);
  const int64_t start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
  // Times count from the stream's own start. With a time base of 1/90000, a start of 90000 and a
  // timestamp of 180000 give 1000 ms. A picture stamped before the start is due at 0.
  return std::max<int64_t>(0, av_rescale_q(pts - start, s->time_base, AVRational{1, 1000}));
}

// The kept corner of the picture is converted on its own: cutting a picture
// at its top-left corner only shortens its rows and its height.
bool TakePicture(MovieReader& r, std::deque<MoviePicture>& pictures) {
  const AVFrame& f = *r.frame;
  if (f.width <= 0 || f.height <= 0) return false;
  MoviePicture p;
  p.timeMs = PictureTime(r);
  p.width = std::min(f.width, r.keepWidth);
  p.height = std::min(f.height, r.keepHeight);
  // With nothing to keep, the picture still joins the queue with its time, but without pixels.
  if (p.width > 0 && p.height > 0) {
    // Source and destination have the same size, so this only changes the pixel format. The
    // context is reused until the size or format changes, and r.scale must take the result because
    // the old context may have been freed.
    r.scale = sws_getCachedContext(r.scale, p.width, p.height, static_cast<AVPixelFormat>(f.format), p.width,
                                   p.height, AV_PIX_FMT_RGB565, SWS_POINT, nullptr, nullptr, nullptr);
    if (!r.scale) return false;
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    uint8_t* out[4] = {reinterpret_cast<uint8_t*>(p.pixels.data())};
    // Rows are packed without padding, two bytes a pixel.
    int outPitch[4] = {p.width * 2};
    if (sws_scale(r.scale, f.data, f.linesize, 0, p.height, out, outPitch) != p.height) return false;
  }
  pictures.push_back(std::move(p));
  return true;
}

bool SameSoundFormat(const MovieReader& r, const AVFrame& f) {
  // A missing resampler counts as a different format, which makes the first frame set one up.
  return r.resample && f.sample_rate == r.soundRate && f.format == r.soundFormat &&
         av_channel_layout_compare(&f.ch_layout, &r.soundLayout) == 0;
}

bool SetUpResampler(MovieReader& r, const AVFrame& f) {
  // The old resampler and layout go first, so a failure below leaves none and the next frame tries
  // again.
  swr_free(&r.resample);
  av_channel_layout_uninit(&r.soundLayout);
  if (f.sample_rate <= 0 || f.ch_layout.nb_channels <= 0) return false;
  AVChannelLayout in = {};
  // A layout that gives only a channel count cannot be mixed to stereo by position, so the usual
  // layout for that count is assumed.
  if (f.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) av_channel_layout_default(&in, f.ch_layout.nb_channels);
  else if (av_channel_layout_copy(&in, &f.ch_layout) < 0) return false;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  const int status = swr_alloc_set_opts2(&r.resample, &stereo, AV_SAMPLE_FMT_S16, kMovieSoundRate, &in,
                                         static_cast<AVSampleFormat>(f.format), f.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&in);
  if (status < 0 || swr_init(r.resample) < 0) {
    swr_free(&r.resample);
    return false;
  }
  r.soundRate = f.sample_rate;
  r.soundFormat = f.format;
  // The frame's own layout is remembered, not the one assumed for it, because SameSoundFormat
  // compares it with the next frame's.
  return av_channel_layout_copy(&r.soundLayout, &f.ch_layout) >= 0;
}

// Converts the frame's sound (none: what the resampler still holds).
bool TakeSound(MovieReader& r, const AVFrame* f, std::vector<int16_t>& sound) {
  if (f && !SameSoundFormat(r, *f) && !SetUpResampler(r, *f)) return false;
  // No sound was ever converted, so there is nothing to flush.
  if (!r.resample) return true;
  const int in = f ? f->nb_samples : 0;
  // An upper bound that includes samples the resampler held back, so the vector is grown to it
  // first and cut to what was really made. 1024 samples at 22050 Hz become about 2048 stereo
  // pairs, or 4096 values.
  const int room = swr_get_out_samples(r.resample, in);
  if (room < 0) return false;
  if (room == 0) return true;
  const size_t at = sound.size();
  sound.resize(at + static_cast<size_t>(room) * kMovieSoundChannels);
  uint8_t* out[1] = {reinterpret_cast<uint8_t*>(sound.data() + at)};
  const int made = swr_convert(r.resample, out, room, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr, in);
  if (made < 0) return false;
  sound.resize(at + static_cast<size_t>(made) * kMovieSoundChannels);
  return true;
}

// Takes every frame the decoder has ready.
bool Receive(MovieReader& r, Decoder& d, std::deque<MoviePicture>& pictures, std::vector<int16_t>& sound,
             std::string& error) {
  for (;;) {
    const int status = avcodec_receive_frame(d.codec, r.frame);
    // Either the decoder needs another packet or it has given up all it held; both are normal
    // ends.
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
    if (status < 0) {
      error = ErrorText(status);
      return false;
    }
    const bool ok = &d == &r.video ? TakePicture(r, pictures) : TakeSound(r, r.frame, sound);
    // Done before the result is looked at, so that a failure does not leave the frame's buffers
    // held.
    av_frame_unref(r.frame);
    if (!ok) {
      error = &d == &r.video ? "a picture that cannot be converted" : "sound that cannot be converted";
      return false;
    }
  }
}

// At the end of the file the decoders give up what they still hold.
void Drain(MovieReader& r, std::deque<MoviePicture>& pictures, std::vector<int16_t>& sound, std::string& error) {
  for (Decoder* d : {&r.video, &r.audio}) {
    if (!d->codec) continue;
    // A null packet tells the decoder that no more will come, and makes it release delayed frames.
    avcodec_send_packet(d->codec, nullptr);
    if (!Receive(r, *d, pictures, sound, error)) return;
  }
  // Comes last because the audio decoder's final frames still pass through the resampler.
  if (!TakeSound(r, nullptr, sound)) error = "sound that cannot be converted";
}

}  // namespace

MovieFile OpenMovieFile(const std::string& path, int keepWidth, int keepHeight, std::string& error) {
  MovieFile reader = NewReader();
  // On failure libavformat frees the context and sets the pointer to null, so the destructor has
  // nothing left to close.
  const int status = avformat_open_input(&reader->format, path.c_str(), nullptr, nullptr);
  if (status < 0) {
    error = ErrorText(status);
    return nullptr;
  }
  return Prepare(std::move(reader), keepWidth, keepHeight, error);
}

MovieFile OpenMovieBytes(const uint8_t* data, size_t size, int keepWidth, int keepHeight, std::string& error) {
  MovieFile reader = NewReader();
  MovieReader& r = *reader;
  // Must be filled before opening, which already reads through ReadMemory. The address of r.memory
  // stays valid when the MovieFile is moved, as only the pointer to the reader changes hands.
  r.memory.bytes.assign(data, data + size);
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
  r.io = buffer ? avio_alloc_context(buffer, kIoBufferSize, 0, &r.memory, ReadMemory, nullptr, SeekMemory) : nullptr;
  r.format = r.io ? avformat_alloc_context() : nullptr;
  if (!r.format) {
    // Once io exists it holds the buffer and the destructor frees both; before that the buffer has
    // no other owner.
    if (!r.io) av_free(buffer);
    error = "out of memory";
    return nullptr;
  }
  // Must be set before opening: with no path given, this is the only source of data.
  r.format->pb = r.io;
  const int status = avformat_open_input(&r.format, nullptr, nullptr, nullptr);
  if (status < 0) {
    error = ErrorText(status);
    return nullptr;
  }
  return Prepare(std::move(reader), keepWidth, keepHeight, error);
}

int MovieWidth(const MovieReader& r) { return r.video.codec ? r.video.codec->width : 0; }
int MovieHeight(const MovieReader& r) { return r.video.codec ? r.video.codec->height : 0; }
bool MovieHasSound(const MovieReader& r) { return r.audio.codec != nullptr; }

// One packet may yield no picture or sound at all, so true only means that reading can go on.
bool ReadMoviePacket(MovieReader& r, std::deque<MoviePicture>& pictures, std::vector<int16_t>& sound,
                     std::string& error) {
  error.clear();
  if (r.draining) return false;
  const int status = av_read_frame(r.format, r.packet);
  if (status < 0) {
    // Set before draining, so the decoders are flushed once. This last call returns false but may
    // still have added pictures and sound, which the caller should take before stopping.
    r.draining = true;
    if (status != AVERROR_EOF) error = ErrorText(status);
    else Drain(r, pictures, sound, error);
    return false;
  }
  Decoder* d = r.packet->stream_index == r.video.stream   ? &r.video
               : r.packet->stream_index == r.audio.stream ? &r.audio
                                                           : nullptr;
  bool ok = true;
  if (d) {
    const int sent = avcodec_send_packet(d->codec, r.packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
      error = ErrorText(sent);
      ok = false;
    }
    ok = ok && Receive(r, *d, pictures, sound, error);
  }
  // The packet is released on success, on failure and when it belongs to neither decoder.
  av_packet_unref(r.packet);
  if (!ok) r.draining = true;
  return ok;
}

}  // namespace platform
