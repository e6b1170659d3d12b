/*
 * Encodes painted pictures and float samples into an AVI file. WriteAviMovie opens the container
 * and its streams, alternates each picture with its stretch of sound, then drains the encoders and
 * writes the trailer. The steps share one Encoding, whose single frame and packet serve both
 * streams in turn. Once a step fails the later ones are skipped, so the error text kept there is
 * that of the first failure.
 */
#include "formats/avi_movie.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

namespace {

// The most samples put in one sound frame. At the default rates a picture's stretch is 22050 / 25
// = 882 samples and fits in one.
constexpr int kSoundFrameSamples = 1024;
constexpr int kPictureQuality = 3;  // MPEG-4 quantiser: 2 is best, 31 worst
// Counted in pictures: at the default 25 a second, a key frame comes at least once a second.
constexpr int kKeyFrameEvery = 25;

// The format context owns `stream`; `codec` is owned here and stays null when the movie has no
// such stream.
struct Stream {
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
};

// Everything one encoding holds, freed whatever happens.
struct Encoding {
  // Works after a set-up that stopped halfway, since the FFmpeg free functions accept null. The
  // file is closed before the format context that holds its handle is freed, and that context
  // takes the streams with it.
  ~Encoding() {
    for (Stream* s : {&video, &audio}) avcodec_free_context(&s->codec);
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
  }

  AVFormatContext* format = nullptr;
  Stream video, audio;
  SwsContext* scale = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::string error;

  // FFmpeg reports failure as a negative number, so zero and positive results pass.
  bool Check(int status, const char* what) {
    if (status >= 0) return true;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, text, sizeof text);
    error = std::string(what) + ": " + text;
    return false;
  }
};

bool AddStream(Encoding& e, AVCodecID id, Stream& out, const std::function<void(AVCodecContext&)>& setUp) {
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) {
    e.error = std::string("no encoder for ") + avcodec_get_name(id);
    return false;
  }
  out.stream = avformat_new_stream(e.format, nullptr);
  out.codec = avcodec_alloc_context3(codec);
  if (!out.stream || !out.codec) return e.Check(AVERROR(ENOMEM), "streams");
  out.codec->thread_count = 1;  // the same bytes on every run
  out.codec->flags |= AV_CODEC_FLAG_BITEXACT;
  // The settings and the global header flag must be in place before the encoder is opened, since
  // it reads them then. The stream parameters are copied only afterwards, because opening may fill
  // in header data.
  setUp(*out.codec);
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) out.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (!e.Check(avcodec_open2(out.codec, codec, nullptr), "opening the encoder")) return false;
  out.stream->time_base = out.codec->time_base;
  return e.Check(avcodec_parameters_from_context(out.stream->codecpar, out.codec), "stream parameters");
}

// Sends a frame (null: the end) and writes every packet the encoder has.
bool Encode(Encoding& e, Stream& s, const AVFrame* frame) {
  if (!e.Check(avcodec_send_frame(s.codec, frame), "encoding")) return false;
  for (;;) {
    const int status = avcodec_receive_packet(s.codec, e.packet);
    // EAGAIN means the encoder wants another frame, EOF that it is drained after the null frame;
    // both are normal ends.
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
    if (!e.Check(status, "encoding")) return false;
    // The muxer may replace the stream's time base when the header is written, so packets are
    // converted from the encoder's units.
    av_packet_rescale_ts(e.packet, s.codec->time_base, s.stream->time_base);
    e.packet->stream_index = s.stream->index;
    // This call takes over the packet's data and leaves it blank, ready for the next round.
    if (!e.Check(av_interleaved_write_frame(e.format, e.packet), "writing")) return false;
  }
}

bool EncodePicture(Encoding& e, const MovieRecipe& r, const PaintMovieFrame& paint, int n, std::vector<uint8_t>& rgb) {
  paint(n, rgb);
  AVFrame* f = e.frame;
  // The encoder may still hold the previous picture's buffer, so a new one is taken instead of
  // overwriting it. The unref also clears the fields, which is why format and size are set each
  // time.
  av_frame_unref(f);
  f->format = AV_PIX_FMT_YUV420P;
  f->width = r.width;
  f->height = r.height;
  if (!e.Check(av_frame_get_buffer(f, 0), "a picture")) return false;
  const uint8_t* in[1] = {rgb.data()};
  const int inPitch[1] = {r.width * 3};
  sws_scale(e.scale, in, inPitch, 0, r.height, f->data, f->linesize);
  // The time base is one picture, so the picture number is the timestamp.
  f->pts = n;
  return Encode(e, e.video, f);
}

// Sound samples `from` up to `to` (clipped to what the recipe has).
bool EncodeSound(Encoding& e, const MovieRecipe& r, size_t from, size_t to) {
  to = std::min(to, r.sound.size());
  for (size_t at = from; at < to; at += kSoundFrameSamples) {
    const int count = static_cast<int>(std::min<size_t>(kSoundFrameSamples, to - at));
    AVFrame* f = e.frame;
    av_frame_unref(f);
    f->format = AV_SAMPLE_FMT_S16;
    f->sample_rate = r.soundRate;
    f->nb_samples = count;
    av_channel_layout_default(&f->ch_layout, 1);
    if (!e.Check(av_frame_get_buffer(f, 0), "sound")) return false;
    auto* out = reinterpret_cast<int16_t*>(f->data[0]);
    // Clamping keeps the product within 16 bits: 1.0 gives 32767, -1.0 or anything lower gives
    // -32767.
    for (int i = 0; i < count; ++i)
      out[i] = static_cast<int16_t>(std::lround(std::clamp(r.sound[at + i], -1.0f, 1.0f) * 32767));
    // The time base is one sample, so the sample index is the timestamp: sample 22050 at the
    // default rate is one second in.
    f->pts = static_cast<int64_t>(at);
    if (!Encode(e, e.audio, f)) return false;
  }
  return true;
}

bool SetUp(Encoding& e, const std::string& path, const MovieRecipe& r) {
  if (!e.Check(avformat_alloc_output_context2(&e.format, nullptr, "avi", path.c_str()), "the AVI muxer")) return false;
  e.format->flags |= AVFMT_FLAG_BITEXACT;
  if (r.frames > 0 && !AddStream(e, AV_CODEC_ID_MPEG4, e.video, [&](AVCodecContext& c) {
        c.width = r.width;
        c.height = r.height;
        c.time_base = {1, r.frameRate};
        c.framerate = {r.frameRate, 1};
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.gop_size = kKeyFrameEvery;
        // Makes the encoder hold a fixed quantiser instead of aiming at a bit rate; the quality is
        // given in lambda units.
        c.flags |= AV_CODEC_FLAG_QSCALE;
        c.global_quality = FF_QP2LAMBDA * kPictureQuality;
      }))
    return false;
  if (!r.sound.empty() && !AddStream(e, AV_CODEC_ID_PCM_S16LE, e.audio, [&](AVCodecContext& c) {
        c.sample_fmt = AV_SAMPLE_FMT_S16;
        c.sample_rate = r.soundRate;
        c.time_base = {1, r.soundRate};
        av_channel_layout_default(&c.ch_layout, 1);
      }))
    return false;
  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  // Both sizes are the same, so this only converts RGB to YUV. It is made for a sound-only movie
  // too, which is why width and height must be positive even then.
  e.scale = sws_getContext(r.width, r.height, AV_PIX_FMT_RGB24, r.width, r.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                           nullptr, nullptr, nullptr);
  if (!e.frame || !e.packet || !e.scale) return e.Check(AVERROR(ENOMEM), "set-up");
  // The header comes last because it describes the streams, which must all exist by now.
  return e.Check(avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE), path.c_str()) &&
         e.Check(avformat_write_header(e.format, nullptr), "the AVI header");
}

}  // namespace

bool WriteAviMovie(const std::string& path, const MovieRecipe& r, const PaintMovieFrame& paint, std::string& error) {
  Encoding e;
  bool ok = (r.frames > 0 || !r.sound.empty()) && r.width > 0 && r.height > 0 && r.frameRate > 0;
  if (!ok) e.error = "a movie needs a picture or sound";
  ok = ok && SetUp(e, path, r);
  // Each picture goes with the sound that plays until the next one.
  std::vector<uint8_t> rgb(static_cast<size_t>(r.width) * r.height * 3);
  size_t soundDone = 0;
  for (int n = 0; ok && n < r.frames; ++n) {
    // Computed from the start each time so that rounding does not add up: 22050 Hz at 24 pictures
    // a second gives 918, 1837, 2756, then exactly 3675.
    const size_t soundTo = static_cast<size_t>(n + 1) * r.soundRate / r.frameRate;
    ok = EncodePicture(e, r, paint, n, rgb) && EncodeSound(e, r, soundDone, soundTo);
    // Stops at the end of the sound, so pictures that outlast it encode no more samples.
    soundDone = std::max(soundDone, std::min(soundTo, r.sound.size()));
  }
  // Sound that outlasts the pictures, or all of it when there are none.
  ok = ok && EncodeSound(e, r, soundDone, r.sound.size());
  // The encoders may hold packets back, so both are drained before the trailer closes the file.
  if (ok && e.video.codec) ok = Encode(e, e.video, nullptr);
  if (ok && e.audio.codec) ok = Encode(e, e.audio, nullptr);
  ok = ok && e.Check(av_write_trailer(e.format), "the AVI index");
  error = e.error;
  return ok;
}
