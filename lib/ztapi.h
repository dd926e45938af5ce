// ztapi.h - how the class library's classes are exported and imported.
// ztsched.exe and ztlib.dll build the classes with ZTLIB_EXPORTS; a sibling program that
// includes these headers and links ztlib.dll's import library gets them imported.
#pragma once

#if defined(_WIN32)
#if defined(ZTLIB_EXPORTS)
#define ZT_API __declspec(dllexport)
#elif defined(ZTLIB_STATIC)
#define ZT_API
#else
#define ZT_API __declspec(dllimport)
#endif
#else
#define ZT_API
#endif
