# ztlib.dll: the class objects of the executable once more, as a DLL for separate programs
# (an executable's own exports cannot serve them). Beside it, build/sdk/ holds what a sibling
# program needs: include/lib/ (the public headers, included as "lib/CNamedPipe.h" with
# include/ on the include path), lib/ (the import library) and bin/ (the DLL).
add_library(ztlib SHARED)
target_link_libraries(ztlib PRIVATE ztclasses)
foreach(dep ztdbf ztplatform)
  if(TARGET ${dep})
    target_link_libraries(ztlib PRIVATE ${dep})
  endif()
endforeach()
set_target_properties(ztlib PROPERTIES PREFIX "" IMPORT_PREFIX "lib" IMPORT_SUFFIX ".dll.a")

file(GLOB zt_public_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
set(ZT_SDK_DIR ${CMAKE_BINARY_DIR}/sdk CACHE INTERNAL "the class library's SDK folder")
add_custom_command(TARGET ztlib POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZT_SDK_DIR}/include/lib ${ZT_SDK_DIR}/lib
          ${ZT_SDK_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zt_public_headers} ${ZT_SDK_DIR}/include/lib
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:ztlib> ${ZT_SDK_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_LINKER_FILE:ztlib> ${ZT_SDK_DIR}/lib
  BYPRODUCTS ${ZT_SDK_DIR}/bin/ztlib.dll ${ZT_SDK_DIR}/lib/libztlib.dll.a
  VERBATIM)

install(TARGETS ztlib RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(FILES ${zt_public_headers} DESTINATION include/lib)
