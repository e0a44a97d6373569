#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// The base of what is held through `Ref` and `Weak`. Main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() { ++holders_; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int holders_ = 0;
    std::shared_ptr<bool> alive_;
};

/// A strong handle: keeps its object alive. It is made from, and reads as, a plain pointer.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : object_(other.object_) {
        if (object_) object_->retain();
    }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    // Held as the base, so that a header can have a handle to a class that it only declares.
    Counted* object_ = nullptr;
};

/// A weak handle: turns null when its object is gone.
template <class T>
class Weak final {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object_ ? object_->aliveFlag() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return alive_ && *alive_ ? static_cast<T*>(object_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Counted* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Holds the object until the current step has ended.
void keepForThisStep(Counted* object);

}  // namespace engine
