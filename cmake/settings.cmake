# The build's eight settings: the advert services' ids and the store links the game opens.
# Override any of them on the command line, e.g. -DKEYHOLE_STORE_URL_MAKER=https://...
set(KEYHOLE_INTERSTITIAL_APP_ID "4b6579686f6c65486f757365" CACHE STRING
    "interstitialAppId: the interstitial advert service's application id (24 hexadecimal characters)")
set(KEYHOLE_INTERSTITIAL_APP_SIGNATURE "6b657968f1e2d3c4b5a697887766554433221100" CACHE STRING
    "interstitialAppSignature: the interstitial advert service's signature (40 hexadecimal characters)")
set(KEYHOLE_BANNER_PUBLISHER_ID "khbanner0000001" CACHE STRING
    "bannerPublisherId: the banner advert service's publisher id (15 characters)")
set(KEYHOLE_STORE_HOST "https://apps.keyhole-games.example" CACHE STRING
    "Scheme and host of the app store the links below point to")
set(KEYHOLE_STORE_URL_SIBLING1 "${KEYHOLE_STORE_HOST}/store/apps/details?id=com.keyholegames.lanternhouse"
    CACHE STRING "storeUrlSibling1: the maker's first other game")
set(KEYHOLE_STORE_URL_SIBLING2 "${KEYHOLE_STORE_HOST}/store/apps/details?id=com.keyholegames.clocktower"
    CACHE STRING "storeUrlSibling2: the maker's second other game")
set(KEYHOLE_STORE_URL_SIBLING3 "${KEYHOLE_STORE_HOST}/store/apps/details?id=com.keyholegames.deepwell"
    CACHE STRING "storeUrlSibling3: the maker's third other game")
set(KEYHOLE_STORE_URL_OWN "${KEYHOLE_STORE_HOST}/store/apps/details?id=com.keyholegames.keyhole"
    CACHE STRING "storeUrlOwn: this game's own page, for rating it")
set(KEYHOLE_STORE_URL_MAKER "${KEYHOLE_STORE_HOST}/store/apps/developer?id=Keyhole+Games"
    CACHE STRING "storeUrlMaker: the maker's page of games")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${CMAKE_BINARY_DIR}/generated/keyhole_settings.h @ONLY)

function(keyhole_apply_settings target)
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/generated)
endfunction()
