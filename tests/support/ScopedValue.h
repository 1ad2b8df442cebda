// Sets a library-wide value (CPfdGroup::searchStepDivisor, the current block
// list) for as long as the guard lives, and puts the former value back however
// the test leaves the scope, so that no test leaks a setting into the next.
#ifndef PFD_SCOPED_VALUE_H
#define PFD_SCOPED_VALUE_H

namespace pfdtest {

template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : target(variable), saved(variable) { target = value; }
    ~ScopedValue() { target = saved; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

    // Sets another value; the one saved at construction still comes back.
    void Set(T value) { target = value; }

private:
    T& target;
    T saved;
};

}  // namespace pfdtest

#endif
