# Shared part of the MinGW-w64 toolchain files: the -posix compilers (the -win32 ones lack
# std::thread), windres, and a fully static runtime so no MinGW DLL has to ship.
set(CMAKE_C_COMPILER ${ZT_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZT_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZT_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZT_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
# The Wine emulator that runs the tests is set in the top CMakeLists.txt, with the build's prefix.
