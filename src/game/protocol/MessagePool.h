#pragma once
// Recycles the memory of message objects: a reply stream of small packets would otherwise pay a
// heap allocation per packet. Every message is still constructed fresh; only its storage (and
// that of its shared_ptr control block) is reused. Single-threaded, like the receive loop.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace protocol {

template <class T>
class MessagePool {
public:
    using value_type = T;
    // Blocks kept per type; more are returned to the heap.
    static constexpr size_t MAX_CACHED = 256;

    MessagePool() = default;
    template <class U>
    MessagePool(const MessagePool<U>&) {}

    T* allocate(size_t n) {
        if (n == 1) {
            auto& list = cache();
            if (!list.empty()) {
                void* p = list.back();
                list.pop_back();
                return static_cast<T*>(p);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, size_t n) {
        if (n == 1) {
            auto& list = cache();
            if (list.size() < MAX_CACHED) {
                list.push_back(p);
                return;
            }
        }
        ::operator delete(p, std::align_val_t{alignof(T)});
    }

    // Makes a T whose storage comes from the pool.
    template <class... A>
    static std::shared_ptr<T> make(A&&... args) {
        return std::allocate_shared<T>(MessagePool<T>{}, std::forward<A>(args)...);
    }

    template <class U>
    bool operator==(const MessagePool<U>&) const {
        return true;
    }

private:
    // Never destroyed, so that messages released during shutdown still find their list.
    static std::vector<void*>& cache() {
        static auto* list = new std::vector<void*>();
        return *list;
    }
};

}  // namespace protocol
