#include "runtime/stage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/assert.hpp"
#include "runtime/clip_detail.hpp"
#include "runtime/tween.hpp"

namespace selvora {

namespace {

// A runaway chain of play-head moves (a script that moves to a frame whose script moves back)
// is cut here rather than exhausting the stack.
constexpr int kMaxGotoDepth = 64;

}  // namespace

Stage::Stage(const Library& library, const Behaviours& behaviours, Services services)
    : library_(library),
      behaviours_(behaviours),
      services_(std::move(services)),
      clock_(services_.clock) {}

Stage::~Stage() {
  if (main_) detail::ClipDetail::remove(*main_);
  handlers_.clear();
  main_.reset();
}

void Stage::start() {
  const Symbol* s = library_.symbol("main");
  if (!s) {
    log("content has no main timeline");
    return;
  }
  main_ = std::make_shared<Clip>(*this, *s, "", nullptr);
  next_frame_ms_ = clock_.now() + 1000 / fps_;
  detail::ClipDetail::construct(*main_);
  draw(false);
}

void Stage::advance_to(double t_ms) {
  play_to(t_ms);
  draw_latest();
}

void Stage::play_to(double t_ms) {
  // Frame times are sums of 1000 / fps: a frame due within a hair of a time counts as due then.
  constexpr double kSlack = 1e-6;
  while (main_) {
    // FramePhase::calls: each due call fires before a frame due at the same time.
    const double call = clock_.next_due();
    if (call <= next_frame_ms_ + kSlack && call <= t_ms) {
      clock_.run_next(t_ms);
      continue;
    }
    if (next_frame_ms_ > t_ms + kSlack) break;
    const double frame = next_frame_ms_;
    clock_.set_now(frame);
    // A still stage's frame would change nothing: it is passed over, counted as a tick on the
    // same grid, so that what follows happens exactly as if it had run.
    if (still())
      pass_frame();
    else
      tick();
    next_frame_ms_ = frame + 1000 / fps_;
  }
  clock_.set_now(t_ms);
}

void Stage::run_frames(int n) {
  for (int i = 0; i < n && main_; ++i) advance_to(next_frame_ms_);
}

double Stage::next_wake_ms() const {
  const double frame = still() ? std::numeric_limits<double>::infinity() : next_frame_ms_;
  return std::min(frame, clock_.next_live_due());
}

void Stage::pass_frame() {
  ++tick_;
  last_frame_ms_ = clock_.now();
}

void Stage::tick() {
  const uint64_t before = changes();
  ++tick_;
  last_frame_ms_ = clock_.now();
  for (const FramePhase phase : kTickPhases) run(phase);
  handlers_.prune();
  undrawn_ = true;  // FramePhase::drawing waits for draw_latest
  // A frame that changed nothing, with nothing changed after it, would be run again the same:
  // the stage is still from here until something changes.
  quiet_at_ = changes() == before ? std::optional(before) : std::nullopt;
}

void Stage::run(FramePhase phase) {
  switch (phase) {
    case FramePhase::scripts:
      detail::ClipDetail::advance(*main_, tick_);
      return;
    case FramePhase::checks:
      handlers_.deliver(Kind::check, nullptr, Event{});
      return;
    case FramePhase::tweens:
      step_tweens();
      return;
    case FramePhase::calls:
    case FramePhase::drawing:
      break;
  }
  SELVORA_ASSERT(!"a tick runs only its own phases");
}

void Stage::step_tweens() {
  // Tweens made during the step wait for the next frame; those removed are nulled, then erased.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i)
    if (tweens_[i]) tweens_[i]->step(clock_.now());
  std::erase(tweens_, nullptr);
}

void Stage::set_frame_rate(double fps) {
  if (fps <= 0 || fps == fps_) return;
  fps_ = fps;
  ++changes_;
  next_frame_ms_ = std::max(clock_.now(), last_frame_ms_ + 1000 / fps_);
  services_.events.fps(fps);
}

// The display tree ----------------------------------------------------------------------------

Affine Stage::world(const Clip& clip) const {
  Affine m = clip.to_parent();
  for (const Clip* p = clip.parent(); p; p = p->parent()) m = p->to_parent() * m;
  return m;
}

Clip* Stage::hit_in(const Clip& clip, const Affine& parent, Point p) const {
  if (!clip.visible()) return nullptr;
  const Affine m = parent * clip.to_parent();
  const auto kids = clip.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Clip* h = hit_in(**it, m, p)) return h;
  const Rect area = clip.symbol().touch_area();
  if (!area.empty() && area.contains(m.inverse().apply(p))) return const_cast<Clip*>(&clip);
  return nullptr;
}

Clip* Stage::hit(Point p) const {
  if (!main_) return nullptr;
  Clip* h = hit_in(*main_, Affine{}, p);
  while (h && h->name().empty()) h = h->parent();
  return h == main_.get() ? nullptr : h;
}

Rect Stage::bounds(const Clip& clip) const {
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  auto add = [&](const Clip& c, auto& self) -> void {
    if (!c.visible()) return;
    const Rect a = c.symbol().touch_area();
    if (!a.empty()) {
      const Affine m = world(c);
      for (Point corner : {Point{a.x, a.y}, Point{a.x + a.w, a.y}, Point{a.x, a.y + a.h},
                           Point{a.x + a.w, a.y + a.h}}) {
        const Point q = m.apply(corner);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
      }
    }
    for (const auto& k : c.children()) self(*k, self);
  };
  add(clip, add);
  if (x1 < x0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Clip* Stage::find(const std::string& path) const {
  if (!main_) return nullptr;
  const auto dot = path.find('.');
  const std::string head = path.substr(0, dot);
  Clip* found = nullptr;
  auto search = [&](const Clip& c, auto& self) -> void {
    for (const auto& k : c.children()) {
      if (found || !k->visible()) continue;
      if (k->name() == head) {
        Clip* at = dot == std::string::npos ? k.get() : k->find(path.substr(dot + 1));
        if (at && at->visible()) {
          found = at;
          return;
        }
      }
      self(*k, self);
    }
  };
  search(*main_, search);
  return found;
}

void Stage::draw(bool force) {
  undrawn_ = false;
  if (services_.renderer && main_) drawing_.draw(*main_, *services_.renderer, align_, force);
}

void Stage::draw_latest() {
  if (undrawn_) draw(false);  // nothing when nothing moved
}

void Stage::draw_on(Renderer& renderer) const {
  if (main_) DrawList::draw_on(*main_, renderer, align_);
}

// Bookkeeping ---------------------------------------------------------------------------------

Stage::GotoScope::GotoScope(Stage& stage)
    : stage_(stage), entered_(stage.goto_depth_ < kMaxGotoDepth) {
  if (entered_)
    ++stage_.goto_depth_;
  else
    stage_.log("goto: chain of play-head moves too deep; cut");
}

Stage::GotoScope::~GotoScope() {
  if (entered_) --stage_.goto_depth_;
}

}  // namespace selvora
