#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// One entry per object slot. The slot's generation equals its object's only while that
// object is alive; marking it dead or freeing it moves the generation on.
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 0;
};
// Slot 0 (never handed out) has generation 0, the one of an empty reference. Both are
// constant-initialised, so objects made by static initialisers find the table ready.
inline ObjectSlot objectSlotZero{};
inline ObjectSlot* objectSlots = &objectSlotZero;
}  // namespace detail

// Base of everything a handle can refer to (game objects, components, routines' owners).
//
// Every live object owns a slot in one table; a handle remembers the slot and its
// generation. Destroying an object marks its slot dead at once, so every handle to it
// reads as empty from that moment, even though the memory is released only at the end
// of the frame. A freed slot gets a new generation before reuse, so an old handle can
// never reach a newer object.
class Object {
 public:
  Object();
  // A copy is a new object with its own identity.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // Stable for the run and never reused; usable as a dictionary key.
  int InstanceId() const { return instanceId_; }
  // False once destruction was asked for (even before the end of the frame).
  bool IsAlive() const;

 protected:
  // Marks the slot dead so handles read as empty; the memory stays until deleted.
  void MarkDead();

 private:
  friend class ObjectRef;
  uint32_t slot_;
  uint32_t generation_;
  int instanceId_;
};

// An untyped generation-checked reference to an Object.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(const Object* o);

  // The object, or null when it was destroyed (or never set).
  Object* Get() const {
    const detail::ObjectSlot& s = detail::objectSlots[slot_];
    return s.generation == generation_ ? s.object : nullptr;
  }
  bool IsSet() const { return generation_ != 0; }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    slot_ = 0;
    generation_ = 0;
  }
  bool operator==(const ObjectRef& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

namespace detail {
// While Clone copies components, every handle copied is noted, so that the ones pointing
// into the copied subtree can be turned to the copies once the whole subtree exists.
inline bool noteCopiedHandles = false;
void NoteCopiedHandle(void* handle, void (*remap)(void*));
void ForgetCopiedHandle(void* handle);
// The copy made of an object of the subtree being cloned, or null.
Object* CopyOf(const Object* original);
void NoteCopy(const Object* original, Object* copy);
// Turns every noted handle that points into the subtree to the copy, then forgets both.
void RemapNotedHandles();
}  // namespace detail

// A typed generation-checked reference. T may be an Object subclass or an interface
// implemented by one (the pointer stays valid exactly as long as its owner lives).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) { Set(p); }
  Handle(const Handle& o) : ref_(o.ref_), ptr_(o.ptr_) {
    if (detail::noteCopiedHandles) detail::NoteCopiedHandle(this, &RemapCopied);
  }
  Handle& operator=(const Handle& o) {
    ref_ = o.ref_;
    ptr_ = o.ptr_;
    if (detail::noteCopiedHandles) detail::NoteCopiedHandle(this, &RemapCopied);
    return *this;
  }
  ~Handle() {
    if (detail::noteCopiedHandles) detail::ForgetCopiedHandle(this);
  }

  T* Get() const { return ref_.Get() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ref_.Reset();
    ptr_ = nullptr;
  }
  const ObjectRef& Ref() const { return ref_; }

 private:
  void Set(T* p) {
    ptr_ = p;
    if constexpr (std::is_base_of_v<Object, T>) {
      ref_ = ObjectRef(p);
    } else {
      ref_ = ObjectRef(p ? dynamic_cast<const Object*>(p) : nullptr);
      if (!ref_.IsSet()) ptr_ = nullptr;
    }
  }
  // A handle to an object of the cloned subtree now names that object's copy. The copy has
  // the same type as the original, so T lies at the same offset from the Object part; this
  // way T need not be a complete type wherever a handle is copied.
  static void RemapCopied(void* p) {
    auto* h = static_cast<Handle*>(p);
    Object* original = h->ref_.Get();
    Object* copy = detail::CopyOf(original);
    if (!copy || !h->ptr_) return;
    std::ptrdiff_t offset = reinterpret_cast<const char*>(h->ptr_) - reinterpret_cast<const char*>(original);
    h->ptr_ = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
    h->ref_ = ObjectRef(copy);
  }
  ObjectRef ref_;
  T* ptr_ = nullptr;
};

// True when o is set and not destroyed: the game's "missing" test, inverted.
template <class T>
bool IsLive(const Handle<T>& h) {
  return static_cast<bool>(h);
}

}  // namespace engine
