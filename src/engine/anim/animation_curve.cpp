/*
 * Parses keyframes from text and blends between them. Each item becomes a key with its text and,
 * where it can be read so, its numbers; Parse refuses keys out of order, which lets KeyAt search
 * forward and EvaluateAll use the key right after the one found.
 */
#include "engine/anim/animation_curve.h"

#include "engine/base/strings.h"

namespace engine {
namespace {

void ReadKeyNumbers(AnimationCurve::Key& key, const std::vector<std::string>& words) {
  // Colours are tried before plain numbers. For text that is neither, numberCount stays 0.
  if (const std::optional<Color> color = Color::Parse(key.text)) {
    key.numbers = {color->r, color->g, color->b, color->a};
    key.numberCount = Vec4::length();
    return;
  }
  if (std::ssize(words) > Vec4::length()) return;
  for (int i = 0; i < std::ssize(words); ++i) {
    const std::optional<float> number = ParseFloat(words[i]);
    if (!number) return;
    key.numbers[i] = *number;
  }
  key.numberCount = words.size() == 1 ? Vec4::length() : static_cast<int>(words.size());
  // "0.5" fills all four numbers and counts as 4; "1 2" counts as 2 and leaves the rest 0.
  if (words.size() == 1) key.numbers = Vec4(key.numbers.x);
}

std::optional<AnimationCurve::Key> ParseCurveKey(std::string_view text) {
  const size_t colon = text.find(':');
  const std::optional<float> time = ParseFloat(text.substr(0, colon));
  if (colon == text.npos || !time) return std::nullopt;
  AnimationCurve::Key key{.time = *time};
  std::vector<std::string> words = SplitWords(text.substr(colon + 1));
  // A last word that is no number must be an easing, unless it is the only word: "0: hidden" keeps
  // its text, but "0: 1 hidden" fails.
  if (words.size() > 1 && !ParseFloat(words.back())) {
    const std::optional<EaseType> ease = ParseEnum<EaseType>(words.back());
    if (!ease) return std::nullopt;
    key.ease = *ease;
    words.pop_back();
  }
  key.text = Join(words, " ");
  ReadKeyNumbers(key, words);
  return key;
}

}  // namespace

std::optional<AnimationCurve> AnimationCurve::Parse(std::string_view text) {
  AnimationCurve curve;
  for (const std::string& item : Split(text, ';')) {
    const std::optional<Key> key = ParseCurveKey(item);
    // Equal times are allowed and make a jump: with "0: 0; 1: 0; 1: 5" the value is 0 until time 1
    // and 5 from there on.
    if (!key || (!curve.keys.empty() && key->time < curve.keys.back().time)) return std::nullopt;
    curve.keys.push_back(*key);
  }
  return curve;
}

const AnimationCurve::Key& AnimationCurve::KeyAt(float time) const {
  size_t index = 0;
  while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
  // Throws for a curve without keys, which EvaluateAll answers before it gets here.
  return keys.at(index);
}

Vec4 AnimationCurve::EvaluateAll(float time) const {
  if (keys.empty()) return Vec4(time);
  const Key& from = KeyAt(time);
  if (&from == &keys.back() || time <= from.time) return from.numbers;
  const Key& to = *(&from + 1);
  // Here the time lies strictly between the two keys, so their distance is never 0. With "0: 0; 2:
  // 10", time 0.5 gives 2.5.
  return glm::mix(from.numbers, to.numbers, Ease(to.ease, InverseLerp(from.time, to.time, time)));
}

}  // namespace engine
