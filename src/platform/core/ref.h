#pragma once
// Weak handles. Objects and components are Tracked; a Ref reads as empty once
// its target is gone, and using an empty Ref throws EmptyRef, which the engine
// logs as an error against the object whose call-in it broke.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace qb {

class Tracked;

struct TrackedCell {
    Tracked* target = nullptr;
};

class Tracked {
public:
    Tracked() : cell_(std::make_shared<TrackedCell>(TrackedCell{this})) {}
    // A copy is a new thing: it gets its own cell, never the original's.
    Tracked(const Tracked&) : Tracked() {}
    // Assignment keeps this object's own cell, so it is safe on itself too.
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { cell_->target = nullptr; }

    const std::shared_ptr<TrackedCell>& cell() const { return cell_; }

private:
    std::shared_ptr<TrackedCell> cell_;
};

class EmptyRef : public std::runtime_error {
public:
    explicit EmptyRef(const char* what) : std::runtime_error(what) {}
};

class RefBase;

// While a template is copied, every Ref copied along is noted here, so that the
// copy's references to the template's own insides can be pointed at the copy's.
struct CloneContext {
    std::unordered_map<const Tracked*, Tracked*> map;
    std::vector<RefBase*> refs;
    static CloneContext*& current();
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Tracked* t) : cell_(t ? t->cell() : nullptr) {}
    RefBase(const RefBase& o) : cell_(o.cell_) { noteForClone(); }
    RefBase& operator=(const RefBase& o) {
        if (this != &o) cell_ = o.cell_;
        return *this;
    }
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    Tracked* tracked() const { return cell_ ? cell_->target : nullptr; }
    void reset() { cell_.reset(); }
    void retarget(Tracked* t) { cell_ = t ? t->cell() : nullptr; }

private:
    void noteForClone() {
        if (auto* ctx = CloneContext::current(); ctx && cell_) ctx->refs.push_back(this);
    }
    std::shared_ptr<TrackedCell> cell_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* t) : RefBase(toTracked(t)) {}
    Ref(T& t) : RefBase(toTracked(&t)) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(toTracked(o.get())) {}

    T* get() const { return static_cast<T*>(dynamic_cast<T*>(tracked())); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    T& deref() const {
        T* t = get();
        if (!t) throw EmptyRef("use of an empty reference");
        return *t;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    static Tracked* toTracked(T* t) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return t;
        } else {
            return dynamic_cast<Tracked*>(t);
        }
    }
};

}  // namespace qb
