#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/samples.h"

/// A WAV file of 16-bit samples, the channels' in turn. `beforeData` are whole chunks that go
/// between the format and the samples; `claimedBytes` is what the data chunk says it holds, when
/// that is not the truth.
inline std::string WavFile(const std::vector<int16_t>& samples,
                           int channels = engine::Samples::kChannels,
                           int rate = engine::Samples::kRate, std::string_view beforeData = "",
                           std::optional<uint32_t> claimedBytes = std::nullopt) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::string wav;
  const auto put = [&wav](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i) & 0xff);
  };
  wav += "RIFF";
  put(static_cast<uint32_t>(36 + beforeData.size() + dataBytes), 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * sizeof(int16_t), 4);
  put(channels * sizeof(int16_t), 2);
  put(16, 2);
  wav += beforeData;
  wav += "data";
  put(claimedBytes.value_or(dataBytes), 4);
  for (const int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);
  return wav;
}
