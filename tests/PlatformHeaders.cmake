# cmake -DROOT=<checkout> -P PlatformHeaders.cmake
#
# Fails on a file outside the platform folders (src/base/platform/ and
# tests/support/platform/) that includes a header of an operating system:
# POSIX, Linux, Windows or CUPS. Everything else reaches the system through
# Qt, the standard library or the platform layer.
cmake_minimum_required(VERSION 3.25)

set(folders src tests fuzz bench)
set(platform_folders "^(src/base/platform|tests/support/platform)/")
# Headers by name, and folders of headers.
set(system_headers
    unistd.h fcntl.h signal.h csignal dirent.h dlfcn.h netdb.h poll.h pwd.h grp.h sched.h
    spawn.h termios.h syslog.h libgen.h utime.h
    windows.h io.h direct.h process.h tchar.h shellapi.h shlobj.h shlwapi.h fileapi.h
    handleapi.h processthreadsapi.h errhandlingapi.h synchapi.h ntdef.h ntstatus.h)
set(system_header_pattern "^(sys|netinet|arpa|linux|cups|mach)/|^win[a-z0-9]*\\.h$")

set(violations)
set(count 0)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        math(EXPR count "${count} + 1")
        if(source MATCHES "${platform_folders}")
            continue()
        endif()
        file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header
                   "${line}")
            string(TOLOWER "${header}" header)
            if(header IN_LIST system_headers OR header MATCHES "${system_header_pattern}")
                list(APPEND violations "${source}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "System headers outside the platform folders:\n  ${text}")
endif()
message(STATUS "${count} sources include no system header outside the platform folders")
