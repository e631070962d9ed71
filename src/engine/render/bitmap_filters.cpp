/*
 * Shrinks and blurs pictures of four bytes a pixel, working with whole-number sums. Downsample
 * adds up blocks row by row and writes a new picture. BoxBlur works in place: each pass runs
 * BlurRow over the rows and then BlurColumns over the result, both keeping a running sum that
 * gains one pixel and loses another at each step. The scratch vectors live in BoxBlur, so rows and
 * passes reuse their memory.
 */
#include "engine/render/bitmap_filters.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kChannels = 4;

/// Divides by a count through a multiplication, which costs far less than a division per byte.
class Averager {
 public:
  // The factor is a 16-bit fraction: for a count of 4 it is 16384, and a sum of 10 gives (163840 +
  // 32768) >> 16 = 3, so 2.5 rounds up. A sum of at most 255 * count keeps the product within 255
  // * 65536, which fits an int.
  explicit Averager(int count) : scale_((1 << kShift) / count), half_(1 << (kShift - 1)) {}
  uint8_t operator()(int sum) const {
    return static_cast<uint8_t>(std::min((sum * scale_ + half_) >> kShift, 255));
  }

 private:
  static constexpr int kShift = 16;
  int scale_;
  int half_;
};

/// One box filter across a row, through `padded`: the row with its edge pixels repeated
/// `radius` + 1 times on either side, so that no step needs a check.
void BlurRow(uint8_t* row, int count, int radius, std::vector<int>& padded) {
  const int pad = radius + 1;
  padded.resize(size_t(count + 2 * pad) * kChannels);
  for (int i = -pad; i < count + pad; ++i) {
    std::copy_n(row + std::clamp(i, 0, count - 1) * kChannels, kChannels,
                padded.begin() + (i + pad) * kChannels);
  }
  const int width = 2 * radius + 1;
  const Averager average(width);
  std::array<int, kChannels> sum{};
  for (int i = pad - radius; i <= pad + radius; ++i) {
    for (int channel = 0; channel < kChannels; ++channel)
      sum[channel] += padded[i * kChannels + channel];
  }
  // With radius 1 the first sum covers padded pixels 1 to 3, so pixel 1 leaves and pixel 4 enters.
  // The last step still reads an entering pixel, the final one of the padding.
  const int* leaving = padded.data() + (pad - radius) * kChannels;
  const int* entering = leaving + width * kChannels;
  for (int i = 0; i < count * kChannels; i += kChannels) {
    for (int channel = 0; channel < kChannels; ++channel) {
      row[i + channel] = average(sum[channel]);
      sum[channel] += entering[i + channel] - leaving[i + channel];
    }
  }
}

/// One box filter down the columns, row by row, which keeps to the order of the bytes in memory.
void BlurColumns(Bitmap& picture, int radius, std::vector<uint8_t>& source,
                 std::vector<int>& sums) {
  // Rows are overwritten on the way down while their old values have yet to leave the sums, so
  // those come from a copy.
  source = picture.pixels;
  const size_t rowBytes = size_t(picture.width) * kChannels;
  const auto sourceRow = [&](int y) {
    return source.data() + std::clamp(y, 0, picture.height - 1) * rowBytes;
  };
  sums.assign(rowBytes, 0);
  for (int y = -radius; y <= radius; ++y) {
    const uint8_t* row = sourceRow(y);
    for (size_t i = 0; i < rowBytes; ++i) sums[i] += row[i];
  }
  const Averager average(2 * radius + 1);
  for (int y = 0; y < picture.height; ++y) {
    uint8_t* target = picture.row(y);
    const uint8_t* entering = sourceRow(y + radius + 1);
    const uint8_t* leaving = sourceRow(y - radius);
    for (size_t i = 0; i < rowBytes; ++i) {
      target[i] = average(sums[i]);
      sums[i] += entering[i] - leaving[i];
    }
  }
}

}  // namespace

Bitmap Downsample(const Bitmap& picture, int factor) {
  if (factor < 2 || picture.bytesPerPixel() != kChannels) return picture;
  // Rounds up: a width of 10 with factor 4 gives 3 pixels, the last from 2 columns.
  Bitmap small((picture.width + factor - 1) / factor, (picture.height + factor - 1) / factor,
               picture.format);
  std::vector<int> sums(size_t(small.width) * kChannels);
  for (int y = 0; y < small.height; ++y) {
    std::ranges::fill(sums, 0);
    const int rows = std::min(factor, picture.height - y * factor);
    for (int dy = 0; dy < rows; ++dy) {
      const uint8_t* source = picture.row(y * factor + dy);
      // `source` and `from` run on from block to block, so a row is read once from end to end.
      for (int x = 0, from = 0; x < small.width; ++x) {
        int* sum = &sums[size_t(x) * kChannels];
        for (const int end = std::min(from + factor, picture.width); from < end; ++from) {
          for (int channel = 0; channel < kChannels; ++channel) sum[channel] += *source++;
        }
      }
    }
    uint8_t* target = small.row(y);
    const Averager whole(rows * factor);
    for (int x = 0; x < small.width; ++x) {
      const int columns = std::min(factor, picture.width - x * factor);
      const Averager average = columns == factor ? whole : Averager(rows * columns);
      for (int channel = 0; channel < kChannels; ++channel)
        *target++ = average(sums[size_t(x) * kChannels + channel]);
    }
  }
  return small;
}

void BoxBlur(Bitmap& picture, int radius, int passes) {
  // In an empty picture the clamps would get an upper bound below their lower one.
  if (radius < 1 || picture.bytesPerPixel() != kChannels || picture.pixels.empty()) return;
  std::vector<int> scratch;
  std::vector<uint8_t> source;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.height; ++y)
      BlurRow(picture.row(y), picture.width, radius, scratch);
    BlurColumns(picture, radius, source, scratch);
  }
}

}  // namespace engine
