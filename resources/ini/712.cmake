# The function selector's catalogue: the program's copy under ":/ini" beside
# the editor's word tables, and one copy in each language library under
# ":/armdeck/lang/ini", which the selector reads first while that library is
# loaded.

set(catalogue_dir ${CMAKE_CURRENT_LIST_DIR})
qt_add_resources(armdeck_ini_data armdeck_catalogue_712
  PREFIX /ini
  BASE ${catalogue_dir}
  FILES ${catalogue_dir}/712.ini)

foreach(pair "ArmdeckResJpn;ja" "ArmdeckResChn;zh_CN")
  list(GET pair 0 library)
  list(GET pair 1 language)
  set_source_files_properties(${catalogue_dir}/712_${language}.ini
    PROPERTIES QT_RESOURCE_ALIAS 712.ini)
  qt_add_resources(${library} ${library}_catalogue_712
    PREFIX /armdeck/lang/ini
    BASE ${catalogue_dir}
    FILES ${catalogue_dir}/712_${language}.ini)
endforeach()
