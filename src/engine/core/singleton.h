#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace engine {

/// Runs when the director goes, after the scene has been taken down; the last one given runs first.
void atShutdown(std::function<void()> cleanUp);

/// Gives a class `getInstance()`: one object, made on first use, that lives as long as the director. In the
/// game that is the whole run; a test gets fresh ones with each new director. A node gets its `init()`.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) make();
        return instance_;
    }

private:
    static void make() {
        instance_ = new T();
        if constexpr (std::is_base_of_v<Counted, T>) {
            atShutdown([holder = Ref<T>(instance_)] { instance_ = nullptr; });
            instance_->init();
        } else {
            atShutdown([] { delete std::exchange(instance_, nullptr); });
        }
    }

    static inline T* instance_ = nullptr;
};

}  // namespace engine
