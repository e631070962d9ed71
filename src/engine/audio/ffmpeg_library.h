// FFmpeg's libraries, loaded when a sound or a movie first needs them. Linked with the program they
// and what they pull in (some eighty libraries of codecs, TLS and graphics) would be loaded and
// relocated before main and kept resident, though most of a session plays only plain WAV sound.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/tx.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine::ffmpeg {

/// Each function that the wrappers call, after the library it is found in.
#define TAVRO_FFMPEG_FUNCTIONS(X)           \
  X(avutil, av_channel_layout_default)      \
  X(avutil, av_dict_free)                   \
  X(avutil, av_dict_get)                    \
  X(avutil, av_dict_set)                    \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_free)                        \
  X(avutil, av_freep)                       \
  X(avutil, av_log_set_level)               \
  X(avutil, av_malloc)                      \
  X(avutil, av_strdup)                      \
  X(avutil, av_strerror)                    \
  X(avutil, av_tx_init)                     \
  X(avutil, av_tx_uninit)                   \
  X(swresample, swr_alloc_set_opts2)        \
  X(swresample, swr_convert)                \
  X(swresample, swr_free)                   \
  X(swresample, swr_get_out_samples)        \
  X(swresample, swr_init)                   \
  X(swscale, sws_freeContext)               \
  X(swscale, sws_getCachedContext)          \
  X(swscale, sws_scale)                     \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, av_packet_unref)               \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_find_decoder)          \
  X(avcodec, avcodec_flush_buffers)         \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_send_packet)           \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_find_input_format)         \
  X(avformat, av_read_frame)                \
  X(avformat, av_seek_frame)                \
  X(avformat, avformat_alloc_context)       \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, avformat_open_input)          \
  X(avformat, avio_alloc_context)           \
  X(avformat, avio_context_free)            \
  X(avformat, avio_seek)

/// Pointers to FFmpeg's functions, by their own names.
struct Functions {
#define TAVRO_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
  TAVRO_FFMPEG_FUNCTIONS(TAVRO_FFMPEG_POINTER)
#undef TAVRO_FFMPEG_POINTER
};

/// Loads the libraries and looks their functions up on the first call, from any thread. Throws,
/// naming what is missing, when one cannot be loaded; a later call tries again.
const Functions& Av();

/// Opens the shared library of this name, or throws saying which one is missing and where the
/// list of what to install is.
void* OpenLibrary(const char* name);

}  // namespace engine::ffmpeg
