#pragma once
// What the shared libraries show to their users. Everything else stays inside
// the library (it is built with hidden visibility): a class or function that
// the program or the tests call carries TOL_API.
#if defined(__GNUC__)
#define TOL_API __attribute__((visibility("default")))
#else
#define TOL_API
#endif
