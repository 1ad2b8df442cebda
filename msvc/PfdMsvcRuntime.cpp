// The few pieces of a C++ runtime that pfdlayout.dll needs when it is built for
// the Microsoft C++ ABI without the Visual C++ runtime (cmake/
// clang-msvc-x86_64.cmake).  The DLL then imports only the Universal C Runtime,
// which every Windows 10 and later has, through mingw-w64's import library.
// Compiled into that build alone; nothing here is exported.
#include <cstddef>
#include <new>

extern "C" {
void* malloc(std::size_t size);
void free(void* block);
void abort(void);

// Marks an image that uses floating point; the compiler refers to it from
// every object that does, and the Visual C++ runtime would define it.
int _fltused = 0;

// The import library has these maths functions only as import slots
// (__imp_ names): the forwarders give the library's calls their plain names.
extern double (*__imp_sqrt)(double);
extern double (*__imp_exp)(double);
extern double (*__imp_log)(double);
extern double (*__imp_pow)(double, double);
extern double (*__imp_ldexp)(double, int);
double sqrt(double x) { return __imp_sqrt(x); }
double exp(double x) { return __imp_exp(x); }
double log(double x) { return __imp_log(x); }
double pow(double x, double y) { return __imp_pow(x, y); }
double ldexp(double x, int e) { return __imp_ldexp(x, e); }
}

// The stack probe the compiler calls before a frame of more than a page: it
// touches every page from the stack pointer down to the new frame's end, in
// order, so that Windows can grow the stack one guard page at a time.  Called
// with the frame's size in rax; keeps every register (the caller moves the
// stack pointer itself).
__asm__(
    ".text\n"
    ".globl __chkstk\n"
    "__chkstk:\n"
    "    pushq %rcx\n"
    "    pushq %rax\n"
    "    leaq 24(%rsp), %rcx\n"  // the stack pointer of the caller
    "1:  cmpq $0x1000, %rax\n"
    "    jb 2f\n"
    "    subq $0x1000, %rcx\n"
    "    orq $0, (%rcx)\n"
    "    subq $0x1000, %rax\n"
    "    jmp 1b\n"
    "2:  subq %rax, %rcx\n"
    "    orq $0, (%rcx)\n"
    "    popq %rax\n"
    "    popq %rcx\n"
    "    ret\n");

// The standard containers that the clear router's indexes use report a size
// they cannot hold through these, which the C++ runtime would define to
// throw; without exceptions they end the process, as a failed new does.
namespace std {
void __throw_length_error(const char*) { abort(); }
void __throw_bad_array_new_length() { abort(); }
void __throw_bad_alloc() { abort(); }
}  // namespace std

// The library allocates with new (std::nothrow) and frees with delete; the
// plain forms abort where they would throw, since nothing here catches.
namespace std {
const nothrow_t nothrow{};
}

void* operator new(std::size_t size) {
    void* p = malloc(size != 0 ? size : 1);
    if (p == nullptr) abort();
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return malloc(size != 0 ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return malloc(size != 0 ? size : 1);
}
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, std::size_t) noexcept { free(p); }
void operator delete[](void* p, std::size_t) noexcept { free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { free(p); }
