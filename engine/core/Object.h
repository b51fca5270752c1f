#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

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
  Object* Get() const;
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

// A typed generation-checked reference. T may be an Object subclass or an interface
// implemented by one (the pointer stays valid exactly as long as its owner lives).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) { Set(p); }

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
  ObjectRef ref_;
  T* ptr_ = nullptr;
};

// True when o is set and not destroyed: the game's "missing" test, inverted.
template <class T>
bool IsLive(const Handle<T>& h) {
  return static_cast<bool>(h);
}

}  // namespace engine
