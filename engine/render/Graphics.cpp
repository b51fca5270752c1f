#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstring>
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
  std::vector<Renderer*> renderers;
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
};

State& S() {
  static State s;
  return s;
}

bool Draws(const Renderer* r) { return r->IsActiveAndEnabled(); }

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

// The same matrix as Transform::LocalToWorldMatrix, built straight from the quaternion
// (drawing takes one per renderer per frame, so it is on the hot path).
Matrix4x4 LocalMatrix(const Transform* t) {
  const Quaternion q = t->LocalRotation();
  const Vector3 s = t->LocalScale();
  const Vector3 p = t->LocalPosition();
  Matrix4x4 r;
  if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
  } else {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1][0] = 2 * (xy + wz) * s.x;
    r.m[2][0] = 2 * (xz - wy) * s.x;
    r.m[0][1] = 2 * (xy - wz) * s.y;
    r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    r.m[2][1] = 2 * (yz + wx) * s.y;
    r.m[0][2] = 2 * (xz + wy) * s.z;
    r.m[1][2] = 2 * (yz - wx) * s.z;
    r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  }
  r.m[0][3] = p.x;
  r.m[1][3] = p.y;
  r.m[2][3] = p.z;
  return r;
}

Matrix4x4 WorldMatrix(const Transform* t) {
  Matrix4x4 m = LocalMatrix(t);
  // Bounded by the hierarchy's depth (SetParent refuses cycles).
  for (const Transform* p = t->Parent(); p; p = p->Parent()) m = LocalMatrix(p) * m;
  return m;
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
  // One pass over the renderers gathers what culling and sorting need into a compact
  // list, so the camera loops below touch no scattered objects.
  s.items.clear();
  for (Renderer* r : s.renderers) {
    r->drawnThisFrame_ = false;
    if (!Draws(r)) continue;
    r->frameMatrix_ = WorldMatrix(r->transform);
    if (r->ownerId_ == 0) {
      r->owner_ = Handle<GameObject>(r->gameObject);
      r->ownerId_ = r->gameObject->InstanceId();
    }
    r->PrepareFrame();
    State::Item item;
    if (!r->Bounds(item.min, item.max)) continue;
    item.renderer = r;
    item.layer = r->gameObject->Layer();
    item.key = PrimaryKey(0, r->sortingLayer_, r->sortingOrder_, r->frameMatrix_.m[2][3]);
    s.items.push_back(item);
  }
  // First what each camera shows and in which order, then the commands in that order,
  // so each is written once, in place.
  s.keys.clear();
  for (size_t ci = 0; ci < cams.size(); ++ci) {
    const CameraView view = cams[ci]->View();
    out.cameras.push_back(view);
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

  // Visibility changes, told after the list is complete; a listener may destroy objects
  // or make renderers, so the registry is not walked while they run.
  std::vector<Handle<Renderer>> leaving;
  for (Renderer* r : s.renderers) {
    if (r->visible_ && !r->drawnThisFrame_) leaving.emplace_back(r);
    r->visible_ = r->drawnThisFrame_;
  }
  for (auto& h : leaving) {
    if (Renderer* r = h.Get()) r->becameInvisible.Invoke();
  }
}

bool Graphics::IsVisibleToSomeCamera(const Renderer* renderer) { return renderer && renderer->IsVisible(); }

void Graphics::SetOverlayRecorder(OverlayRecorder recorder) { S().overlay = recorder; }

void Graphics::Add(Camera* c) { S().cameras.push_back(c); }
void Graphics::Remove(Camera* c) { std::erase(S().cameras, c); }
void Graphics::Add(Renderer* r) { S().renderers.push_back(r); }
void Graphics::Remove(Renderer* r) {
  auto& v = S().renderers;
  // Most removals are of recent renderers (effects), so search from the back.
  for (size_t i = v.size(); i-- > 0;) {
    if (v[i] == r) {
      v.erase(v.begin() + static_cast<long>(i));
      return;
    }
  }
}
uint64_t Graphics::NextSerial() { return S().nextSerial++; }
const std::vector<Camera*>& Graphics::Cameras() { return S().cameras; }

}  // namespace engine
