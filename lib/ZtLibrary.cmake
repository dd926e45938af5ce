# ztlib.dll: the class objects of the executable once more, as a DLL for separate programs
# (an executable's own exports cannot serve them). Beside it, build/sdk/ holds what a sibling
# program needs: include/lib/ (the public headers, included as "lib/CNamedPipe.h" with
# include/ on the include path), lib/ (the import library) and bin/ (the DLL).
add_library(ztlib SHARED)
target_link_libraries(ztlib PRIVATE ztclasses ztdbf ztplatform)
set_target_properties(ztlib PROPERTIES PREFIX "" IMPORT_PREFIX "lib" IMPORT_SUFFIX ".dll.a")

set(zt_public_headers
  ${CMAKE_CURRENT_SOURCE_DIR}/CCommPort.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CCommandLine.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CDBRelation.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CDatabase.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CDde.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CDosFile.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CFileStat.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CLauncher.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CLogFile.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CModem.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CNamedPipe.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CPipeService.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CProcess.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CResStrings.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CUserProfile.h
  ${CMAKE_CURRENT_SOURCE_DIR}/DatabaseErrors.h
  ${CMAKE_CURRENT_SOURCE_DIR}/Field4Info.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ztapi.h
)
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
