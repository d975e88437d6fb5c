/*
 * Carries long sounds and whole scenes across a loss and return of focus, through named callback
 * pairs registered with the stage's focus object. A MusicPair holds one channel, notes its
 * position at a loss and plays the sound again from there at the return, while a scene pair moves
 * the main timeline instead. The table supplies the sound, the resume loops and the gate for pairs
 * made by name. The channel is set before the pair is registered, because a loss that finds no
 * channel removes the pair.
 */
#include "core/focus_pairs.hpp"

#include "core/root_state.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

// clang-format off
constexpr MusicPairRow kMusicPairs[] = {
  // pair                           sound                    loops  gate (refusal line)
  {"COPERINAINTRO",                 "COPERINAINTRO",            0,  ""},
  {"COPERINAINTRO_iphone",          "COPERINAINTRO",            0,  ""},
  {"VENTOUCCELLIPIUBASSI",          "VENTOUCCELLIPIUBASSI",   999,  "Audio sfondo bloccato - pagina credits o moreapps"},
  {"VENTOUCCELLIPIUBASSI_iphone",   "VENTOUCCELLIPIUBASSI",   999,  "Audio bloccato per pagina credits e moreapps"},
  {"MUSICAINIZIOGIOCO",             "MUSICAINIZIOGIOCO",        0,  ""},
  {"MUSICAINIZIOGIOCO_iphone",      "MUSICAINIZIOGIOCO",        0,  ""},
  {"SCOIATTOLOfinalissimo_v1",      "SCOIATTOLOfinalissimo",    0,  ""},
  {"SCOIATTOLOfinalissimo_v2",      "SCOIATTOLOfinalissimo",    0,  ""},
  {"SCOIATTOLOfinalissimo_v3",      "SCOIATTOLOfinalissimo",    0,  ""},
};
// clang-format on

const MusicPairRow* music_pair_row(const std::string& name) {
  for (const MusicPairRow& row : kMusicPairs)
    if (name == row.name) return &row;
  return nullptr;
}

// A null row, from a name outside the table, keeps the default loops and no gate; the owner is
// kept either way.
MusicPair::Options options_of(Stage& stage, const MusicPairRow* row, std::shared_ptr<Clip> owner) {
  MusicPair::Options o;
  o.owner = std::move(owner);
  if (!row) return o;
  o.resume_loops = row->resume_loops;
  if (row->gate_log[0] != '\0') {
    // The option is read at each return of focus, not here, so a change made meanwhile counts. The
    // stage is captured by reference and must outlive the pair.
    o.gate = [&stage] { return root_state(stage).audioSfondoOption; };
    o.gate_log = row->gate_log;
  }
  return o;
}

}  // namespace

std::span<const MusicPairRow> music_pairs() {
  return kMusicPairs;
}

MusicPair::MusicPair(Stage& stage, std::string name, std::string asset, Options options)
    : stage_(stage),
      name_(std::move(name)),
      asset_(std::move(asset)),
      options_(std::move(options)) {}

MusicPair::MusicPair(Stage& stage, const std::string& name, std::shared_ptr<Clip> owner)
    : MusicPair(stage, name, music_pair_row(name) ? music_pair_row(name)->asset : "",
                options_of(stage, music_pair_row(name), std::move(owner))) {
  if (!music_pair_row(name)) stage.log("no music pair named " + name);
}

// The registered callbacks capture this object, so they must be removed before it goes.
MusicPair::~MusicPair() {
  remove();
}

void MusicPair::start(int loops, bool stopped) {
  const ChannelId channel = stage_.sound().play(asset_, 0, loops);
  // The stopped channel is still handed to guard(), so a later loss does not take the pair for an
  // empty one.
  if (stopped) stage_.sound().stop(channel);
  guard(channel);
}

void MusicPair::guard(ChannelId channel) {
  hold(channel);
  noted_ = 0;
  add_to_focus();
}

// A pair guards one play of its sound: a play that it takes on silences the one it held, so that
// a resume followed by a fresh start (a return of focus during a home road, then the home
// screen's arrival) never leaves two of the same loop sounding.
void MusicPair::hold(ChannelId channel) {
  // Taking on the channel already held must not silence it, hence the second test.
  if (channel_ != kNoChannel && channel_ != channel) stage_.sound().stop(channel_);
  channel_ = channel;
}

void MusicPair::add_to_focus() {
  stage_.focus().add(
      name_, [this] { lost(); }, [this] { back(); }, options_.owner);
}

void MusicPair::remove() {
  stage_.focus().remove(name_);
}

void MusicPair::lost() {
  if (channel_ == kNoChannel) {
    stage_.log("Eliminato Listener Lose focus " + name_);
    remove();
    return;
  }
  // The position is read before the stops below, which end the play it measures.
  noted_ = static_cast<int>(stage_.sound().position(channel_));
  stage_.sound().stop_all();
  stage_.sound().stop(channel_);
}

void MusicPair::back() {
  // A refusal leaves the pair registered, so the next return of focus asks the gate again.
  if (options_.gate && !options_.gate()) {
    if (!options_.gate_log.empty()) stage_.log(options_.gate_log);
    return;
  }
  hold(stage_.sound().play(asset_, noted_, options_.resume_loops));
}

void add_scene_pair(Stage& stage, const std::string& name, bool by_label,
                    std::function<void()> also_lost) {
  stage.focus().add(
      name,
      [&stage, by_label, also_lost] {
        if (by_label)
          stage.main().goto_and_stop("selvora_disattivata");
        else
          stage.main().goto_and_stop(50);
        if (also_lost) also_lost();
      },
      [&stage] { stage.main().goto_and_stop(1); });
}

void remove_focus_pair(Stage& stage, const std::string& name) {
  stage.focus().remove(name);
}

}  // namespace selvora
