#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "runtime/sound_player.hpp"

namespace selvora {

class Clip;
class Stage;

/// A music pair: guards one long sound across a loss and return of focus. At a loss it notes
/// how far the sound has played and silences everything; at the return it plays the sound
/// again from there. It removes itself when it goes away.
class MusicPair {
 public:
  struct Options {
    int resume_loops = 0;         ///< loop count when it resumes (999 for the background loop)
    std::function<bool()> gate;   ///< when set and false at the return, nothing resumes
    std::string gate_log;         ///< the debug-log line of a refusal by the gate
    std::shared_ptr<Clip> owner;  ///< the pair goes away with this clip
  };
  MusicPair(Stage& stage, std::string name, std::string asset, Options options);
  /// A pair of the book's table of music pairs (music_pairs()), by its name, going away with
  /// `owner` when given. A name not in the table guards nothing and says so in the debug log.
  MusicPair(Stage& stage, const std::string& name, std::shared_ptr<Clip> owner = nullptr);
  ~MusicPair();
  MusicPair(const MusicPair&) = delete;
  MusicPair& operator=(const MusicPair&) = delete;

  /// Plays the sound from its start with `loops` and registers the pair; with `stopped` the
  /// channel is stopped at once (the background loop, which its next frame starts for real).
  void start(int loops = 0, bool stopped = false);
  /// Registers the pair for a play of its sound already started on `channel` (noted position 0).
  void guard(ChannelId channel);
  /// Removes the pair from the focus notifications; removing it twice does nothing.
  void remove();
  ChannelId channel() const { return channel_; }
  int noted_position() const { return noted_; }
  const std::string& name() const { return name_; }

 private:
  void hold(ChannelId channel);
  void add_to_focus();
  void lost();
  void back();

  Stage& stage_;
  std::string name_, asset_;
  Options options_;
  ChannelId channel_ = kNoChannel;
  int noted_ = 0;
};

/// One row of the book's music pairs: the sound it guards and how it resumes.
struct MusicPairRow {
  const char* name;
  const char* asset;
  int resume_loops;      ///< 999 for the home screen's background loop, else 0
  const char* gate_log;  ///< non-empty: resumes only while audioSfondoOption holds; this is
                         ///< the debug-log line of a refusal
};

/// Every music pair of the book: the cover's, the home screen's background loop, the start of
/// play's and the finale's.
std::span<const MusicPairRow> music_pairs();

/// Registers the scene pair `name`: at a loss the main timeline goes to frame 50 of its current
/// scene (by the label "selvora_disattivata" when `by_label`) and stops; at the return it goes
/// to frame 1 of that scene and stops, so the scene starts again. `also_lost` runs after the
/// move at a loss. Registering a pair already registered changes nothing.
void add_scene_pair(Stage& stage, const std::string& name, bool by_label = false,
                    std::function<void()> also_lost = nullptr);

/// Removes a focus pair by name; removing an absent one does nothing.
void remove_focus_pair(Stage& stage, const std::string& name);

}  // namespace selvora
