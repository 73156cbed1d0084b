# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads,
# which std::thread and Qt need). Used for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRAV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRAV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRAV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BRAV_MINGW_TRIPLET}-windres)

# Debian's mingw-w64 libraries, and the Windows builds of other libraries
# that scripts/windows makes (BRAV_WINDOWS_LIBRARIES, a list of prefixes).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${BRAV_MINGW_TRIPLET} ${BRAV_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under Wine (scripts/windows sets up its prefix and paths).
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
