# The release's version and publisher in the forms their users need, from project()'s VERSION:
#   ZT_VERSION         as written there ("2.0"): ProductVersion, uninstall entry, release names
#   ZT_VERSION_DOTTED  four numbers ("2.0.0.0"): FileVersion, the setup program's own version
#   ZT_VERSION_COMMAS  the same with commas, for FILEVERSION and PRODUCTVERSION
#   ZT_PUBLISHER       CompanyName of the version resource and publisher of the uninstall entry
#   ZT_PRODUCT_TITLE   FileDescription, the setup program's and the uninstall entry's name
set(ZT_VERSION ${PROJECT_VERSION})
set(zt_version_parts)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND zt_version_parts 0)
  else()
    list(APPEND zt_version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN zt_version_parts "." ZT_VERSION_DOTTED)
list(JOIN zt_version_parts "," ZT_VERSION_COMMAS)
set(ZT_PUBLISHER "Quorvane")
set(ZT_PRODUCT_TITLE "Quorvane Scheduler")
