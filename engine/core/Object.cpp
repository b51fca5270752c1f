#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  bool dead = true;
};

// Slot 0 is never handed out, so a zero handle is always empty.
std::vector<Slot>& Slots() {
  // Never freed: handles may be read from static destructors at exit.
  static auto* slots = new std::vector<Slot>(1);
  return *slots;
}
std::vector<uint32_t>& FreeSlots() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}
int nextInstanceId = 1;

}  // namespace

Object::Object() : instanceId_(nextInstanceId++) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  Slot& s = slots[slot_];
  s.object = this;
  s.dead = false;
  generation_ = s.generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  Slot& s = Slots()[slot_];
  s.object = nullptr;
  s.dead = true;
  // Generation 0 is reserved for "never set".
  if (++s.generation == 0) s.generation = 1;
  FreeSlots().push_back(slot_);
}

bool Object::IsAlive() const { return !Slots()[slot_].dead; }

void Object::MarkDead() { Slots()[slot_].dead = true; }

ObjectRef::ObjectRef(const Object* o) {
  if (o) {
    slot_ = o->slot_;
    generation_ = o->generation_;
  }
}

Object* ObjectRef::Get() const {
  if (generation_ == 0) return nullptr;
  const Slot& s = Slots()[slot_];
  return (s.generation == generation_ && !s.dead) ? s.object : nullptr;
}

namespace detail {
namespace {
struct CloneNotes {
  std::unordered_map<void*, void (*)(void*)> handles;
  std::unordered_map<const Object*, Object*> copies;
};
CloneNotes& Notes() {
  static auto* notes = new CloneNotes();
  return *notes;
}
}  // namespace

void NoteCopiedHandle(void* handle, void (*remap)(void*)) { Notes().handles[handle] = remap; }
void ForgetCopiedHandle(void* handle) { Notes().handles.erase(handle); }
Object* CopyOf(const Object* original) {
  if (!original) return nullptr;
  auto& copies = Notes().copies;
  auto it = copies.find(original);
  return it == copies.end() ? nullptr : it->second;
}
void NoteCopy(const Object* original, Object* copy) { Notes().copies[original] = copy; }
void RemapNotedHandles() {
  CloneNotes& n = Notes();
  for (auto& [handle, remap] : n.handles) remap(handle);
  n.handles.clear();
  n.copies.clear();
}
}  // namespace detail

}  // namespace engine
