// An allocator for a node-based container (std::map, std::set, std::list)
// that keeps the nodes given back for the next ones: a container whose size
// rises and falls allocates only when it grows past its largest size yet.
// The nodes are freed with the pool, which must outlive the container (declare
// it first). Not for threads; allocations of more than one node at a time, or
// of another size than the first, go to the heap as usual.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        for (void* node : owned_) ::operator delete(node, std::align_val_t(node_align_));
    }

    void* take(std::size_t bytes, std::size_t align) {
        if (node_bytes_ == 0) {
            node_bytes_ = bytes;
            node_align_ = align;
        }
        if (bytes != node_bytes_ || align != node_align_) return ::operator new(bytes, std::align_val_t(align));
        if (free_.empty()) {
            owned_.push_back(::operator new(bytes, std::align_val_t(align)));
            return owned_.back();
        }
        void* node = free_.back();
        free_.pop_back();
        return node;
    }
    std::size_t nodes_made() const { return owned_.size(); }

    void give_back(void* node, std::size_t bytes, std::size_t align) {
        if (bytes != node_bytes_ || align != node_align_) return ::operator delete(node, std::align_val_t(align));
        free_.push_back(node);
    }

private:
    std::size_t node_bytes_ = 0, node_align_ = 0;
    std::vector<void*> owned_;  // every node made, for the destructor
    std::vector<void*> free_;   // those given back
};

template <class T>
class NodePoolAllocator {
public:
    using value_type = T;

    explicit NodePoolAllocator(NodePool& pool) : pool_(&pool) {}
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>& other) : pool_(other.pool()) {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        return static_cast<T*>(pool_->take(sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n != 1) return ::operator delete(p, std::align_val_t(alignof(T)));
        pool_->give_back(p, sizeof(T), alignof(T));
    }
    NodePool* pool() const { return pool_; }

    template <class U>
    bool operator==(const NodePoolAllocator<U>& other) const {
        return pool_ == other.pool();
    }

private:
    NodePool* pool_;
};

}  // namespace engine
