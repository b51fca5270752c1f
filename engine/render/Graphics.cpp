#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

struct State {
  std::vector<Camera*> cameras;
  // The renderers that may draw, in creation (serial) order: every enabled renderer on an
  // object active in the hierarchy is here, with some that stopped drawing since the last
  // frame (dropped at the next one). A destroyed renderer leaves a null renderer behind.
  struct Listed {
    uint64_t serial;
    Renderer* renderer;
  };
  std::vector<Listed> listed;
  // Renderers that may have started drawing since the last frame, in any order.
  std::vector<Listed> joining;
  std::vector<Listed> merged;
  // Dropped from the list this frame while visible: they become invisible.
  std::vector<Renderer*> dropped;
  uint64_t nextSerial = 1;
  // The engine hooked, and a token its hook holds: once that engine (and so the hook)
  // is gone the token expires, even if a new engine lands at the same address.
  const Engine* hookedEngine = nullptr;
  std::weak_ptr<int> hookToken;
  DrawList last;
  Graphics::OverlayRecorder overlay = nullptr;
  bool recording = true;
  struct Item {
    Renderer* renderer;  // valid for this call: nothing is freed while recording
    Vector2 min, max;
    int layer;
    uint64_t key;
  };
  std::vector<Item> items;
  struct Key {
    uint64_t primary;
    uint32_t index;  // into items, which follow creation order
    uint32_t camera;
  };
  std::vector<Key> keys;
  std::vector<Key> scratch;
  // With the list off, a renderer that neither moved nor changed keeps last frame's answer
  // while the cameras see the same: the round counts frames of unchanged views.
  uint32_t cullRound = 0;
  bool roundOpen = false;
  std::vector<CameraView> culledViews;
};

// Whether two views cull alike.
bool SameCulling(const CameraView& a, const CameraView& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.orthographicSize == b.orthographicSize &&
         a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.cullingMask == b.cullingMask;
}

State& S() {
  static State s;
  return s;
}

bool Draws(const Renderer* r) { return GameObject::IsActiveAndEnabled(*r); }

// Least-significant-digit radix sort on the 64-bit primary key, a byte a pass; passes
// whose byte is the same in every key are skipped (camera and layer mostly are).
void RadixSortStable(std::vector<State::Key>& keys, std::vector<State::Key>& scratch) {
  const size_t n = keys.size();
  if (n < 2) return;
  scratch.resize(n);
  uint64_t all = 0, any = ~uint64_t{0};
  for (const auto& k : keys) {
    all |= k.primary;
    any &= k.primary;
  }
  const uint64_t varying = all ^ any;  // bits that differ somewhere
  std::vector<State::Key>* from = &keys;
  std::vector<State::Key>* to = &scratch;
  for (int shift = 0; shift < 64; shift += 8) {
    if (((varying >> shift) & 0xFF) == 0) continue;
    size_t count[257] = {};
    for (const auto& k : *from) ++count[((k.primary >> shift) & 0xFF) + 1];
    for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
    for (const auto& k : *from) (*to)[count[(k.primary >> shift) & 0xFF]++] = k;
    std::swap(from, to);
  }
  if (from != &keys) keys.swap(*from);
}

// A key whose order is the draw order; ties keep the order renderers were listed in,
// which is their creation order. Sorting orders are clamped to 16 bits.
uint64_t PrimaryKey(int camera, int sortingLayer, int sortingOrder, float z) {
  if (z == 0.0f) z = 0.0f;  // -0 sorts with 0
  uint32_t zbits;
  std::memcpy(&zbits, &z, sizeof zbits);
  // Map the float to an unsigned order, then invert it: higher z sorts first.
  zbits = (zbits & 0x80000000u) ? ~zbits : (zbits | 0x80000000u);
  zbits = ~zbits;
  const uint64_t cam = static_cast<uint64_t>(std::clamp(camera, 0, 255));
  const uint64_t layer = static_cast<uint64_t>(std::clamp(sortingLayer, 0, 255));
  const uint64_t order = static_cast<uint64_t>(std::clamp(sortingOrder, -32768, 32767) + 32768);
  return cam << 56 | layer << 48 | order << 32 | zbits;
}

}  // namespace

void Graphics::EnsureInstalled() {
  if (!Engine::HasCurrent()) return;
  State& s = S();
  const Engine* e = &Engine::Current();
  if (s.hookedEngine == e && !s.hookToken.expired()) return;
  auto token = std::make_shared<int>(0);
  s.hookToken = token;
  s.hookedEngine = e;
  Engine::AddPhaseHook(Engine::Phase::Draw, [token] { Graphics::Record(); });
}

const DrawList& Graphics::LastDrawList() { return S().last; }

void Graphics::SetDrawListRecording(bool on) { S().recording = on; }
bool Graphics::DrawListRecording() { return S().recording; }

void Graphics::Record() {
  State& s = S();
  DrawList& out = s.last;
  out.frame = Engine::HasCurrent() ? Time::FrameCount() : 0;
  out.cameras.clear();
  out.screenWidth = Screen::Width();
  out.screenHeight = Screen::Height();

  std::vector<Camera*> cams = Camera::AllCameras();
  for (Camera* c : cams) out.cameras.push_back(c->View());
  // A new round whenever the views cull otherwise than in the last round, or the list was
  // recorded since (recorded frames do not keep the rounds' answers).
  bool sameViews = !s.recording && s.roundOpen && s.culledViews.size() == out.cameras.size();
  for (size_t i = 0; sameViews && i < out.cameras.size(); ++i)
    sameViews = SameCulling(s.culledViews[i], out.cameras[i]);
  if (s.recording) {
    s.roundOpen = false;
  } else if (!sameViews) {
    s.cullRound = s.cullRound == UINT32_MAX ? 1 : s.cullRound + 1;
    s.culledViews = out.cameras;
    s.roundOpen = true;
  }
  if (!s.joining.empty()) {
    std::sort(s.joining.begin(), s.joining.end(),
              [](const State::Listed& a, const State::Listed& b) { return a.serial < b.serial; });
    s.merged.clear();
    std::merge(s.listed.begin(), s.listed.end(), s.joining.begin(), s.joining.end(), std::back_inserter(s.merged),
               [](const State::Listed& a, const State::Listed& b) { return a.serial < b.serial; });
    s.listed.swap(s.merged);
    s.joining.clear();
  }
  // One pass over the renderers that may draw gathers what culling and sorting need into a
  // compact list, so the camera loops below touch no scattered objects; those that stopped
  // drawing leave the list here.
  s.items.clear();
  s.dropped.clear();
  size_t kept = 0;
  for (size_t i = 0; i < s.listed.size(); ++i) {
    Renderer* r = s.listed[i].renderer;
    if (!r) continue;
    r->drawnThisFrame_ = false;
    if (!Draws(r)) {
      r->listed_ = false;
      r->culledRound_ = 0;
      if (r->visible_) s.dropped.push_back(r);
      continue;
    }
    s.listed[kept++] = s.listed[i];
    // The matrix and what is worked out from it are taken again only after the placement
    // (or, for the renderer's shape, its own values) changed.
    const Transform* t = r->transform;
    const bool placed = r->preparedFor_ == t && r->preparedVersion_ == t->WorldVersion();
    if (!placed) {
      r->frameMatrix_ = t->LocalToWorldMatrix();
      r->preparedFor_ = t;
      r->preparedVersion_ = t->WorldVersion();
    }
    if (r->ownerId_ == 0) {
      r->owner_ = Handle<GameObject>(r->gameObject);
      r->ownerId_ = r->gameObject->InstanceId();
    }
    const bool changed = !placed || r->shapeChanged_ || r->PreparesEveryFrame();
    if (changed) {
      r->shapeChanged_ = false;
      r->PrepareFrame();
    }
    if (!s.recording) {
      // Only the visibility is wanted: no keys, and no culling again for a renderer that
      // stayed as it was before views that stayed as they were.
      const int layer = r->gameObject->Layer();
      if (!changed && r->culledRound_ == s.cullRound && r->culledLayer_ == layer) {
        r->drawnThisFrame_ = r->visible_;
        continue;
      }
      r->culledRound_ = s.cullRound;
      r->culledLayer_ = layer;
      Vector2 lo, hi;
      if (!r->Bounds(lo, hi)) continue;
      for (const CameraView& view : out.cameras) {
        if (layer >= 0 && layer < 32 && (view.cullingMask & (1 << layer)) == 0) continue;
        if (view.Overlaps(lo, hi)) {
          r->drawnThisFrame_ = true;
          break;
        }
      }
      continue;
    }
    State::Item item;
    if (!r->Bounds(item.min, item.max)) continue;
    item.renderer = r;
    item.layer = r->gameObject->Layer();
    item.key = PrimaryKey(0, r->sortingLayer_, r->sortingOrder_, r->frameMatrix_.m[2][3]);
    s.items.push_back(item);
  }
  s.listed.resize(kept);
  // First what each camera shows and in which order, then the commands in that order,
  // so each is written once, in place.
  s.keys.clear();
  for (size_t ci = 0; ci < cams.size(); ++ci) {
    const CameraView& view = out.cameras[ci];
    const uint64_t cam = static_cast<uint64_t>(std::min<size_t>(ci, 255)) << 56;
    for (size_t i = 0; i < s.items.size(); ++i) {
      const State::Item& it = s.items[i];
      if (it.layer >= 0 && it.layer < 32 && (view.cullingMask & (1 << it.layer)) == 0) continue;
      if (!view.Overlaps(it.min, it.max)) continue;
      s.keys.push_back({cam | it.key, static_cast<uint32_t>(i), static_cast<uint32_t>(ci)});
    }
  }
  // Draw order: camera, sorting layer, sorting order, farther (higher z) first, then
  // creation order (the order renderers were listed in).
  // The keys were listed in creation order, so a stable sort on the primary key alone
  // keeps ties in that order.
  out.BeginRecording();
  if (s.recording) {
    RadixSortStable(s.keys, s.scratch);
    for (const auto& k : s.keys) {
      Renderer* r = s.items[k.index].renderer;
      r->Record(static_cast<int>(k.camera), out);
      r->drawnThisFrame_ = true;
    }
    if (s.overlay) s.overlay(out);
  } else {
    for (const auto& k : s.keys) s.items[k.index].renderer->drawnThisFrame_ = true;
  }
  out.FinishRecording();

  // Visibility changes, told after the list is complete, in creation order; a listener may
  // destroy objects or make renderers, so no list is walked while they run.
  std::vector<Handle<Renderer>> leaving;
  size_t d = 0;
  for (const State::Listed& e : s.listed) {
    Renderer* r = e.renderer;
    for (; d < s.dropped.size() && s.dropped[d]->serial_ < e.serial; ++d) leaving.emplace_back(s.dropped[d]);
    if (r->visible_ && !r->drawnThisFrame_) leaving.emplace_back(r);
    r->visible_ = r->drawnThisFrame_;
  }
  for (; d < s.dropped.size(); ++d) leaving.emplace_back(s.dropped[d]);
  for (Renderer* r : s.dropped) r->visible_ = false;
  s.dropped.clear();
  for (auto& h : leaving) {
    if (Renderer* r = h.Get()) r->becameInvisible.Invoke();
  }
}

bool Graphics::IsVisibleToSomeCamera(const Renderer* renderer) { return renderer && renderer->IsVisible(); }

void Graphics::SetOverlayRecorder(OverlayRecorder recorder) { S().overlay = recorder; }

void Graphics::Add(Camera* c) { S().cameras.push_back(c); }
void Graphics::Remove(Camera* c) { std::erase(S().cameras, c); }
void Graphics::Add(Renderer* r) {
  if (r->listed_) return;
  r->listed_ = true;
  State& s = S();
  // A new renderer has the highest serial so far: it goes straight to the end.
  if (s.listed.empty() || s.listed.back().serial < r->serial_) {
    s.listed.push_back({r->serial_, r});
  } else {
    s.joining.push_back({r->serial_, r});
  }
}
void Graphics::Remove(Renderer* r) {
  if (!r->listed_) return;
  r->listed_ = false;
  State& s = S();
  auto it = std::lower_bound(s.listed.begin(), s.listed.end(), r->serial_,
                             [](const State::Listed& e, uint64_t serial) { return e.serial < serial; });
  if (it != s.listed.end() && it->renderer == r) {
    it->renderer = nullptr;
    return;
  }
  for (auto& e : s.joining) {
    if (e.renderer == r) e.renderer = nullptr;
  }
}
uint64_t Graphics::NextSerial() { return S().nextSerial++; }
const std::vector<Camera*>& Graphics::Cameras() { return S().cameras; }

}  // namespace engine
