# ZtCore.cmake - the portable core's boundary. Core libraries (the platform layer, the table
# layer and its class library, the plan format, the directories, the plan overview) compile
# against a view of the tree that holds only the core's folders, so a core source that
# includes a header of the window side (app/, editing/, toolkit/, resources/) fails to build. Above the platform layer, <windows.h> and
# <commctrl.h> fail too: only the platform layer talks to the system.
set(ZT_CORE_VIEW ${CMAKE_BINARY_DIR}/core-view)
file(MAKE_DIRECTORY ${ZT_CORE_VIEW})
foreach(dir platform dbf lib plan directory overview)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${ZT_CORE_VIEW}/${dir} SYMBOLIC)
endforeach()

# zt_core_library(target [SYSTEM_ACCESS]): marks a core library. Its own sources and those of
# every core library that links it see the core view; everything else sees the whole tree.
# SYSTEM_ACCESS is for the platform layer alone.
function(zt_core_library target)
  cmake_parse_arguments(C "SYSTEM_ACCESS" "" "" ${ARGN})
  set_target_properties(${target} PROPERTIES ZT_CORE ON)
  target_include_directories(${target} PUBLIC
    "$<IF:$<BOOL:$<TARGET_PROPERTY:ZT_CORE>>,${ZT_CORE_VIEW},${PROJECT_SOURCE_DIR}>")
  if(NOT C_SYSTEM_ACCESS)
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/core-fence)
  endif()
endfunction()
