#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Containment.h"

namespace engine {
namespace {

World* g_current = nullptr;
// Headless runs start their local clock here, so runs are reproducible.
constexpr double kVirtualEpoch = 1798761600.0;
// A chain of set-ups that keeps making new components is cut here and goes on next frame.
constexpr int kMaxSetUpRounds = 100;
constexpr double kTimeEpsilon = 1e-6;
// Teardown retires what destroyed() callbacks keep making for this many rounds, then frees it all.
constexpr int kMaxRetireRounds = 100;

// Find order without the cost of a std::function per object; fn returns false to stop.
template <class F>
bool walkFrom(DisplayObject& o, bool includeInactive, F& fn) {
  if (!includeInactive && (!o.activeSelf() || o.destroying())) return true;
  if (!fn(o)) return false;
  for (const auto& ch : o.children())
    if (!walkFrom(*ch, includeInactive, fn)) return false;
  return true;
}

template <class F>
void walk(const std::vector<std::unique_ptr<DisplayObject>>& roots, bool includeInactive, F fn) {
  for (const auto& r : roots)
    if (!walkFrom(*r, includeInactive, fn)) return;
}

// Stamps are taken from one sequence for every world, so a world made where another was freed
// does not repeat its stamps.
std::atomic<std::uint64_t> g_lastStamp{0};

template <class T>
void pruneDead(std::vector<Weak<T>>& list) {
  std::erase_if(list, [](const Weak<T>& w) { return !w; });
}

}  // namespace

World::World() : previous_(g_current) {
  g_current = this;
  structureChanged();
}

void World::structureChanged() { structureStamp_ = ++g_lastStamp; }

World::~World() {
  // Every object goes as in a stage change, but all at once. A destroyed() may make new roots
  // (their components are created, so they are retired in the next round) or look objects up;
  // nothing is freed until no created component is left to retire.
  for (int round = 0; round < kMaxRetireRounds; ++round) {
    std::vector<Weak<Component>> dying;
    for (const auto& r : roots_) {
      markDestroying(*r);
      collectComponents(*r, dying);
    }
    std::erase_if(dying, [](const Weak<Component>& w) { return w->retired_; });
    if (dying.empty()) break;
    retire(dying);
  }
  // Moved out first, so nothing freed below can reach the list it is being freed from.
  auto gone = std::move(roots_);
  gone.clear();
  if (g_current == this) g_current = previous_;
}

World& World::current() {
  if (g_current == nullptr) throw Failure("no world is running");
  return *g_current;
}

World* World::currentOrNull() { return g_current; }

ResourceStore& World::store() const {
  if (store_ == nullptr) throw Failure("no resource store");
  return *store_;
}

Preferences& World::preferences() const {
  if (prefs_ == nullptr) throw Failure("no preference store");
  return *prefs_;
}

SystemServices& World::system() const {
  if (system_ == nullptr) throw Failure("no system services");
  return *system_;
}

AudioSystem& World::audio() const {
  if (audio_ == nullptr) throw Failure("no audio system");
  return *audio_;
}

double World::localClock() const { return localClock_ ? localClock_() : kVirtualEpoch + time_; }

// ---- objects ----

DisplayObject& World::createRoot(std::string name) {
  addRoot(std::make_unique<DisplayObject>(*this, std::move(name)));
  return *roots_.back();
}

void World::addRoot(std::unique_ptr<DisplayObject> o) {
  roots_.push_back(std::move(o));
  structureChanged();
}

std::unique_ptr<DisplayObject> World::takeRoot(DisplayObject& o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &o; });
  if (it == roots_.end()) throw Failure("'" + o.name() + "' is not a root");
  auto self = std::move(*it);
  roots_.erase(it);
  structureChanged();
  return self;
}

void World::visit(bool includeInactive, const std::function<bool(DisplayObject&)>& fn) const {
  walk(roots_, includeInactive, fn);
}

DisplayObject* World::find(std::string_view name) const {
  DisplayObject* found = nullptr;
  walk(roots_, false, [&](DisplayObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

DisplayObject& World::require(std::string_view name) const {
  if (DisplayObject* o = find(name)) return *o;
  throw Failure("no active object named '" + std::string(name) + "'");
}

DisplayObject* World::findWithTag(std::string_view tag) const {
  DisplayObject* found = nullptr;
  walk(roots_, false, [&](DisplayObject& o) {
    if (o.hasTag(tag)) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<DisplayObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<DisplayObject*> out;
  walk(roots_, false, [&](DisplayObject& o) {
    if (o.hasTag(tag)) out.push_back(&o);
    return true;
  });
  return out;
}

std::vector<DisplayObject*> World::everything() const {
  std::vector<DisplayObject*> out;
  visit(true, [&](DisplayObject& o) {
    out.push_back(&o);
    return true;
  });
  return out;
}

void World::markDestroying(DisplayObject& o) {
  o.destroying_ = true;
  for (auto& c : o.components_) c->destroying_ = true;
  for (auto& ch : o.children_) markDestroying(*ch);
}

void World::destroy(DisplayObject& object) {
  if (object.destroying_) return;
  markDestroying(object);
  structureChanged();
  doomedObjects_.push_back(object.ref());
}

void World::destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  structureChanged();
  doomedComponents_.push_back(Weak<Component>(&component));
}

// ---- components ----

World::CreationBatch::CreationBatch(World& world) : world_(world) { ++world_.batchDepth_; }

World::CreationBatch::~CreationBatch() {
  if (--world_.batchDepth_ > 0) return;
  auto batch = std::move(world_.batched_);
  world_.batched_.clear();
  for (auto& w : batch)
    if (Component* c = w.get(); c != nullptr && !c->createdDone_ && c->object().activeInHierarchy())
      world_.createComponent(*c);
}

void World::componentAttached(Component& c) {
  structureChanged();
  // A component put on an object that is going is never created, so it needs no retiring.
  for (const DisplayObject* o = &c.object(); o != nullptr; o = o->parent())
    if (o->destroying_) {
      c.destroying_ = true;
      return;
    }
  if (batchDepth_ > 0) {
    batched_.push_back(Weak<Component>(&c));
  } else if (c.object().activeInHierarchy()) {
    createComponent(c);
  }
}

void World::createComponent(Component& c) {
  c.createdDone_ = true;
  contain(&c, "created", [&] { c.created(); });
  if (!c.setUpQueued_) {
    c.setUpQueued_ = true;
    pendingSetUps_.push_back(Weak<Component>(&c));
  }
}

void World::objectBecameActive(DisplayObject& o) {
  if (batchDepth_ > 0) return;  // the batch creates what is active when it closes
  std::vector<Component*> fresh;
  auto collect = [&](DisplayObject& d) {
    for (auto& c : d.components_)
      if (!c->createdDone_ && !c->destroying_) fresh.push_back(c.get());
    return true;
  };
  walkFrom(o, false, collect);
  for (Component* c : fresh)
    if (!c->createdDone_) createComponent(*c);
}

void World::routineStarted(Component& c) {
  const Weak<Component> w(&c);
  if (std::find(withRoutines_.begin(), withRoutines_.end(), w) == withRoutines_.end()) withRoutines_.push_back(w);
}

// ---- stages ----

bool World::loadStage(std::string name) {
  if (assets_ != nullptr && assets_->hasStage(name)) {
    try {
      assets_->prepareStage(name);
    } catch (const std::exception& e) {
      log("Stage '" + name + "' not loaded: " + e.what());
      return false;
    }
  }
  pendingStage_ = std::move(name);
  return true;
}

void World::markPersistent(DisplayObject& object) {
  const Handle root = object.root().handle();
  if (std::find(persistentRoots_.begin(), persistentRoots_.end(), root) == persistentRoots_.end())
    persistentRoots_.push_back(root);
}

bool World::isPersistent(const DisplayObject& object) const {
  const DisplayObject* o = &object;
  while (o->parent() != nullptr) o = o->parent();
  return std::find(persistentRoots_.begin(), persistentRoots_.end(), o->handle()) != persistentRoots_.end();
}

DisplayObject& World::instantiate(std::string_view templatePath) {
  if (assets_ == nullptr) throw Failure("no templates available");
  CreationBatch batch(*this);
  return assets_->instantiate(*this, templatePath);
}

void World::performStageLoad() {
  if (!pendingStage_) return;
  const std::string name = std::move(*pendingStage_);
  pendingStage_.reset();
  // An unknown stage leaves the current one in place.
  if (assets_ == nullptr || !assets_->hasStage(name)) {
    log("No stage named '" + name + "'");
    return;
  }
  for (FrameSystem* s : systems_) contain("stage load", [&] { s->stageLoading(*this); });
  // Leave the old stage completely before the new one is made.
  std::vector<ObjectRef> leaving;
  for (const auto& r : roots_)
    if (!isPersistent(*r)) leaving.push_back(r->ref());
  for (auto& w : leaving)
    if (DisplayObject* o = w.get()) destroy(*o);
  sweepDestroyed();
  std::erase_if(persistentRoots_, [](Handle h) { return HandleTable::instance().object(h) == nullptr; });
  activeStage_ = name;
  CreationBatch batch(*this);
  contain("stage '" + name + "'", [&] { assets_->buildStage(*this, name); });
}

// ---- the frame ----

bool World::runsNow(const DisplayObject& object) const {
  const DisplayObject* front = front_.get();
  return front == nullptr || &object == front || object.isDescendantOf(*front);
}

void World::frame(double dt, const RawInput& raw) {
  ++frameCount_;
  deltaTime_ = dt;
  time_ += dt;
  frameRequestedBy_.reset();
  const std::optional<std::string> asked = pendingStage_;
  for (FrameSystem* s : systems_) contain("frame start", [&] { s->beginFrame(*this); });
  if (pendingStage_ != asked) performStageLoad();
  input_.update(raw);
  runPendingSetUps();
  for (FrameSystem* s : systems_) contain("layout", [&] { s->afterSetUps(*this); });
  for (FrameSystem* s : systems_) contain("input dispatch", [&] { s->dispatchInput(*this); });

  collectTicking(scratch_, false);
  for (Component* c : scratch_)
    if (!c->destroying_ && c->object().activeInHierarchy()) contain(c, "tick", [c] { c->tick(); });
  runRoutines(false);
  collectTicking(scratch_, true);
  for (Component* c : scratch_)
    if (!c->destroying_ && c->object().activeInHierarchy())
      contain(c, "late tick", [c] { c->lateTick(); });

  for (FrameSystem* s : systems_) contain("layout", [&] { s->beforeDraw(*this); });
  for (FrameSystem* s : systems_) contain("drawing", [&] { s->draw(*this); });
  inEndOfFrame_ = true;
  runRoutines(true);
  inEndOfFrame_ = false;
  sweepDestroyed();
  performStageLoad();
}

// ---- when the next frame is due ----

void World::requestFrameIn(double seconds) {
  const double by = time_ + (std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0);
  if (!frameRequestedBy_ || by < *frameRequestedBy_) frameRequestedBy_ = by;
}

std::optional<double> World::nextFrameDue() const {
  if (pendingStage_) return time_;
  // What waits behind a screen in front does not run, so it wants no frame.
  for (const auto& w : pendingSetUps_)
    if (const Component* c = w.get(); c != nullptr && !c->destroying_ && !c->setUpDone_ &&
                                      c->object().activeInHierarchy() && runsNow(c->object()))
      return time_;
  for (const FrameSystem* s : systems_)
    if (s->wantsNextFrame(*this)) return time_;
  std::optional<double> due = frameRequestedBy_;
  for (const auto& w : withRoutines_) {
    const Component* c = w.get();
    if (c == nullptr || !runsNow(c->object())) continue;
    for (const auto& r : c->routines_) {
      if (r->cancelled || r->routine.done()) continue;
      if (r->routine.promise().wait != WaitKind::Seconds) return time_;
      if (!due || r->wakeTime < *due) due = r->wakeTime;
    }
  }
  if (due && *due < time_) return time_;
  return due;
}

void World::passIdleTime(double seconds) {
  if (std::isfinite(seconds) && seconds > 0) time_ += seconds;
}

void World::runPendingSetUps() {
  setUpsThisFrame_ = 0;
  for (int round = 0; round < kMaxSetUpRounds && !pendingSetUps_.empty(); ++round) {
    auto batch = std::move(pendingSetUps_);
    pendingSetUps_.clear();
    pruneDead(batch);
    std::stable_sort(batch.begin(), batch.end(),
                     [](const auto& a, const auto& b) { return a->setUpOrder < b->setUpOrder; });
    std::vector<Weak<Component>> waiting;
    for (auto& w : batch) {
      Component* c = w.get();
      if (c == nullptr || c->destroying_ || c->setUpDone_) continue;
      if (!c->object().activeInHierarchy() || !runsNow(c->object())) {
        waiting.push_back(w);
        continue;
      }
      c->setUpDone_ = true;
      tickersStale_ = true;
      ++setUpsThisFrame_;
      contain(c, "set-up", [&] { c->setUp(); });
    }
    const bool madeMore = !pendingSetUps_.empty();
    pendingSetUps_.insert(pendingSetUps_.begin(), waiting.begin(), waiting.end());
    if (!madeMore) break;
  }
}

void World::refreshTickers() {
  if (!tickersStale_) return;
  tickersStale_ = false;
  tickers_.clear();
  walk(roots_, true, [&](DisplayObject& o) {
    for (const auto& c : o.components_)
      if (c->setUpDone_ && !c->destroying_ && (c->ticks_ || c->lateTicks_)) tickers_.push_back(c.get());
    return true;
  });
}

// What ticks now: active, not going, and (for this phase) not yet found to do nothing. Entries
// that are gone or do nothing in either phase leave the list on the way.
void World::collectTicking(std::vector<Component*>& out, bool late) {
  refreshTickers();
  out.clear();
  std::erase_if(tickers_, [&](Component* c) {
    if (c->destroying_ || !(c->ticks_ || c->lateTicks_)) return true;
    if ((late ? c->lateTicks_ : c->ticks_) && c->object().activeInHierarchy() && !c->object().destroying_ &&
        runsNow(c->object()))
      out.push_back(c);
    return false;
  });
}

// Every component is retired before it is freed, so the list never names a freed one.
void World::dropRetiredTickers() {
  std::erase_if(tickers_, [](const Component* c) { return c->retired_; });
}

void World::runRoutines(bool endOfFrame) {
  const auto owners = withRoutines_;
  for (const auto& w : owners) {
    Component* c = w.get();
    if (c == nullptr || !runsNow(c->object())) continue;
    for (std::size_t i = 0; i < c->routines_.size(); ++i) {
      Component::RunningRoutine& r = *c->routines_[i];
      if (r.cancelled || r.routine.done() || frameCount_ < r.notBeforeFrame) continue;
      const WaitKind kind = r.routine.promise().wait;
      if ((kind == WaitKind::EndOfFrame) != endOfFrame) continue;
      if (kind == WaitKind::Seconds && time_ + kTimeEpsilon < r.wakeTime) continue;
      c->stepRoutine(r);
    }
    c->pruneRoutines();
  }
  std::erase_if(withRoutines_, [](const Weak<Component>& w) { return !w || w->routines_.empty(); });
}

void World::collectComponents(DisplayObject& o, std::vector<Weak<Component>>& out) {
  auto collect = [&](DisplayObject& d) {
    for (auto& c : d.components_) out.emplace_back(c.get());
    return true;
  };
  walkFrom(o, true, collect);
}

// The one way a component leaves: its routines stop, then destroyed() runs if created() did, once.
// The list is of weak references taken before the first call, since each call may make, move or
// destroy objects.
void World::retire(const std::vector<Weak<Component>>& dying) {
  for (const auto& w : dying) {
    Component* c = w.get();
    if (c == nullptr || c->retired_) continue;
    c->retired_ = true;
    c->destroying_ = true;
    c->stopAllRoutines();
    if (c->createdDone_) contain(c, "destroyed", [c] { c->destroyed(); });
  }
}

void World::sweepDestroyed() {
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    const auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    retire(components);
    dropRetiredTickers();
    for (const auto& w : components)
      if (Component* c = w.get()) std::erase_if(c->object().components_, [c](const auto& p) { return p.get() == c; });
    structureChanged();
    // Every doomed object is retired before any is freed, so a destroyed() still reaches the others.
    const auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    std::vector<Weak<Component>> dying;
    for (const auto& w : objects)
      if (DisplayObject* o = w.get()) collectComponents(*o, dying);
    retire(dying);
    dropRetiredTickers();
    for (const auto& w : objects)
      if (DisplayObject* o = w.get()) o->detach();  // the object and its subtree are freed here
  }
}

}  // namespace engine
