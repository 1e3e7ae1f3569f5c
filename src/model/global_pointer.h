#pragma once
// Points a global pointer at an object for the object's lifetime.
//
// Each long-lived object is reached through a global pointer that its
// construction sets. A test may build a fresh instance: while it lives, the
// global pointer leads to it, and when it is destroyed (still being pointed
// at) the pointer goes back to the object it led to before.

template <class T>
class GlobalPointerGuard {
public:
    GlobalPointerGuard(T*& global, T* self) : global_(global), self_(self), previous_(global)
    {
        global_ = self_;
    }
    ~GlobalPointerGuard()
    {
        if (global_ == self_) global_ = previous_;
    }
    GlobalPointerGuard(const GlobalPointerGuard&) = delete;
    GlobalPointerGuard& operator=(const GlobalPointerGuard&) = delete;

private:
    T*& global_;
    T* self_;
    T* previous_;
};
