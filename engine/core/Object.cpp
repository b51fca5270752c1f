/*
 * Gives each Object a slot in a growing table and moves the slot's generation on at death, which
 * is how an ObjectRef tells that its object is gone. The detail functions at the end hold the
 * notes of a clone in progress: copied handles and original-to-copy pairs, used once and then
 * cleared.
 */
#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Both count slot 0, so the first TakeSlot finds the table full, allocates 1024 entries and
// returns slot 1.
uint32_t slotCount = 1;
uint32_t slotCapacity = 1;
std::vector<uint32_t>& FreeSlots() {
  // Never freed: objects may be destroyed from static destructors at exit.
  static auto* free = new std::vector<uint32_t>();
  return *free;
}
int nextInstanceId = 1;

// Wraps from 0xFFFFFFFF to 1, skipping 0, the generation of an empty reference.
uint32_t NextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

// Takes a slot from the free list or the end of the table, growing it when full. The old
// table is dropped at once: nothing keeps a pointer into it beyond one read.
uint32_t TakeSlot() {
  auto& free = FreeSlots();
  if (!free.empty()) {
    uint32_t slot = free.back();
    free.pop_back();
    return slot;
  }
  if (slotCount == slotCapacity) {
    const uint32_t capacity = slotCapacity * 2 < 1024 ? 1024 : slotCapacity * 2;
    auto* grown = new detail::ObjectSlot[capacity];
    for (uint32_t i = 0; i < slotCount; ++i) grown[i] = detail::objectSlots[i];
    // The initial table is a static object, not from new, so it must not be deleted.
    if (detail::objectSlots != &detail::objectSlotZero) delete[] detail::objectSlots;
    detail::objectSlots = grown;
    slotCapacity = capacity;
  }
  detail::objectSlots[slotCount].generation = 1;
  return slotCount++;
}

}  // namespace

Object::Object() : slot_(TakeSlot()), instanceId_(nextInstanceId++) {
  detail::ObjectSlot& s = detail::objectSlots[slot_];
  s.object = this;
  generation_ = s.generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  detail::ObjectSlot& s = detail::objectSlots[slot_];
  s.object = nullptr;
  // Moves on only if MarkDead has not: marked dead at generation 5, the slot is already at 6 and
  // stays there for the next object.
  if (s.generation == generation_) s.generation = NextGeneration(s.generation);
  FreeSlots().push_back(slot_);
}

bool Object::IsAlive() const { return detail::objectSlots[slot_].generation == generation_; }

void Object::MarkDead() {
  detail::ObjectSlot& s = detail::objectSlots[slot_];
  if (s.generation == generation_) s.generation = NextGeneration(s.generation);
}

ObjectRef::ObjectRef(const Object* o) {
  if (o) {
    slot_ = o->slot_;
    generation_ = o->generation_;
  }
}

namespace detail {
namespace {
struct CloneNotes {
  // Keyed by the handle's address, so one assigned twice is remapped once.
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
  // The remap functions look up the copies, so both maps are cleared only afterwards. A handle to
  // an object outside the subtree finds no copy and stays as it is.
  for (auto& [handle, remap] : n.handles) remap(handle);
  n.handles.clear();
  n.copies.clear();
}
}  // namespace detail

}  // namespace engine
