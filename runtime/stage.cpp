#include "runtime/stage.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/tween.hpp"

namespace selvora {

namespace {

// A runaway chain of play-head moves (a script that moves to a frame whose script moves back)
// is cut here rather than exhausting the stack.
constexpr int kMaxGotoDepth = 64;

// Gesture mode: a release this quick and this far from its press is a swipe.
constexpr double kSwipeMaxMs = 700;
constexpr double kSwipeMinDistance = 60;
constexpr double kPanStartDistance = 10;

Affine local(const Clip& c) {
  const Transform& t = c.transform();
  return Affine::place(t.x, t.y, t.rotation, t.scale_x, t.scale_y);
}

}  // namespace

bool Stage::DrawItem::operator==(const DrawItem& o) const {
  return symbol == o.symbol && alpha == o.alpha && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c &&
         m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty;
}

Stage::Stage(const Library& library, const Behaviours& behaviours, Services services)
    : library_(library),
      behaviours_(behaviours),
      services_(std::move(services)),
      clock_(services_.clock) {}

Stage::~Stage() {
  if (main_) main_->remove();
  registrations_.clear();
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
  main_->construct();
  draw(false);
}

void Stage::advance_to(double t_ms) {
  // Frame times are sums of 1000 / fps: a frame due within a hair of a time counts as due then.
  constexpr double kSlack = 1e-6;
  while (main_) {
    // Phase 1, timers and delayed calls: each fires at its own time, before a frame due at the
    // same time, so that what a call starts or stops is seen by that frame's scripts.
    const double call = clock_.next_due();
    if (call <= next_frame_ms_ + kSlack && call <= t_ms) {
      clock_.run_next(t_ms);
      continue;
    }
    if (next_frame_ms_ > t_ms + kSlack) break;
    const double frame = next_frame_ms_;
    clock_.set_now(frame);
    tick();
    next_frame_ms_ = frame + 1000 / fps_;
  }
  clock_.set_now(t_ms);
}

void Stage::run_frames(int n) {
  for (int i = 0; i < n && main_; ++i) advance_to(next_frame_ms_);
}

// The phases of a frame, in order; timers and delayed calls (phase 1) ran in advance_to.
void Stage::tick() {
  ++tick_;
  last_frame_ms_ = clock_.now();
  // Phases 2 and 3, play heads and frame scripts, in one walk of the tree (Clip::advance): each
  // playing clip moves one frame and its children are reconciled with it, then the frame's script
  // runs, a parent before its children, so that a child a parent's script removes never runs.
  main_->advance(tick_);
  // Phase 4, per-frame checks: after every script of the tick, so that each sees the frame as
  // the scripts left it; in the order they were attached.
  run_checks();
  // Phase 5, tweens: after the checks, so that a check that stops or restarts a tween does so
  // before it steps this frame.
  step_tweens();
  prune();
  // Phase 6, drawing: last, what all of the above left; nothing when nothing moved.
  draw(false);
}

void Stage::run_checks() {
  deliver(Kind::check, nullptr, Event{});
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
  next_frame_ms_ = std::max(clock_.now(), last_frame_ms_ + 1000 / fps_);
  services_.events.fps(fps);
}

void Stage::set_input_mode(InputMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  services_.events.mode(mode == InputMode::touch ? "touch" : "gesture");
}

void Stage::remove_tween(Tween* t) {
  std::replace(tweens_.begin(), tweens_.end(), t, (Tween*)nullptr);
}

// Handlers ------------------------------------------------------------------------------------

void Stage::attach(Kind kind, const std::string& name, Clip* target, Handler fn) {
  if (!target || !target->alive() || attached(kind, name, target)) return;
  target->mark_handled();
  auto r = std::make_shared<Registration>(
      Registration{kind, name, target, target->weak_from_this(), true, std::move(fn)});
  registrations_.push_back(std::move(r));
}

void Stage::on(Kind kind, const std::string& name, const std::shared_ptr<Clip>& owner, Handler fn) {
  if (owner && !owner->alive()) return;
  if (attached(kind, name, nullptr)) return;
  registrations_.push_back(std::make_shared<Registration>(
      Registration{kind, name, nullptr, owner, owner != nullptr, std::move(fn)}));
}

void Stage::detach(Kind kind, const std::string& name, const Clip* target) {
  for (auto& r : registrations_)
    if (r->kind == kind && r->name == name && r->target == target) r->removed = prune_due_ = true;
}

void Stage::off(Kind kind, const std::string& name) {
  detach(kind, name, nullptr);
}

bool Stage::attached(Kind kind, const std::string& name, const Clip* target) const {
  for (const auto& r : registrations_) {
    if (!r->removed && r->kind == kind && r->name == name && r->target == target && r->live())
      return true;
  }
  return false;
}

bool Stage::has(Kind kind, const std::string& name) const {
  return attached(kind, name, nullptr);
}

void Stage::prune() {
  if (!prune_due_) return;
  prune_due_ = false;
  std::erase_if(registrations_, [](const auto& r) { return r->removed || !r->live(); });
}

std::vector<std::shared_ptr<Stage::Registration>> Stage::matching(Kind kind,
                                                                  const Clip* target) const {
  std::vector<std::shared_ptr<Registration>> out;
  for (const auto& r : registrations_)
    if (r->kind == kind && !r->removed && (kind == Kind::check || r->target == target))
      out.push_back(r);
  return out;
}

void Stage::deliver(Kind kind, const Clip* target, const Event& e) {
  for (const auto& r : matching(kind, target)) {
    if (r->removed || !r->live()) continue;  // an earlier handler detached it or its clip
    auto hold = r->life.lock();
    auto fn = r->fn;  // the handler may detach itself
    fn(e);
  }
}

void Stage::on_key(const std::string& name, const std::shared_ptr<Clip>& owner,
                   std::function<void(KeyEvent&)> fn) {
  for (const auto& k : keys_)
    if (k.name == name) return;
  keys_.push_back({name, owner, owner != nullptr, std::move(fn)});
}

void Stage::off_key(const std::string& name) {
  std::erase_if(keys_, [&](const KeyHandler& k) { return k.name == name; });
}

void Stage::key(const std::string& key) {
  KeyEvent e{key};
  const auto snapshot = keys_;
  for (const auto& k : snapshot) {
    if (e.stopped) break;
    auto owner = k.owner.lock();
    if (!k.has_owner || (owner && owner->alive())) k.fn(e);
  }
  if (!e.prevented && key == "back" && back_default_) back_default_();
}

// Input ---------------------------------------------------------------------------------------

std::vector<Clip*> Stage::path_to(Clip* clip) const {
  std::vector<Clip*> out;
  for (; clip; clip = clip->parent()) out.push_back(clip);
  return out;
}

void Stage::bubble(Kind kind, const std::vector<Clip*>& path, const Event& e) {
  std::vector<std::shared_ptr<Clip>> held;  // handlers may take these clips off the display
  for (Clip* c : path) held.push_back(c->shared_from_this());
  for (const auto& c : held)
    if (c->alive()) deliver(kind, c.get(), e);
}

void Stage::press(Point p) {
  finger_down_ = true;
  down_at_ = last_at_ = p;
  down_ms_ = clock_.now();
  panning_ = false;
  Clip* target = hit(p);
  const auto path = path_to(target);
  down_path_.clear();
  for (Clip* c : path) down_path_.push_back(c->weak_from_this());
  const Event e{p, target ? target->name() : ""};
  if (mode_ == InputMode::touch) {
    bubble(Kind::touch_begin, path, e);
    deliver(Kind::touch_begin, nullptr, e);
  }
  deliver(Kind::press, nullptr, e);
}

void Stage::move(Point p) {
  if (!finger_down_) return;
  Clip* target = hit(p);
  deliver(Kind::move, nullptr, Event{p, target ? target->name() : ""});
  track_gesture(p, false);
  last_at_ = p;
}

void Stage::release(Point p) {
  if (!finger_down_) return;
  finger_down_ = false;
  Clip* target = hit(p);
  const Event e{p, target ? target->name() : ""};
  deliver(Kind::release, nullptr, e);
  std::vector<Clip*> both;
  for (Clip* c : path_to(hit(p)))
    for (const auto& w : down_path_)
      if (w.lock().get() == c) both.push_back(c);
  if (mode_ == InputMode::touch) bubble(Kind::tap, both, e);
  bubble(Kind::click, both, e);
  track_gesture(p, true);
  down_path_.clear();
}

void Stage::track_gesture(Point p, bool up) {
  if (mode_ != InputMode::gesture) return;
  const double dx = p.x - down_at_.x, dy = p.y - down_at_.y;
  if (!up) {
    if (!panning_ && std::hypot(dx, dy) >= kPanStartDistance) {
      panning_ = true;
      pan(0, 0, PanPhase::begin);
    }
    if (panning_) pan(p.x - last_at_.x, p.y - last_at_.y, PanPhase::update);
    return;
  }
  if (panning_) pan(0, 0, PanPhase::end);
  panning_ = false;
  if (clock_.now() - down_ms_ > kSwipeMaxMs || std::hypot(dx, dy) < kSwipeMinDistance) return;
  if (std::fabs(dy) >= std::fabs(dx))
    swipe(0, dy < 0 ? -1 : 1);
  else
    swipe(dx < 0 ? -1 : 1, 0);
}

void Stage::swipe(int offset_x, int offset_y) {
  if (mode_ != InputMode::gesture) return;
  Event e;
  e.swipe_x = offset_x;
  e.swipe_y = offset_y;
  deliver(Kind::swipe, nullptr, e);
}

void Stage::pan(double dx, double dy, PanPhase phase) {
  if (mode_ != InputMode::gesture) return;
  Event e;
  e.pan_x = dx;
  e.pan_y = dy;
  e.phase = phase;
  deliver(Kind::pan, nullptr, e);
}

void Stage::accelerometer(double x, double y, double z) {
  Event e;
  e.ax = x;
  e.ay = y;
  e.az = z;
  deliver(Kind::accel, nullptr, e);
}

// The display tree ----------------------------------------------------------------------------

Affine Stage::world(const Clip& clip) const {
  Affine m = local(clip);
  for (const Clip* p = clip.parent(); p; p = p->parent()) m = local(*p) * m;
  return m;
}

Clip* Stage::hit_in(const Clip& clip, const Affine& parent, Point p) const {
  if (!clip.visible()) return nullptr;
  const Affine m = parent * local(clip);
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

void Stage::collect(const Clip& clip, const Affine& parent, double alpha,
                    std::vector<DrawItem>& out) const {
  if (!clip.visible()) return;
  const Affine m = parent * local(clip);
  const double a = alpha * clip.alpha();
  if (!clip.symbol().art.empty()) out.push_back({&clip.symbol(), m, a});
  for (const auto& k : clip.children()) collect(*k, m, a, out);
}

std::vector<Stage::DrawItem> Stage::present_items() const {
  std::vector<DrawItem> items;
  if (main_) collect(*main_, Affine{}, 1, items);
  return items;
}

void Stage::draw_items(Renderer& r, const std::vector<DrawItem>& items) const {
  r.begin_frame(align_);
  for (const auto& i : items) r.draw_art(i.symbol->art, i.symbol->art_box, i.m, i.alpha);
  r.end_frame();
}

void Stage::draw(bool force) {
  Renderer* r = services_.renderer;
  if (!r || !main_) return;
  std::vector<DrawItem> items = present_items();
  if (!force && items == last_drawn_) return;
  draw_items(*r, items);
  last_drawn_ = std::move(items);
  ++frames_drawn_;
}

void Stage::draw_on(Renderer& renderer) const {
  if (main_) draw_items(renderer, present_items());
}

// Bookkeeping ---------------------------------------------------------------------------------

void Stage::clip_entered_frame(const Clip& clip) {
  if (&clip != main_.get()) return;
  const std::string scene = clip.current_scene();
  if (scene != last_scene_) {
    last_scene_ = scene;
    services_.events.scene(clip.scene_frame(), scene);
  }
}

void Stage::clip_removed(const Clip& clip) {
  if (!clip.handled()) return;
  for (auto& r : registrations_)
    if (r->target == &clip) r->removed = prune_due_ = true;
  prune_due_ = true;  // stage-wide handlers it owned go too
}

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
