# The installed desktop entry and AppStream metadata pass their validators,
# and the icon is in the hicolor theme: the SVG picture, and a PNG of each
# size whose picture has that size.
set(share ${PREFIX}/${DATADIR})
string(REPLACE "," ";" SIZES "${SIZES}")

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${share}/applications/${APP_ID}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                          ${share}/metainfo/${APP_ID}.metainfo.xml
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
  endif()
else()
  message(STATUS "appstreamcli not found: the AppStream metadata is not validated")
endif()

set(icons ${share}/icons/hicolor)
if(NOT EXISTS ${icons}/scalable/apps/${APP_ID}.svg)
  message(FATAL_ERROR "no scalable icon")
endif()
foreach(size ${SIZES})
  set(png ${icons}/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  # The PNG signature, then the IHDR chunk: width and height, 4 bytes each.
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "0000000" hex "${hex}")
  string(LENGTH "${hex}" length)
  math(EXPR start "${length} - 8")
  string(SUBSTRING "${hex}" ${start} 8 hex)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${hex}${hex}")
    message(FATAL_ERROR "${png}: not a ${size}x${size} PNG picture (${header})")
  endif()
endforeach()

# The project files' MIME type: the desktop entry takes files and names it,
# and the shared-mime-info database built from the installed file gives it to
# "*.prj".
file(READ ${share}/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nExec=Armdeck %F\n" OR
   NOT entry MATCHES "\nMimeType=application/x-armdeck-project;\n")
  message(FATAL_ERROR "the desktop entry takes no project files:\n${entry}")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)
set(mime ${PREFIX}/mime-check)
file(REMOVE_RECURSE ${mime})
file(COPY ${share}/mime/packages/${APP_ID}.xml DESTINATION ${mime}/packages)
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${mime}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(STRINGS ${mime}/globs2 globs REGEX "application/x-armdeck-project")
file(REMOVE_RECURSE ${mime})
# (It warns that the folder is not one the system searches.)
if(NOT result EQUAL 0 OR NOT globs MATCHES ":application/x-armdeck-project:\\*\\.prj")
  message(FATAL_ERROR "update-mime-database (${result}):\n${out}\nglobs: ${globs}")
endif()
