# The browser build, under emcmake: the game compiled to WebAssembly (keyhole.js, keyhole.wasm)
# and the page around it, assembled in ${CMAKE_BINARY_DIR}/site (scripts/web serves it).
#
# The browser backend is src/platform/web/: every .cpp there is compiled into keyhole_web, and
# every .js there is a JavaScript library of emscripten's (mergeInto(LibraryManager.library, ...)).

# The drawing code that still speaks to cairo has no place in the browser.
get_target_property(platform_sources keyhole_platform SOURCES)
foreach(source ${platform_sources})
  file(STRINGS ${source} cairo_includes REGEX "^#include <cairo")
  if(cairo_includes)
    list(APPEND KEYHOLE_CAIRO_SOURCES ${source})
  endif()
endforeach()
if(KEYHOLE_CAIRO_SOURCES)
  set_source_files_properties(${KEYHOLE_CAIRO_SOURCES} TARGET_DIRECTORY keyhole_platform
    PROPERTIES HEADER_FILE_ONLY ON)
  list(LENGTH KEYHOLE_CAIRO_SOURCES count)
  message(STATUS "The browser build leaves out ${count} source files that need cairo")
endif()

file(GLOB KEYHOLE_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
file(GLOB KEYHOLE_WEB_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.js)
add_library(keyhole_web STATIC ${KEYHOLE_WEB_SOURCES})
target_link_libraries(keyhole_web PUBLIC keyhole_platform)

add_executable(keyhole ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp)
set_target_properties(keyhole PROPERTIES SUFFIX ".js")
target_include_directories(keyhole PRIVATE ${KEYHOLE_APP_LAYER})
target_link_libraries(keyhole PRIVATE keyhole_shell keyhole_stages keyhole_web keyhole_driver
  keyhole_framework keyhole_assets keyhole_platform)
target_compile_definitions(keyhole PRIVATE KEYHOLE_VERSION="${PROJECT_VERSION}")
foreach(library ${KEYHOLE_WEB_LIBRARIES})
  target_link_options(keyhole PRIVATE "SHELL:--js-library ${library}")
  set_property(TARGET keyhole APPEND PROPERTY LINK_DEPENDS ${library})
endforeach()
target_link_options(keyhole PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=1048576
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8)
# Any em++ link at -O1 and up runs emscripten's JavaScript tools, which need acorn from the
# system's node modules.
if(NOT DEFINED ENV{NODE_PATH})
  message(STATUS "NODE_PATH is not set: optimised browser links may not find acorn "
    "(scripts/web sets it)")
endif()

# The site: the page, its manifest, icon and service worker, the game and the game's font.
set(KEYHOLE_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
  "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are (fonts-dejavu-core)")
file(GLOB KEYHOLE_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(TARGET keyhole POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${CMAKE_SOURCE_DIR}/web -DGAME_DIR=$<TARGET_FILE_DIR:keyhole>
    -DFONT_DIR=${KEYHOLE_FONT_DIR} -DSITE_DIR=${CMAKE_BINARY_DIR}/site
    -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  COMMENT "Assembling the page in ${CMAKE_BINARY_DIR}/site"
  VERBATIM)
