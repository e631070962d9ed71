#include "engine/render/bitmap_filters.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kChannels = 4;

/// One box filter along a line of `count` pixels `stride` bytes apart, through `scratch`.
void BlurLine(uint8_t* first, int count, size_t stride, int radius, std::vector<uint8_t>& scratch) {
  scratch.resize(size_t(count) * kChannels);
  for (int i = 0; i < count; ++i)
    std::copy_n(first + i * stride, kChannels, scratch.data() + size_t(i) * kChannels);
  const auto at = [&](int i, int channel) {
    return int{scratch[size_t(std::clamp(i, 0, count - 1)) * kChannels + channel]};
  };
  const int width = 2 * radius + 1;
  std::array<int, kChannels> sum{};
  for (int channel = 0; channel < kChannels; ++channel) {
    for (int i = -radius; i <= radius; ++i) sum[channel] += at(i, channel);
  }
  for (int i = 0; i < count; ++i) {
    uint8_t* pixel = first + i * stride;
    for (int channel = 0; channel < kChannels; ++channel) {
      pixel[channel] = static_cast<uint8_t>((sum[channel] + width / 2) / width);
      sum[channel] += at(i + radius + 1, channel) - at(i - radius, channel);
    }
  }
}

}  // namespace

Bitmap Downsample(const Bitmap& picture, int factor) {
  if (factor < 2 || picture.bytesPerPixel() != kChannels) return picture;
  Bitmap small((picture.width + factor - 1) / factor, (picture.height + factor - 1) / factor,
               picture.format);
  for (int y = 0; y < small.height; ++y) {
    const int rows = std::min(factor, picture.height - y * factor);
    for (int x = 0; x < small.width; ++x) {
      const int columns = std::min(factor, picture.width - x * factor);
      std::array<int, kChannels> sum{};
      for (int dy = 0; dy < rows; ++dy) {
        const uint8_t* source = picture.row(y * factor + dy) + size_t(x) * factor * kChannels;
        for (int i = 0; i < columns * kChannels; ++i) sum[i % kChannels] += source[i];
      }
      const int count = rows * columns;
      uint8_t* target = small.row(y) + size_t(x) * kChannels;
      for (int channel = 0; channel < kChannels; ++channel)
        target[channel] = static_cast<uint8_t>((sum[channel] + count / 2) / count);
    }
  }
  return small;
}

void BoxBlur(Bitmap& picture, int radius, int passes) {
  if (radius < 1 || picture.bytesPerPixel() != kChannels || picture.pixels.empty()) return;
  std::vector<uint8_t> scratch;
  const size_t rowBytes = size_t(picture.width) * kChannels;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.height; ++y)
      BlurLine(picture.row(y), picture.width, kChannels, radius, scratch);
    for (int x = 0; x < picture.width; ++x)
      BlurLine(picture.pixels.data() + size_t(x) * kChannels, picture.height, rowBytes, radius,
               scratch);
  }
}

}  // namespace engine
