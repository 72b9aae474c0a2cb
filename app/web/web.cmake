# The browser build, configured by scripts/web through emcmake: the engine,
# game, app, renderer and UI painter of the desktop build with the platform
# layer of app/web in place of the window, linked into index.js and
# index.wasm, with the content and fonts packed into index.data, and the
# folder a server serves, site/.

# Debian's header-only libraries, reached through a folder holding only them:
# all of /usr/include would bring the desktop's system headers into a build
# against emscripten's own C library.
set(WEB_SYSTEM_INCLUDE ${CMAKE_BINARY_DIR}/system-include)
file(MAKE_DIRECTORY ${WEB_SYSTEM_INCLUDE})
foreach(folder nlohmann CLI stb)
  if(NOT IS_DIRECTORY /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/bootstrap")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${WEB_SYSTEM_INCLUDE}/${folder} SYMBOLIC)
endforeach()

include(cmake/build_speed.cmake)
# The engine throws and catches (a missing reference ends one hook, not the
# game); emscripten drops exceptions unless told.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/app/web/compat ${WEB_SYSTEM_INCLUDE})

quarnel_sources(ENGINE_SOURCES engine)
quarnel_sources(GAME_SOURCES game)
quarnel_sources(APP_SOURCES app)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/(main\\.cpp$|window/|web/)")
add_library(quarnel_web_layers OBJECT ${ENGINE_SOURCES} ${GAME_SOURCES} ${APP_SOURCES})
target_include_directories(quarnel_web_layers PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(quarnel_web_layers PUBLIC QUARNEL_CONTENT_DIR="/content")
quarnel_precompile_headers(quarnel_web_layers)
quarnel_compile_subcommands_together(quarnel_web_layers)

# index.js, index.wasm and index.data, the packed files.
quarnel_sources(WEB_SOURCES app/web)
add_executable(quarnel_web ${WEB_SOURCES})
target_link_libraries(quarnel_web PRIVATE quarnel_web_layers)
set_target_properties(quarnel_web PROPERTIES OUTPUT_NAME index SUFFIX .js)
file(GLOB_RECURSE WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET quarnel_web PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/pre.js ${WEB_CONTENT})
target_link_options(quarnel_web PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall
  --pre-js ${CMAKE_SOURCE_DIR}/app/web/pre.js
  -lopenal
  # (SHELL: keeps the repeated flag with its file: CMake drops repeated options)
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  # the UI's fonts, from Debian's packages, where app/render/font_files.h looks in a browser
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf@/fonts/fontawesome-webfont.ttf")

# The folder a server serves, site/: the page (written here rather than by
# emscripten, whose minifying of it fails with Debian's htmlmin), the files
# above named by the build's version with their compressed copies, the
# service worker, the manifest and its icons.
set(WEB_SITE_SOURCES app/web/index.html app/web/service_worker.js app/web/make_site.py app/web/app_icon.py)
list(TRANSFORM WEB_SITE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
  COMMAND python3 ${CMAKE_SOURCE_DIR}/app/web/make_site.py ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/app/web
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
  DEPENDS quarnel_web ${WEB_SITE_SOURCES}
  COMMENT "Writing the site folder"
  VERBATIM)
add_custom_target(quarnel_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
