#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An object that lives as long as a `Ref` points at it. Made by `make`, `autoreleased` or `create`, never on the
/// stack. The count is not atomic: an object belongs to one thread at a time.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int referenceCount() const { return m_references; }

private:
    template <class>
    friend class Ref;

    void retain() const { ++m_references; }
    void release() const;

    // Starts at one, which `make` adopts, so that a constructor may hand out references to its object.
    mutable int m_references = 1;
};

/// Keeps an object alive. Converts to and from a raw pointer, which only borrows.
/// `T` may be incomplete wherever the `Ref` is only declared, moved or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_object, other.m_counted) {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr))
    {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.m_object, other.m_counted) {}

    ~Ref()
    {
        if (m_counted)
            m_counted->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    template <class... Args>
    static Ref make(Args&&... args)
    {
        Ref made;
        made.m_counted = made.m_object = new T(std::forward<Args>(args)...);
        return made;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    template <class>
    friend class Ref;

    Ref(T* object, const RefCounted* counted) : m_object(object), m_counted(counted)
    {
        if (m_counted)
            m_counted->retain();
    }

    T* m_object = nullptr;
    const RefCounted* m_counted = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    return Ref<T>::make(std::forward<Args>(args)...);
}

/// Keeps `object` alive until the current step ends. Main thread only.
void autorelease(Ref<const RefCounted> object);

/// Lets go of all that was autoreleased. The director does this last in every step.
void drainAutoreleasePool();

/// A new object that lives until the current step ends, unless a parent or a `Ref` takes it by then.
template <class T, class... Args>
T* autoreleased(Args&&... args)
{
    const Ref<T> object = make<T>(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

/// Two-step construction: a new autoreleased object, or null when its `init(args...)` fails.
template <class T, class... Args>
T* create(Args&&... args)
{
    T* object = autoreleased<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
