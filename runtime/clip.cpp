/*
 * Runs a tree of clips, each with a play head on its symbol's frames and with children that follow
 * from the symbol's placements. construct, advance and go move the play head through enter, which
 * reconciles the children and then runs the frame's script. Scripts may change the tree while it
 * is being walked, so methods hold shared pointers and test alive_ and parent_ again. A clip must
 * be owned by a shared_ptr before construct is called, since enter takes a shared pointer to
 * itself.
 */
#include "runtime/clip.hpp"

#include <algorithm>

#include "runtime/stage.hpp"
#include "runtime/stage_hooks.hpp"

namespace selvora {

Clip::Clip(Stage& stage, const Symbol& symbol, std::string name, Clip* parent)
    : stage_(stage), symbol_(symbol), name_(std::move(name)), parent_(parent) {}

Clip::~Clip() {
  behaviour_.reset();  // its members may still use the clip
}

Clip* Clip::child(const std::string& name) const {
  for (const auto& c : children_)
    if (c.clip->name_ == name) return c.clip.get();
  return nullptr;
}

// Walks down one name per step: "a.b" finds child a, then b within it, and a missing name ends the
// walk with null. An empty path looks for a child with an empty name, so the result is never this
// clip.
Clip* Clip::find(const std::string& path) const {
  const Clip* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    const size_t dot = path.find('.', start);
    at = at->child(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return const_cast<Clip*>(at);
}

std::vector<std::shared_ptr<Clip>> Clip::children() const {
  std::vector<std::shared_ptr<Clip>> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.clip);
  return out;
}

int Clip::scene_frame() const {
  const SceneDef* s = symbol_.scene_at(frame_);
  return s ? frame_ - s->first + 1 : frame_;
}

std::string Clip::current_scene() const {
  const SceneDef* s = symbol_.scene_at(frame_);
  return s ? s->name : "";
}

// The last match in the list wins, so this is the nearest label at or before the play head as long
// as labels are listed in frame order.
std::string Clip::current_label() const {
  const SceneDef* s = symbol_.scene_at(frame_);
  const int first = s ? s->first : 1;
  std::string out;
  for (const Label& l : symbol_.labels)
    if (l.frame >= first && l.frame <= frame_) out = l.name;
  return out;
}

std::string Clip::frame_label() const {
  for (const Label& l : symbol_.labels)
    if (l.frame == frame_) return l.name;
  return "";
}

// Turns a frame counted within the current scene into one of the whole symbol: in a scene of
// frames 11 to 20, 10 gives 20 and 11 is refused. 0 means no such frame, and go ignores it.
int Clip::resolve(int frame) const {
  const SceneDef* s = symbol_.scene_at(frame_);
  const int first = s ? s->first : 1, last = s ? s->last : symbol_.frames;
  if (frame < 1 || first + frame - 1 > last) {
    stage_.log("goto: " + symbol_.name + " has no frame " + std::to_string(frame));
    return 0;
  }
  return first + frame - 1;
}

int Clip::resolve(const std::string& label, const std::string& scene) const {
  const SceneDef* s = scene.empty() ? symbol_.scene_at(frame_) : symbol_.scene_named(scene);
  if (!scene.empty() && !s) {
    stage_.log("goto: " + symbol_.name + " has no scene " + scene);
    return 0;
  }
  const auto f = symbol_.label_frame(label, s ? s->first : 1, s ? s->last : symbol_.frames);
  if (!f) stage_.log("goto: " + symbol_.name + " has no label " + label);
  return f.value_or(0);
}

int Clip::resolve(const std::string& scene, int frame) const {
  const SceneDef* s = symbol_.scene_named(scene);
  if (!s || frame < 1 || s->first + frame - 1 > s->last) {
    stage_.log("goto: " + symbol_.name + " has no frame " + std::to_string(frame) + " in scene " +
               scene);
    return 0;
  }
  return s->first + frame - 1;
}

template <class T>
void Clip::set(Owned bit, T& property, T v) {
  // An equal value still goes through the first time: it must set the owned bit, or the
  // placement's keys would go on moving the property.
  if ((owned_ & bit) && property == v) return;
  owned_ |= bit;
  property = v;
  detail::StageHooks(stage_).changed();
}

template void Clip::set(Owned, double&, double);
template void Clip::set(Owned, bool&, bool);

void Clip::set_playing(bool playing) {
  if (playing_ == playing) return;
  playing_ = playing;
  detail::StageHooks(stage_).changed();
}

void Clip::go(int frame, bool play) {
  if (!alive_ || frame == 0) return;
  const Stage::GotoScope scope(stage_);
  if (!scope) return;
  // Set before enter, so that the script of the frame reached can still stop or start the clip.
  playing_ = play;
  enter(frame);
}

void Clip::enter(int frame) {
  // A script may drop the last other reference to this clip while it runs.
  auto hold = shared_from_this();
  frame_ = frame;
  detail::StageHooks(stage_).changed();
  reconcile();
  detail::StageHooks(stage_).entered_frame(*this);
  auto it = scripts_.find(frame);
  if (it != scripts_.end() && alive_) {
    auto script = it->second;  // the script may replace the table's entry
    script();
  }
}

void Clip::construct() {
  auto hold = shared_from_this();
  born_tick_ = stage_.current_tick();
  // The behaviour comes first so that its script for frame 1 is in place; the children are built
  // by enter(1), after its constructor.
  behaviour_ = stage_.behaviours().make(symbol_.name, *this);
  enter(1);
}

// A playing clip of three frames goes 1, 2, 3, 1; a clip of one frame never enters it again here,
// but its children still advance.
void Clip::advance(uint64_t tick) {
  if (advanced_tick_ == tick) return;  // scripts may rebuild a child list mid-walk
  advanced_tick_ = tick;
  auto hold = shared_from_this();
  // The play head moves (a clip made this tick already stands on its frame 1), the children are
  // reconciled with the new frame and its script runs: all before any child advances, so a
  // parent's script decides which children stand and where their play heads are.
  if (playing_ && born_tick_ != tick && symbol_.frames > 1 && alive_)
    enter(frame_ >= symbol_.frames ? 1 : frame_ + 1);
  // Then the children, by index over the live list: a script may add or remove children while
  // they are walked; one taken off or moved to another parent is skipped.
  for (size_t i = 0; i < children_.size(); ++i) {
    // A copy, since a script may replace children_ while this child is advancing.
    auto c = children_[i].clip;
    if (c->alive_ && c->parent_ == this) c->advance(tick);
  }
}

void Clip::remove() {
  if (!alive_) return;
  // Cleared before the calls below, so that a second remove from within them returns at once.
  alive_ = false;
  detail::StageHooks(stage_).changed();
  stage_.handlers().clip_removed(*this);
  for (auto& c : children_) c.clip->remove();
}

void Clip::apply_keys(Clip& child, const Placement& p) const {
  // Keys count from the placement's own start: one that begins at frame 5 is read at 3 when the
  // play head is on 7.
  const Transform k = p.at(frame_ - p.from + 1);
  const unsigned o = child.owned_;
  if (!(o & kX)) child.t_.x = k.x;
  if (!(o & kY)) child.t_.y = k.y;
  if (!(o & kRotation)) child.t_.rotation = k.rotation;
  if (!(o & kScaleX)) child.t_.scale_x = k.scale_x;
  if (!(o & kScaleY)) child.t_.scale_y = k.scale_y;
  if (!(o & kAlpha)) child.t_.alpha = k.alpha;
  if (!(o & kVisible)) child.t_.visible = k.visible;
}

// reconcile gives each placement at most one child, so equal counts with every child covered mean
// the same set. A placement with an unknown symbol is counted but has no child, so its frames take
// the longer way through reconcile.
bool Clip::same_children_on(int frame) const {
  size_t covering = 0;
  for (const Placement& p : symbol_.children) covering += p.covers(frame);
  if (covering != children_.size()) return false;
  for (const auto& c : children_)
    if (!c.placement->covers(frame)) return false;
  return true;
}

void Clip::reconcile() {
  if (same_children_on(frame_)) {
    // A placement with one key does not change from frame to frame, and its key was applied when
    // the list was built.
    for (auto& c : children_)
      if (c.placement->keys.size() > 1) apply_keys(*c.clip, *c.placement);
    return;
  }
  std::vector<Child> kept;
  for (auto& c : children_) {
    if (c.placement->covers(frame_))
      kept.push_back(c);
    else
      c.clip->remove();
  }
  std::vector<Child> next;
  std::vector<std::shared_ptr<Clip>> fresh;
  for (const Placement& p : symbol_.children) {
    if (!p.covers(frame_)) continue;
    auto it =
        std::find_if(kept.begin(), kept.end(), [&](const Child& c) { return c.placement == &p; });
    // A child whose placement goes on keeps its clip, and with it its play head and state.
    if (it != kept.end()) {
      next.push_back(*it);
      continue;
    }
    const Symbol* s = stage_.library().symbol(p.symbol);
    if (!s) continue;  // the content check reports unknown symbols
    auto clip = std::make_shared<Clip>(stage_, *s, p.name, this);
    next.push_back({&p, clip});
    fresh.push_back(clip);
  }
  // The new list and its keys are in place before any child is constructed, so a first script
  // finds its siblings standing where they belong. It may also take off a later one, which is why
  // each is tested again.
  children_ = std::move(next);
  for (auto& c : children_) apply_keys(*c.clip, *c.placement);
  for (auto& c : fresh)
    if (c->alive_ && c->parent_ == this) c->construct();
}

void Clip::on(Kind kind, const std::string& name, Handler fn) {
  stage_.handlers().attach(kind, name, this, std::move(fn));
}

void Clip::off(Kind kind, const std::string& name) {
  stage_.handlers().detach(kind, name, this);
}

bool Clip::has(Kind kind, const std::string& name) const {
  return stage_.handlers().attached(kind, name, this);
}

}  // namespace selvora
