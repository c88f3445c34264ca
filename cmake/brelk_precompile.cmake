# Precompiled headers: the system and test-framework headers every source of a target parses
# again (the standard library's containers and strings, <windows.h> and the COM and shell
# headers of the Win32 code, GoogleTest) are parsed once per target instead.
#
#   brelk_precompile(<target> library)
#       a library of the programs. Its sources under a win32/ folder get the standard and the
#       Windows headers; its portable sources get the standard headers in the unoptimised
#       builds only (native, fuzz): there parsing is a large share of their time, while with
#       -O3 it is a small one, and GCC 12's flow warnings (-Wstringop-overflow, an error here)
#       come out differently for a source whose headers come precompiled. A library that holds both
#       (on Windows builds, src/ui with src/ui/win32) keeps its Win32 sources in an object
#       library <target>_win32 of their own, which gets the Windows set, so the portable
#       sources never see <windows.h>.
#   brelk_precompile(<target> unit_tests)   native test program: standard headers, GoogleTest
#   brelk_precompile(<target> win32_tests)  Win32 test program: also the Windows headers
#
# Targets of fewer than three C++ sources are left alone: the header would cost more to build
# than it saves. BRELK_PRECOMPILE=OFF turns the whole thing off (to find a source that leans on
# a header it does not include itself).
option(BRELK_PRECOMPILE "Use precompiled headers" ON)

set(BRELK_PCH_STD
    <algorithm> <array> <chrono> <cstddef> <cstdint> <cstdio> <cstring> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <utility> <vector>)
set(BRELK_PCH_WINDOWS <windows.h> <ole2.h> <commctrl.h>)
set(BRELK_PCH_GTEST <gtest/gtest.h>)

function(brelk__pch target)
  set(headers)
  foreach(header IN LISTS ARGN)
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(brelk_precompile target kind)
  if(NOT BRELK_PRECOMPILE)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 3)
    return()
  endif()
  if(kind STREQUAL "unit_tests")
    brelk__pch(${target} ${BRELK_PCH_STD} ${BRELK_PCH_GTEST})
  elseif(kind STREQUAL "win32_tests")
    brelk__pch(${target} ${BRELK_PCH_STD} ${BRELK_PCH_WINDOWS} ${BRELK_PCH_GTEST})
  elseif(kind STREQUAL "library")
    set(native ${sources})
    list(FILTER native INCLUDE REGEX "/win32/[^/]*$")
    set(portable ${sources})
    list(FILTER portable EXCLUDE REGEX "/win32/[^/]*$")
    if(native AND portable)
      # The Win32 sources move into an object library with the target's own compile settings
      # (its include folders, definitions and options, and those of what it links).
      set(objects ${target}_win32)
      add_library(${objects} OBJECT ${native})
      foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${objects} APPEND PROPERTY ${property}
                                                     "$<TARGET_PROPERTY:${target},${property}>")
      endforeach()
      set_property(TARGET ${target} PROPERTY SOURCES ${portable})
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${objects}>)
      brelk__pch(${objects} ${BRELK_PCH_STD} ${BRELK_PCH_WINDOWS})
      list(LENGTH portable count)
      if(count GREATER_EQUAL 3 AND NOT WIN32)
        brelk__pch(${target} ${BRELK_PCH_STD})
      endif()
    elseif(native)
      brelk__pch(${target} ${BRELK_PCH_STD} ${BRELK_PCH_WINDOWS})
    elseif(NOT WIN32)
      brelk__pch(${target} ${BRELK_PCH_STD})
    endif()
  else()
    message(FATAL_ERROR "brelk_precompile: unknown kind ${kind}")
  endif()
endfunction()

# brelk_precompile_libraries(): brelk_precompile(<target> library) for every static library the
# calling folder defines.
function(brelk_precompile_libraries)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      brelk_precompile(${target} library)
    endif()
  endforeach()
endfunction()
