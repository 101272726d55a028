# Assembles the browser build's site (run by cmake -P after keyhole.js is linked):
#   PAGE_DIR  the page's own files (web/)      GAME_DIR  where keyhole.js and keyhole.wasm are
#   FONT_DIR  the game font's files            SITE_DIR  where the site goes
# The service worker's cache is named after a hash of every file it caches, so a new build
# replaces an old one's files in the players' browsers, and an unchanged one keeps them.
file(MAKE_DIRECTORY ${SITE_DIR})
set(files index.html manifest.webmanifest icon.svg keyhole.js keyhole.wasm DejaVuSans.ttf
  DejaVuSans-Bold.ttf)
foreach(f index.html manifest.webmanifest icon.svg)
  file(COPY ${PAGE_DIR}/${f} DESTINATION ${SITE_DIR})
endforeach()
foreach(f keyhole.js keyhole.wasm)
  file(COPY ${GAME_DIR}/${f} DESTINATION ${SITE_DIR})
endforeach()
foreach(f DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${FONT_DIR}/${f})
    message(FATAL_ERROR "The game font ${FONT_DIR}/${f} is missing (Debian: fonts-dejavu-core)")
  endif()
  file(COPY ${FONT_DIR}/${f} DESTINATION ${SITE_DIR})
endforeach()
set(all "")
foreach(f ${files})
  file(SHA256 ${SITE_DIR}/${f} h)
  string(APPEND all "${h}")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${PAGE_DIR}/sw.js sw)
string(REPLACE "@KEYHOLE_CACHE_VERSION@" "${version}" sw "${sw}")
file(WRITE ${SITE_DIR}/sw.js "${sw}")
