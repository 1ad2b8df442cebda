// Export macro and the aux id type shared by every public header.
#ifndef PFD_EXPORT_H
#define PFD_EXPORT_H

#include <stdint.h>

#if defined(_WIN32)
#if defined(PFDLAYOUT_BUILDING)
#define PFD_API __declspec(dllexport)
#else
#define PFD_API __declspec(dllimport)
#endif
#else
#define PFD_API __attribute__((visibility("default")))
#endif

// A host's id for a block, port or stream: an unsigned 32-bit number, 0 meaning
// none.  Hosts on 64-bit Windows see it as unsigned long, which is 32 bits wide
// there; elsewhere unsigned long is wider, so a fixed 32-bit type stands in.
#if defined(_WIN32)
typedef unsigned long PfdAuxId;
#else
typedef uint32_t PfdAuxId;
#endif

#endif
