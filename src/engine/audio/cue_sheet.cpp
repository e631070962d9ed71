/*
 * Keeps the registered cue sheets by name and reads their archives in the background. Register
 * starts the reading, and the cues reach the sheet when IsLoading is next called after the reading
 * is over. Both FindCue methods call it first, so asking for a cue is enough to move a sheet on.
 */
#include "engine/audio/cue_sheet.h"

#include <algorithm>
#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_decoder.h"
#include "engine/audio/streamed_playback.h"
#include "engine/base/global.h"
#include "engine/bundle/archive.h"

namespace engine {
namespace {

struct RegisteredSheets : std::map<std::string, Ref<CueSheet>> {};

std::vector<Cue> ReadCues(const Path& file) {
  const std::shared_ptr<Archive> archive = Archive::Open(file);
  if (!archive) throw FileError(file.string() + " is not a cue sheet");
  std::vector<Cue> cues;
  for (const std::string& entry : archive->names()) {
    // "12 Battle Theme" gives number 12 and the name "Battle Theme". Without a blank the whole
    // entry is the name, as find gives npos and npos + 1 is 0. An entry that does not start with a
    // number throws and ends the reading.
    Cue& cue = cues.emplace_back(std::stoi(entry), entry.substr(entry.find(' ') + 1));
    SoundFile sound = SoundFileIn(archive, entry);
    SoundDecoder decoder(sound());
    if (decoder.length() > AudioClip::kStreamedAbove) {
      cue.file = std::move(sound);
      cue.seconds = decoder.length();
    } else {
      cue.sound = std::make_shared<const ShortSound>(std::move(sound), decoder);
      cue.seconds = cue.sound->seconds();
    }
  }
  return cues;
}

}  // namespace

std::shared_ptr<Playback> Cue::Start(double startSeconds) const {
  if (sound) return std::make_shared<DecodedPlayback>(sound->samples(), startSeconds);
  return std::make_shared<StreamedPlayback>(file, std::clamp(startSeconds, 0.0, seconds));
}

void CueSheet::Register(const std::string& name, const Path& resource) {
  // A name already taken keeps its sheet, with no second reading; Unregister it first to load
  // another file.
  if (Find(name)) return;
  const std::string path = Path(resource).replace_extension().string();
  Global<RegisteredSheets>()[name] =
      New<CueSheet>(name, Resources::FindFile(path, resource.extension().string()));
}

void CueSheet::Unregister(const std::string& name) { Global<RegisteredSheets>().erase(name); }

Ref<CueSheet> CueSheet::Find(const std::string& name) {
  const RegisteredSheets& sheets = Global<RegisteredSheets>();
  const auto found = sheets.find(name);
  return found == sheets.end() ? nullptr : found->second;
}

CueSheet::CueSheet(std::string name, std::optional<Path> file) : name_(std::move(name)) {
  // The task copies the path and does not touch the sheet, which may go while it runs.
  if (file) loading_.emplace([file] { return ReadCues(*file); });
}

bool CueSheet::IsLoading() {
  if (loading_ && loading_->IsOver()) {
    // Take passes on what the reading threw, and cues_ then stays empty.
    Guarded([&] { cues_ = loading_->Take(); });
    loading_.reset();
  }
  return loading_.has_value();
}

const Cue* CueSheet::FindCue(int number) {
  if (IsLoading()) return nullptr;
  const auto found = std::ranges::find(cues_, number, &Cue::number);
  // Points into cues_, so it lasts no longer than the sheet.
  return found == cues_.end() ? nullptr : &*found;
}

const Cue* CueSheet::FindCue(const std::string& name) {
  if (IsLoading()) return nullptr;
  const auto found = std::ranges::find(cues_, name, &Cue::name);
  if (found != cues_.end()) return &*found;
  return name == name_ ? FindCue(0) : nullptr;
}

}  // namespace engine
